/*
 * Maps the framework's canvas calls onto QPainter. A canvas draws either into a bound image,
 * through a painter it opens itself, or through a painter that a caller lends it. The private
 * Surface holds that target, the clip in surface coordinates and the stack of saved clip and
 * origin states. Every state change only clears stateApplied, and Painter() puts the clip, the
 * origin translation and plain render hints back on the painter before the next drawing call.
 * Calls that set a raster mode set it back to SourceOver afterwards, because the mode stays on the
 * painter.
 */
#include "platform/gfx/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Graphic.h"
#include "platform/gfx/Region.h"

namespace {

// 1 << 20 is 1048576 pixels a side. Bounds() uses it when there is neither an image nor a lent
// device, so a first clip still intersects or subtracts from a finite region.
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
    // Counts alternate on and off, starting with on, and repeat. For psDashDot, 9 pixels are
    // drawn, 6 skipped, 3 drawn, 6 skipped, then the cycle restarts. Solid and any other style
    // give an empty list, which PlainLine treats as a line without gaps.
    switch (style) {
    case psDash: return {18, 6};
    case psDot: return {3, 3};
    case psDashDot: return {9, 6, 3, 6};
    case psDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

// The logical size of a paint device: an image counts device pixels, a widget logical ones.
QSize LogicalSize(QPaintDevice &device)
{
    // For an image, the pixel size is divided by its device pixel ratio, so both kinds of device
    // report logical pixels. A 200x100 image at ratio 2 gives 100x50.
    if (device.devType() == QInternal::Image)
        return static_cast<QImage &>(device).deviceIndependentSize().toSize();
    return {device.width(), device.height()};
}

// The image pixels under a rectangle given in the image's logical pixels.
QRect DeviceRect(const TRect &logical, const QImage &image)
{
    // Each exclusive edge is scaled and rounded, and 1 is taken off because QRect's right and
    // bottom are inclusive. At ratio 2, logical Left 3 and Right 7 give device x 6 to 13, eight
    // pixels.
    const double ratio = image.devicePixelRatio();
    if (ratio == 1.0)
        return ToQRect(logical);
    const auto edge = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
    return QRect(QPoint(edge(logical.Left), edge(logical.Top)),
                 QPoint(edge(logical.Right) - 1, edge(logical.Bottom) - 1));
}

// A clear pen, or one of width zero or less, draws no outline or line at all.
bool PenVisible(const TPen &pen) { return pen.Style != psClear && pen.Width > 0; }

QPen QtPen(const TPen &pen)
{
    if (!PenVisible(pen))
        return QPen(Qt::NoPen);
    QPen q(ToQColor(pen.Color));
    q.setWidth(std::max(1, pen.Width));
    switch (pen.Style) {
    case psDash: q.setStyle(Qt::DashLine); break;
    case psDot: q.setStyle(Qt::DotLine); break;
    case psDashDot: q.setStyle(Qt::DashDotLine); break;
    case psDashDotDot: q.setStyle(Qt::DashDotDotLine); break;
    default: q.setStyle(Qt::SolidLine); break;
    }
    q.setCapStyle(pen.Width > 1 ? Qt::RoundCap : Qt::SquareCap);
    q.setJoinStyle(pen.Width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    return q;
}

QBrush QtBrush(const TBrush &brush)
{
    // A non-empty bitmap pattern wins over both colour and style. Callers that must honour bsClear
    // check Brush.Style before calling this.
    if (brush.Bitmap != nullptr && !brush.Bitmap->Empty())
        return QBrush(brush.Bitmap->Image());
    const QColor c = ToQColor(brush.Color);
    switch (brush.Style) {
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

// Only the three pen modes named here change the composition mode; every other mode paints
// normally with SourceOver.
void SetRasterMode(QPainter &p, TPenMode mode)
{
    switch (mode) {
    case pmNot: p.setCompositionMode(QPainter::RasterOp_NotDestination); break;
    case pmXor: p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case pmNotXor: p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination); break;
    default: p.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    }
}

// A shape outlined with the pen and filled with the brush, in the pen's raster mode.
void DrawShape(QPainter *p, const TPen &pen, const TBrush &brush, const std::function<void(QPainter &)> &draw)
{
    // Painter() returns nullptr without a surface, so every shape call does nothing in that case.
    if (!p)
        return;
    p->setPen(QtPen(pen));
    p->setBrush(QtBrush(brush));
    SetRasterMode(*p, pen.Mode);
    draw(*p);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// A one-pixel line by Bresenham's walk, leaving out the end point as the platform does, with the
// pen's dash pattern starting afresh at the first point.
void PlainLine(QPainter *p, const TPen &pen, int x0, int y0, int x1, int y1)
{
    // A zero-length line has only its end point, which is always left out, so nothing is drawn.
    if (!p || (x0 == x1 && y0 == y1))
        return;
    const QColor c = ToQColor(pen.Color);
    SetRasterMode(*p, pen.Mode);
    const std::vector<int> pattern = DashPattern(pen.Style);
    // A solid horizontal or vertical line is filled as a strip that covers the start and stops
    // before the end. For x0 = 10 and x1 = 4, the strip starts at 5 with width 6, covering 5 to
    // 10.
    if (pattern.empty() && (x0 == x1 || y0 == y1)) {
        if (y0 == y1)
            p->fillRect(QRect(x1 > x0 ? x0 : x1 + 1, y0, std::abs(x1 - x0), 1), c);
        else
            p->fillRect(QRect(x0, y1 > y0 ? y0 : y1 + 1, 1, std::abs(y1 - y0)), c);
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    // Bresenham's walk with dy negative: err holds the combined error, and each step moves in x,
    // in y, or in both.
    QPolygon dots;
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int x = x0;
    int y = y0;
    size_t segment = 0;
    // left counts the pixels still to go in the current pattern segment. Even-numbered segments
    // are drawn and odd ones skipped.
    int left = pattern.empty() ? 0 : pattern[0];
    while (x != x1 || y != y1) {
        // Each point is plotted before the step away from it. The loop stops once it reaches the
        // end, so the end point is never plotted.
        if (pattern.empty() || segment % 2 == 0)
            dots << QPoint(x, y);
        // With psDot {3, 3}, steps 0 to 2 are plotted, 3 to 5 skipped, and 6 to 8 plotted again.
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
    // All collected points are drawn in one call with a one-pixel pen, still in the raster mode
    // set above.
    p->setPen(QPen(c, 1));
    p->drawPoints(dots);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace

// What a canvas draws on (an image or a lent painter) and its clip, in logical pixels.
struct TCanvas::Surface {
    // One SaveDC entry: whether a clip was set, the clip itself, and the origin at that moment.
    struct State {
        bool clipped = false;
        QRegion clip;
        TPoint origin;
    };

    // The bound image, which the canvas does not own; SetImage replaces it.
    QImage *image = nullptr;
    // The painter lent by Attach, which the canvas does not own. When set, it takes precedence
    // over image.
    QPainter *lent = nullptr;
    // The painter that Painter() opens on image when first needed, and that Flush ends.
    std::unique_ptr<QPainter> own;
    // Whether the painter in use currently carries the clip, translation and hints. Any change to
    // these clears it.
    bool stateApplied = false;
    bool clipped = false;
    // Stored in surface coordinates, with the origin already added, so a later origin change does
    // not move it.
    QRegion clip;
    std::vector<State> saved;

    // The starting region for the first clip operation: the image's logical size, the lent
    // device's logical size, or the large square.
    QRegion Bounds() const
    {
        if (image)
            return QRegion(QRect(QPoint(0, 0), image->deviceIndependentSize().toSize()));
        if (lent && lent->device())
            return QRegion(QRect(QPoint(0, 0), LogicalSize(*lent->device())));
        return QRegion(0, 0, kUnboundedSurface, kUnboundedSurface);
    }

    void ClipTo(const QRegion &clipInSurface)
    {
        clip = clipInSurface;
        clipped = true;
        stateApplied = false;
    }

    // For a lent painter, restore and then save return it to the state saved by Attach. That keeps
    // the caller's own clip and transform underneath and stops earlier Apply calls from piling up.
    // The clip is set before translate, so it stays in surface coordinates. Intersecting with a
    // clip the lent painter already has keeps drawing inside the caller's area.
    void Apply(const TPoint &origin)
    {
        QPainter *p = lent ? lent : own.get();
        if (lent) {
            lent->restore();
            lent->save();
        } else {
            p->resetTransform();
            p->setClipping(false);
        }
        if (clipped)
            p->setClipRegion(clip, lent && lent->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        p->translate(origin.X, origin.Y);
        p->setRenderHint(QPainter::Antialiasing, false);
        p->setRenderHint(QPainter::SmoothPixmapTransform, false);
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        stateApplied = true;
    }

    // The image pixel under a logical surface point, when the surface is an image that has one.
    bool DevicePixel(const QImage &img, const QPoint &logical, QPoint &pixel) const
    {
        // floor(logical * ratio) picks the top-left device pixel of the logical pixel's square. At
        // ratio 2, logical (3, 5) reads device pixel (6, 10). Negative logical points are refused
        // before the rectangle test.
        const double ratio = img.devicePixelRatio();
        pixel = ratio == 1.0 ? logical : QPoint(static_cast<int>(std::floor(logical.x() * ratio)),
                                               static_cast<int>(std::floor(logical.y() * ratio)));
        return logical.x() >= 0 && logical.y() >= 0 && img.rect().contains(pixel);
    }
};

TCanvas::TCanvas() : FSurface(std::make_unique<Surface>()) {}

// Gives the lent painter its saved state back and ends the canvas's own painter, so all drawing
// has reached the image.
TCanvas::~TCanvas()
{
    Detach();
    Flush();
}

// --- surface -------------------------------------------------------------------------------------

void TCanvas::SetImage(QImage *image)
{
    // The old target is released before switching. Clip, origin and saved states are kept, and
    // nullptr leaves the canvas without a surface.
    Detach();
    Flush();
    FSurface->image = image;
    FSurface->stateApplied = false;
}

// This save pairs with the restore in Detach. Apply's restore-then-save keeps exactly this one
// level on the painter.
void TCanvas::Attach(QPainter *painter)
{
    Detach();
    Flush();
    FSurface->image = nullptr;
    FSurface->lent = painter;
    if (painter)
        painter->save();
    FSurface->stateApplied = false;
}

void TCanvas::Detach()
{
    if (FSurface->lent) {
        FSurface->lent->restore();
        FSurface->lent = nullptr;
    }
    FSurface->stateApplied = false;
}

bool TCanvas::HasSurface() const { return FSurface->image != nullptr || FSurface->lent != nullptr; }

// Ending the painter commits its drawing to the image. The next Painter() call opens a fresh one
// and applies the state again.
void TCanvas::Flush()
{
    if (FSurface->own) {
        FSurface->own->end();
        FSurface->own.reset();
    }
    FSurface->stateApplied = false;
}

// A lent painter counts only when its device is a QImage; a widget gives nullptr.
QImage *TCanvas::SurfaceImage() const
{
    if (FSurface->image)
        return FSurface->image;
    QPainter *lent = FSurface->lent;
    if (lent && lent->device() && lent->device()->devType() == QInternal::Image)
        return static_cast<QImage *>(lent->device());
    return nullptr;
}

// A lent painter is used as it is. For an image, a painter is opened on first use; a missing or
// null image gives nullptr, and every drawing call then does nothing.
QPainter *TCanvas::Painter()
{
    Surface &s = *FSurface;
    if (s.lent) {
        if (!s.stateApplied)
            s.Apply(FOrigin);
        return s.lent;
    }
    if (!s.image || s.image->isNull())
        return nullptr;
    if (!s.own) {
        s.own = std::make_unique<QPainter>(s.image);
        s.stateApplied = false;
    }
    if (!s.stateApplied)
        s.Apply(FOrigin);
    return s.own.get();
}

// --- state ---------------------------------------------------------------------------------------

int TCanvas::SaveDC()
{
    // The returned depth is 1 after the first push and grows by one with each call.
    FSurface->saved.push_back({FSurface->clipped, FSurface->clip, FOrigin});
    return static_cast<int>(FSurface->saved.size());
}

bool TCanvas::RestoreDC(int saved)
{
    Surface &s = *FSurface;
    const int depth = static_cast<int>(s.saved.size());
    // A negative value counts from the top: with depth 3, -1 targets entry 3 and -3 targets entry
    // 1. The chosen entry is restored and removed along with all above it, so RestoreDC(2) at
    // depth 3 leaves depth 1. Zero or an out-of-range value returns false and changes nothing.
    const int target = saved < 0 ? depth + saved + 1 : saved;
    if (target < 1 || target > depth)
        return false;
    const Surface::State &state = s.saved[target - 1];
    s.clipped = state.clipped;
    s.clip = state.clip;
    FOrigin = state.origin;
    s.saved.resize(target - 1);
    s.stateApplied = false;
    return true;
}

void TCanvas::IntersectClipRect(const TRect &r)
{
    // The rectangle is moved into surface coordinates because the clip is stored there. An empty
    // rectangle makes the clip empty, so nothing is drawn until the clip is restored or cleared.
    QRect q = ToQRect(r).translated(FOrigin.X, FOrigin.Y);
    if (IsRectEmpty(r))
        q = QRect();
    Surface &s = *FSurface;
    s.ClipTo((s.clipped ? s.clip : s.Bounds()).intersected(q));
}

void TCanvas::ExcludeClipRect(const TRect &r)
{
    // Subtracting an empty rectangle would change nothing, so it is skipped, and it does not mark
    // the canvas as clipped.
    if (IsRectEmpty(r))
        return;
    Surface &s = *FSurface;
    s.ClipTo((s.clipped ? s.clip : s.Bounds()).subtracted(ToQRect(r).translated(FOrigin.X, FOrigin.Y)));
}

void TCanvas::SelectClipRgn(HRGN rgn)
{
    // Clearing leaves the surface's whole area drawable; the saved states are untouched.
    if (rgn == nullptr) {
        FSurface->clipped = false;
        FSurface->clip = QRegion();
        FSurface->stateApplied = false;
        return;
    }
    // The region is translated by the origin at the time of the call, as the rectangle clips are.
    FSurface->ClipTo(rgn->Region.translated(FOrigin.X, FOrigin.Y));
}

TRect TCanvas::ClipRect() const
{
    // A non-rectangular clip reports its bounding rectangle, moved back into logical coordinates.
    // An empty clip gives an empty TRect.
    const QRegion area = FSurface->clipped ? FSurface->clip : FSurface->Bounds();
    if (area.isEmpty())
        return {};
    TRect r = FromQRect(area.boundingRect());
    OffsetRect(r, -FOrigin.X, -FOrigin.Y);
    return r;
}

// Only marks the state; Apply performs the translation before the next drawing call.
void TCanvas::SetOrigin(const TPoint &origin)
{
    FOrigin = origin;
    FSurface->stateApplied = false;
}

void TCanvas::OffsetOrigin(int dx, int dy)
{
    SetOrigin({FOrigin.X + dx, FOrigin.Y + dy});
}

// --- shapes --------------------------------------------------------------------------------------

void TCanvas::FillRect(const TRect &r)
{
    // bsClear is checked before QtBrush, so a clear brush fills nothing even when it carries a
    // bitmap pattern.
    if (IsRectEmpty(r) || Brush.Style == bsClear)
        return;
    if (QPainter *p = Painter())
        p->fillRect(ToQRect(r), QtBrush(Brush));
}

// Four one-pixel strips lie along the inside of r, with Right - 1 and Bottom - 1 as the last
// columns. They use the brush, pattern included, not the pen.
void TCanvas::FrameRect(const TRect &r)
{
    if (IsRectEmpty(r) || Brush.Style == bsClear)
        return;
    QPainter *p = Painter();
    if (!p)
        return;
    const QBrush b = QtBrush(Brush);
    const int w = r.Width();
    const int h = r.Height();
    p->fillRect(QRect(r.Left, r.Top, w, 1), b);
    p->fillRect(QRect(r.Left, r.Bottom - 1, w, 1), b);
    p->fillRect(QRect(r.Left, r.Top, 1, h), b);
    p->fillRect(QRect(r.Right - 1, r.Top, 1, h), b);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    // Corners given in either order are normalised first, so (10, 10, 0, 0) draws like (0, 0, 10,
    // 10).
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    QPainter *p = Painter();
    if (!p)
        return;
    if (!PenVisible(Pen)) {
        // Without a pen the platform fills one pixel less on the right and at the bottom.
        if (Brush.Style != bsClear && right - left > 1 && bottom - top > 1)
            p->fillRect(QRect(left, top, right - left - 1, bottom - top - 1), QtBrush(Brush));
        return;
    }
    // With a visible pen, a rectangle needs at least one pixel each way.
    if (right - left < 1 || bottom - top < 1)
        return;
    if (Brush.Style != bsClear)
        p->fillRect(QRect(left, top, right - left, bottom - top), QtBrush(Brush));
    SetRasterMode(*p, Pen.Mode);
    // A thin solid pen is drawn as filled strips, so exactly the edge pixels inside the rectangle
    // are set. The h and w guards keep any pixel from being painted twice, which under an XOR mode
    // would undo it. For 0, 0, 4, 3, the result is rows y0 and y2 across x0 to x3, and sides at x0
    // and x3 on row y1.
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
        p->setPen(QtPen(Pen));
        p->setBrush(Qt::NoBrush);
        // QPainter's outline covers one pixel past the rectangle's right and bottom, so a
        // rectangle one pixel smaller keeps the outline inside the exclusive edges.
        p->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    }
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int width, int height)
{
    // Shapes under two pixels either way draw nothing. QPainter takes corner radii, so the corner
    // ellipse's width and height are halved.
    if (right - left < 2 || bottom - top < 2)
        return;
    DrawShape(Painter(), Pen, Brush, [&](QPainter &p) {
        p.drawRoundedRect(QRect(left, top, right - left - 1, bottom - top - 1), width / 2.0, height / 2.0);
    });
}

void TCanvas::Ellipse(int left, int top, int right, int bottom)
{
    if (right - left < 2 || bottom - top < 2)
        return;
    DrawShape(Painter(), Pen, Brush, [&](QPainter &p) { p.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1)); });
}

void TCanvas::Polygon(const std::vector<TPoint> &points)
{
    // Fewer than two points make no polygon.
    if (points.size() < 2)
        return;
    DrawShape(Painter(), Pen, Brush, [&](QPainter &p) { p.drawPolygon(ToQPolygon(points)); });
}


void TCanvas::Polyline(const std::vector<TPoint> &points)
{
    // A single point only moves the pen position. The last point is left out, because each LineTo
    // leaves out its end.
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
    // The pen position moves even when the pen is invisible or there is no surface.
    const TPoint from = FPenPos;
    FPenPos = {x, y};
    if (!PenVisible(Pen))
        return;
    // One-pixel pens take the exact pixel walk of PlainLine. Wider pens go through QPainter with
    // the caps and joins from QtPen.
    if (Pen.Width <= 1) {
        PlainLine(Painter(), Pen, from.X, from.Y, x, y);
        return;
    }
    if (QPainter *p = Painter()) {
        p->setPen(QtPen(Pen));
        SetRasterMode(*p, Pen.Mode);
        p->drawLine(from.X, from.Y, x, y);
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}


void TCanvas::DrawFocusRect(const TRect &r)
{
    if (IsRectEmpty(r))
        return;
    // Only pixels on the rectangle's one-pixel border are touched.
    auto onFrame = [&](int x, int y) {
        return x == r.Left || x == r.Right - 1 || y == r.Top || y == r.Bottom - 1;
    };
    Surface &s = *FSurface;
    // On an image at ratio 1, the colour bits of every other border pixel, where x + y is even,
    // are inverted directly; alpha is kept, and the clip and image edges are honoured. The painter
    // is ended first, and since XOR undoes itself, a second call restores the frame.
    if (s.image && s.image->devicePixelRatio() == 1.0) {
        Flush();
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                if (!onFrame(x, y) || (x + y) % 2 != 0)
                    continue;
                const QPoint at(x + FOrigin.X, y + FOrigin.Y);
                if (!s.image->rect().contains(at) || (s.clipped && !s.clip.contains(at)))
                    continue;
                s.image->setPixel(at, s.image->pixel(at) ^ 0x00FFFFFF);
            }
        return;
    }
    // Other surfaces XOR white points through the painter, which inverts the same pattern.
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
    // CLR_INVALID comes back without an image surface, or for a point outside the image after the
    // origin is added.
    QImage *img = SurfaceImage();
    if (!img)
        return CLR_INVALID;
    QPoint pixel;
    if (!FSurface->DevicePixel(*img, QPoint(x + FOrigin.X, y + FOrigin.Y), pixel))
        return CLR_INVALID;
    return FromQColor(QColor(img->pixel(pixel)));
}

void TCanvas::SetPixels(int x, int y, TColor color)
{
    Surface &s = *FSurface;
    // On an image at ratio 1, the pixel is written directly after clip and bounds checks, and the
    // painter is ended first so the write is not overtaken.
    if (s.image && s.image->devicePixelRatio() == 1.0) {
        const QPoint at(x + FOrigin.X, y + FOrigin.Y);
        if (!s.image->rect().contains(at) || (s.clipped && !s.clip.contains(at)))
            return;
        Flush();
        s.image->setPixel(at, ToQColor(color).rgb());
        return;
    }
    // On a scaled surface a pixel is a square of device pixels.
    if (QPainter *p = Painter())
        p->fillRect(QRect(x, y, 1, 1), ToQColor(color));
}

// --- text ----------------------------------------------------------------------------------------

namespace {

// Text with its top-left at (x, y), on an opaque box of the brush colour unless the brush is clear.
void TextAt(QPainter *p, const TBrush &brush, TColor color, int x, int y, const QString &text, const QFont &font)
{
    if (!p || text.isEmpty())
        return;
    // The opaque box is as wide as the text's advance and as tall as the font's line. The baseline
    // sits at y + ascent, so (x, y) is the text's top-left corner.
    const QFontMetrics fm(font);
    if (brush.Style != bsClear)
        p->fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), ToQColor(brush.Color));
    p->setFont(font);
    p->setPen(ToQColor(color));
    p->drawText(QPoint(x, y + fm.ascent()), text);
}

}  // namespace

void TCanvas::TextOut(int x, int y, const std::string &text)
{
    const QFont font = Font.ToQFont();
    const QString s = QString::fromStdString(text);
    TextAt(Painter(), Brush, Font.Color(), x, y, s, font);
    // The pen position moves to the right end of the text on the same y.
    FPenPos = {x + QFontMetrics(font).horizontalAdvance(s), y};
}

void TCanvas::TextRect(const TRect &r, int x, int y, const std::string &text)
{
    QPainter *p = Painter();
    if (!p)
        return;
    // save and restore keep the clip to r from staying on the painter. IntersectClip keeps the
    // canvas clip in force inside r.
    p->save();
    p->setClipRect(ToQRect(r), Qt::IntersectClip);
    if (Brush.Style != bsClear)
        p->fillRect(ToQRect(r), ToQColor(Brush.Color));
    TBrush clear = Brush;
    clear.Style = bsClear;  // the rectangle is already filled
    TextAt(p, clear, Font.Color(), x, y, QString::fromStdString(text), Font.ToQFont());
    p->restore();
}

int TCanvas::TextWidth(const std::string &text)
{
    return QFontMetrics(Font.ToQFont()).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string &text)
{
    // The text is not measured; every string gets the font's line height.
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
    // An empty graphic is skipped. Otherwise it draws itself into a rectangle of its own width and
    // height at (x, y).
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
    // The source's painter is ended so its drawing is in the image. The source rectangle is moved
    // by the source's origin, because the image is in surface coordinates, while dest goes through
    // this canvas's origin.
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
    // Blackness, whiteness and destination-invert ignore the source and return at once. The three
    // source modes set a raster operation for the draw below, and any other mode copies normally.
    switch (CopyMode) {
    case cmBlackness: p->fillRect(ToQRect(dest), Qt::black); return;
    case cmWhiteness: p->fillRect(ToQRect(dest), Qt::white); return;
    case cmDstInvert:
        p->setCompositionMode(QPainter::RasterOp_NotDestination);
        // Under NotDestination, the fill colour does not matter; every destination pixel in dest
        // is inverted.
        p->fillRect(ToQRect(dest), Qt::white);
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    case cmSrcAnd: p->setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
    case cmSrcPaint: p->setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
    case cmSrcInvert: p->setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    default: break;
    }
    // Nearest-pixel scaling (the painter's smooth transform is off): a picture drawn on a surface
    // of twice the pixels repeats each of its pixels as a whole square.
    const QRect source = DeviceRect(from, image);
    // When the source is this canvas's own image, the rectangle is copied first, so reading and
    // writing never overlap.
    if (&image == SurfaceImage()) {
        const QImage copy = image.copy(source);
        p->drawImage(ToQRect(dest), copy, copy.rect());
    } else {
        p->drawImage(ToQRect(dest), image, source);
    }
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::DrawBitmap(const TRect &dest, const TBitmap &bitmap, const TRect &from)
{
    if (bitmap.Empty())
        return;
    // A transparent bitmap draws its masked image, which leaves out the transparent colour.
    if (bitmap.Transparent())
        DrawImage(dest, bitmap.MaskedImage(), from);
    else
        DrawImage(dest, bitmap.Image(), from);  // the bitmap's own image, so a copy onto itself is seen
}
