#include "platform/gfx/Canvas.h"

#include <algorithm>
#include <cstdlib>

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPolygon>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Graphic.h"

namespace {

constexpr int kUnboundedSurface = 1 << 20;  // stands for the bounds of a surface that has none

QPolygon ToQPolygon(const std::vector<TPoint> &points)
{
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const TPoint &p : points)
        polygon << QPoint(p.X, p.Y);
    return polygon;
}

// Dash patterns of one-pixel pens, in pixels on and off.
std::vector<int> DashPattern(TPenStyle style)
{
    switch (style) {
    case psDash: return {18, 6};
    case psDot: return {3, 3};
    case psDashDot: return {9, 6, 3, 6};
    case psDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

}  // namespace

TCanvas::TCanvas() = default;

TCanvas::~TCanvas()
{
    Detach();
    Flush();
}

// --- surface -------------------------------------------------------------------------------------

void TCanvas::SetImage(QImage *image)
{
    Detach();
    Flush();
    FImage = image;
    FStateApplied = false;
}

void TCanvas::Attach(QPainter *painter)
{
    Detach();
    Flush();
    FImage = nullptr;
    FLent = painter;
    if (FLent)
        FLent->save();
    FStateApplied = false;
}

void TCanvas::Detach()
{
    if (FLent) {
        FLent->restore();
        FLent = nullptr;
    }
    FStateApplied = false;
}

void TCanvas::Flush()
{
    if (FOwn) {
        FOwn->end();
        FOwn.reset();
    }
    FStateApplied = false;
}

QImage *TCanvas::SurfaceImage() const
{
    if (FImage)
        return FImage;
    if (FLent && FLent->device() && FLent->device()->devType() == QInternal::Image)
        return static_cast<QImage *>(FLent->device());
    return nullptr;
}

QPainter *TCanvas::Painter()
{
    if (FLent) {
        if (!FStateApplied)
            ApplyState();
        return FLent;
    }
    if (!FImage || FImage->isNull())
        return nullptr;
    if (!FOwn) {
        FOwn = std::make_unique<QPainter>(FImage);
        FStateApplied = false;
    }
    if (!FStateApplied)
        ApplyState();
    return FOwn.get();
}

void TCanvas::ApplyState()
{
    QPainter *p = FLent ? FLent : FOwn.get();
    if (FLent) {
        FLent->restore();
        FLent->save();
    } else {
        p->resetTransform();
        p->setClipping(false);
    }
    if (FClipped)
        p->setClipRegion(FClip, FLent && FLent->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    p->translate(FOrigin.X, FOrigin.Y);
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    FStateApplied = true;
}

// --- state ---------------------------------------------------------------------------------------

QRegion TCanvas::SurfaceBounds() const
{
    if (FImage)
        return QRegion(FImage->rect());
    if (FLent && FLent->device())
        return QRegion(0, 0, FLent->device()->width(), FLent->device()->height());
    return QRegion(0, 0, kUnboundedSurface, kUnboundedSurface);
}

void TCanvas::ClipTo(const QRegion &clipInSurface)
{
    FClip = clipInSurface;
    FClipped = true;
    FStateApplied = false;
}

int TCanvas::SaveDC()
{
    FSaved.push_back({FClipped, FClip, FOrigin});
    return static_cast<int>(FSaved.size());
}

bool TCanvas::RestoreDC(int saved)
{
    const int depth = static_cast<int>(FSaved.size());
    const int target = saved < 0 ? depth + saved + 1 : saved;
    if (target < 1 || target > depth)
        return false;
    const State &s = FSaved[target - 1];
    FClipped = s.clipped;
    FClip = s.clip;
    FOrigin = s.origin;
    FSaved.resize(target - 1);
    FStateApplied = false;
    return true;
}

void TCanvas::IntersectClipRect(const TRect &r)
{
    QRect q = ToQRect(r).translated(FOrigin.X, FOrigin.Y);
    if (IsRectEmpty(r))
        q = QRect();
    ClipTo((FClipped ? FClip : SurfaceBounds()).intersected(q));
}

void TCanvas::ExcludeClipRect(const TRect &r)
{
    if (IsRectEmpty(r))
        return;
    ClipTo((FClipped ? FClip : SurfaceBounds()).subtracted(ToQRect(r).translated(FOrigin.X, FOrigin.Y)));
}

void TCanvas::SelectClipRgn(HRGN rgn)
{
    if (rgn == nullptr) {
        FClipped = false;
        FClip = QRegion();
        FStateApplied = false;
        return;
    }
    ClipTo(rgn->Region.translated(FOrigin.X, FOrigin.Y));
}

TRect TCanvas::ClipRect() const
{
    const QRegion area = FClipped ? FClip : SurfaceBounds();
    if (area.isEmpty())
        return {};
    TRect r = FromQRect(area.boundingRect());
    OffsetRect(r, -FOrigin.X, -FOrigin.Y);
    return r;
}

void TCanvas::SetOrigin(const TPoint &origin)
{
    FOrigin = origin;
    FStateApplied = false;
}

void TCanvas::OffsetOrigin(int dx, int dy)
{
    SetOrigin({FOrigin.X + dx, FOrigin.Y + dy});
}

// --- tools ---------------------------------------------------------------------------------------

QPen TCanvas::QtPen() const
{
    if (!PenVisible())
        return QPen(Qt::NoPen);
    QPen pen(ToQColor(Pen.Color));
    pen.setWidth(std::max(1, Pen.Width));
    switch (Pen.Style) {
    case psDash: pen.setStyle(Qt::DashLine); break;
    case psDot: pen.setStyle(Qt::DotLine); break;
    case psDashDot: pen.setStyle(Qt::DashDotLine); break;
    case psDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    pen.setCapStyle(Pen.Width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Pen.Width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    return pen;
}

QBrush TCanvas::QtBrush() const
{
    if (Brush.Bitmap != nullptr && !Brush.Bitmap->Empty()) {
        return QBrush(Brush.Bitmap->Image());
    }
    const QColor c = ToQColor(Brush.Color);
    switch (Brush.Style) {
    case bsClear: return QBrush(Qt::NoBrush);
    case bsHorizontal: return QBrush(c, Qt::HorPattern);
    case bsVertical: return QBrush(c, Qt::VerPattern);
    case bsFDiagonal: return QBrush(c, Qt::FDiagPattern);
    case bsBDiagonal: return QBrush(c, Qt::BDiagPattern);
    case bsCross: return QBrush(c, Qt::CrossPattern);
    case bsDiagCross: return QBrush(c, Qt::DiagCrossPattern);
    default: return QBrush(c);
    }
}

void TCanvas::SetRasterMode(QPainter &p, TPenMode mode)
{
    switch (mode) {
    case pmNot: p.setCompositionMode(QPainter::RasterOp_NotDestination); break;
    case pmXor: p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case pmNotXor: p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination); break;
    default: p.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    }
}

// --- shapes --------------------------------------------------------------------------------------

void TCanvas::FillRect(const TRect &r)
{
    if (IsRectEmpty(r) || Brush.Style == bsClear)
        return;
    if (QPainter *p = Painter())
        p->fillRect(ToQRect(r), QtBrush());
}

void TCanvas::FrameRect(const TRect &r)
{
    if (IsRectEmpty(r) || Brush.Style == bsClear)
        return;
    QPainter *p = Painter();
    if (!p)
        return;
    const QBrush b = QtBrush();
    const int w = r.Width();
    const int h = r.Height();
    p->fillRect(QRect(r.Left, r.Top, w, 1), b);
    p->fillRect(QRect(r.Left, r.Bottom - 1, w, 1), b);
    p->fillRect(QRect(r.Left, r.Top, 1, h), b);
    p->fillRect(QRect(r.Right - 1, r.Top, 1, h), b);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    QPainter *p = Painter();
    if (!p)
        return;
    if (!PenVisible()) {
        // Without a pen the platform fills one pixel less on the right and at the bottom.
        if (Brush.Style != bsClear && right - left > 1 && bottom - top > 1)
            p->fillRect(QRect(left, top, right - left - 1, bottom - top - 1), QtBrush());
        return;
    }
    if (right - left < 1 || bottom - top < 1)
        return;
    if (Brush.Style != bsClear)
        p->fillRect(QRect(left, top, right - left, bottom - top), QtBrush());
    SetRasterMode(*p, Pen.Mode);
    if (Pen.Width <= 1 && (Pen.Style == psSolid || Pen.Style == psInsideFrame)) {
        const QColor c = ToQColor(Pen.Color);
        const int w = right - left;
        const int h = bottom - top;
        p->fillRect(QRect(left, top, w, 1), c);
        if (h > 1)
            p->fillRect(QRect(left, bottom - 1, w, 1), c);
        if (h > 2) {
            p->fillRect(QRect(left, top + 1, 1, h - 2), c);
            if (w > 1)
                p->fillRect(QRect(right - 1, top + 1, 1, h - 2), c);
        }
    } else {
        p->setPen(QtPen());
        p->setBrush(Qt::NoBrush);
        p->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    }
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int width, int height)
{
    if (right - left < 2 || bottom - top < 2)
        return;
    DrawShape([&](QPainter &p) {
        p.drawRoundedRect(QRect(left, top, right - left - 1, bottom - top - 1), width / 2.0, height / 2.0);
    });
}

void TCanvas::Ellipse(int left, int top, int right, int bottom)
{
    if (right - left < 2 || bottom - top < 2)
        return;
    DrawShape([&](QPainter &p) { p.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1)); });
}

void TCanvas::Polygon(const std::vector<TPoint> &points)
{
    if (points.size() < 2)
        return;
    DrawShape([&](QPainter &p) { p.drawPolygon(ToQPolygon(points)); });
}

void TCanvas::DrawShape(const std::function<void(QPainter &)> &draw)
{
    QPainter *p = Painter();
    if (!p)
        return;
    p->setPen(QtPen());
    p->setBrush(QtBrush());
    SetRasterMode(*p, Pen.Mode);
    draw(*p);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::Polyline(const std::vector<TPoint> &points)
{
    if (points.empty())
        return;
    MoveTo(points[0].X, points[0].Y);
    for (size_t i = 1; i < points.size(); ++i)
        LineTo(points[i].X, points[i].Y);
}

void TCanvas::MoveTo(int x, int y)
{
    FPenPos = {x, y};
}

void TCanvas::LineTo(int x, int y)
{
    const TPoint from = FPenPos;
    FPenPos = {x, y};
    if (!PenVisible())
        return;
    if (Pen.Width <= 1) {
        PlainLine(from.X, from.Y, x, y);
        return;
    }
    if (QPainter *p = Painter()) {
        p->setPen(QtPen());
        SetRasterMode(*p, Pen.Mode);
        p->drawLine(from.X, from.Y, x, y);
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

// A one-pixel line by Bresenham's walk, leaving out the end point as the platform does, with the
// pen's dash pattern starting afresh at the first point.
void TCanvas::PlainLine(int x0, int y0, int x1, int y1)
{
    QPainter *p = Painter();
    if (!p || (x0 == x1 && y0 == y1))
        return;
    const QColor c = ToQColor(Pen.Color);
    SetRasterMode(*p, Pen.Mode);
    const std::vector<int> pattern = DashPattern(Pen.Style);
    if (pattern.empty() && (x0 == x1 || y0 == y1)) {
        if (y0 == y1)
            p->fillRect(QRect(x1 > x0 ? x0 : x1 + 1, y0, std::abs(x1 - x0), 1), c);
        else
            p->fillRect(QRect(x0, y1 > y0 ? y0 : y1 + 1, 1, std::abs(y1 - y0)), c);
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    QPolygon dots;
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int x = x0;
    int y = y0;
    size_t segment = 0;
    int left = pattern.empty() ? 0 : pattern[0];
    while (x != x1 || y != y1) {
        if (pattern.empty() || segment % 2 == 0)
            dots << QPoint(x, y);
        if (!pattern.empty() && --left == 0) {
            segment = (segment + 1) % pattern.size();
            left = pattern[segment];
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    p->setPen(QPen(c, 1));
    p->drawPoints(dots);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::DrawFocusRect(const TRect &r)
{
    if (IsRectEmpty(r))
        return;
    auto onFrame = [&](int x, int y) {
        return x == r.Left || x == r.Right - 1 || y == r.Top || y == r.Bottom - 1;
    };
    if (FImage) {
        Flush();
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                if (!onFrame(x, y) || (x + y) % 2 != 0)
                    continue;
                const QPoint s(x + FOrigin.X, y + FOrigin.Y);
                if (!FImage->rect().contains(s) || (FClipped && !FClip.contains(s)))
                    continue;
                FImage->setPixel(s, FImage->pixel(s) ^ 0x00FFFFFF);
            }
        return;
    }
    QPainter *p = Painter();
    if (!p)
        return;
    QPolygon dots;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (onFrame(x, y) && (x + y) % 2 == 0)
                dots << QPoint(x, y);
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p->setPen(QPen(Qt::white, 1));
    p->drawPoints(dots);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

TColor TCanvas::Pixels(int x, int y)
{
    QImage *img = SurfaceImage();
    if (!img)
        return CLR_INVALID;
    const QPoint s(x + FOrigin.X, y + FOrigin.Y);
    if (!img->rect().contains(s))
        return CLR_INVALID;
    return FromQColor(QColor(img->pixel(s)));
}

void TCanvas::SetPixels(int x, int y, TColor color)
{
    if (FImage) {
        const QPoint s(x + FOrigin.X, y + FOrigin.Y);
        if (!FImage->rect().contains(s) || (FClipped && !FClip.contains(s)))
            return;
        Flush();
        FImage->setPixel(s, ToQColor(color).rgb());
        return;
    }
    if (QPainter *p = Painter())
        p->fillRect(QRect(x, y, 1, 1), ToQColor(color));
}

// --- text ----------------------------------------------------------------------------------------

void TCanvas::TextAt(int x, int y, const QString &text, const QFont &font)
{
    QPainter *p = Painter();
    if (!p || text.isEmpty())
        return;
    const QFontMetrics fm(font);
    if (Brush.Style != bsClear)
        p->fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), ToQColor(Brush.Color));
    p->setFont(font);
    p->setPen(ToQColor(Font.Color()));
    p->drawText(QPoint(x, y + fm.ascent()), text);
}

void TCanvas::TextOut(int x, int y, const std::string &text)
{
    const QFont font = Font.ToQFont();
    const QString s = QString::fromStdString(text);
    TextAt(x, y, s, font);
    FPenPos = {x + QFontMetrics(font).horizontalAdvance(s), y};
}

void TCanvas::TextRect(const TRect &r, int x, int y, const std::string &text)
{
    QPainter *p = Painter();
    if (!p)
        return;
    p->save();
    p->setClipRect(ToQRect(r), Qt::IntersectClip);
    if (Brush.Style != bsClear)
        p->fillRect(ToQRect(r), ToQColor(Brush.Color));
    const TBrushStyle style = Brush.Style;
    Brush.Style = bsClear;  // the rectangle is already filled
    TextAt(x, y, QString::fromStdString(text), Font.ToQFont());
    Brush.Style = style;
    p->restore();
}

int TCanvas::TextWidth(const std::string &text)
{
    return QFontMetrics(Font.ToQFont()).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string &text)
{
    return QFontMetrics(Font.ToQFont()).height();
}

TSize TCanvas::TextExtent(const std::string &text)
{
    const QFontMetrics fm(Font.ToQFont());
    return {fm.horizontalAdvance(QString::fromStdString(text)), fm.height()};
}

// --- pictures ------------------------------------------------------------------------------------

void TCanvas::Draw(int x, int y, TGraphic &graphic)
{
    if (graphic.Empty())
        return;
    graphic.Draw(*this, Bounds(x, y, graphic.Width(), graphic.Height()));
}

void TCanvas::StretchDraw(const TRect &r, TGraphic &graphic)
{
    if (graphic.Empty())
        return;
    graphic.Draw(*this, r);
}

void TCanvas::CopyRect(const TRect &dest, TCanvas &source, const TRect &sourceRect)
{
    source.Flush();
    QImage *img = source.SurfaceImage();
    if (!img)
        return;
    TRect from = sourceRect;
    OffsetRect(from, source.FOrigin.X, source.FOrigin.Y);
    DrawImage(dest, *img, from);  // copies first when source and target are one image
}

void TCanvas::DrawImage(const TRect &dest, const QImage &image, const TRect &from)
{
    if (IsRectEmpty(dest) || IsRectEmpty(from) || image.isNull())
        return;
    QPainter *p = Painter();
    if (!p)
        return;
    switch (CopyMode) {
    case cmBlackness: p->fillRect(ToQRect(dest), Qt::black); return;
    case cmWhiteness: p->fillRect(ToQRect(dest), Qt::white); return;
    case cmDstInvert:
        p->setCompositionMode(QPainter::RasterOp_NotDestination);
        p->fillRect(ToQRect(dest), Qt::white);
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    case cmSrcAnd: p->setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
    case cmSrcPaint: p->setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
    case cmSrcInvert: p->setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    default: break;
    }
    if (&image == SurfaceImage()) {
        const QImage copy = image.copy(ToQRect(from));
        p->drawImage(ToQRect(dest), copy, copy.rect());
    } else {
        p->drawImage(ToQRect(dest), image, ToQRect(from));
    }
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}
