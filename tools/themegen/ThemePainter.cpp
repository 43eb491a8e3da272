/*
 * Renders each picture of a theme as a QImage from the style's colours, at the places the layout
 * gives: the frame and its mask, caption buttons, controls, menu, background, pop-up, hint and
 * up-down pictures. File-local helpers supply colour mixing, eased blends, rounded outlines,
 * gradient plates, glyphs and contrast checks. Several pictures are built in two passes: faces are
 * painted first, then copied back out of the same image and blended into hover frames, so the
 * faces must be drawn before the frames. Caption pieces anchor the caption gradient to where the
 * caption would start, so button cells and text plates match the caption they sit on.
 */
#include "ThemePainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Per-channel linear mix in floating point: t 0 gives a, t 1 gives b, and 0.25 between black and
// white gives a quarter grey. The result is opaque whatever the inputs' alpha.
QColor Mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

QColor WithAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Progress t (0 .. 1) of a hover fade, eased so the fade starts and ends gently.
double Eased(double t) { return t * t * (3 - 2 * t); }

// The look between `from` (t = 0) and `to` (t = 1) of a hover fade.
QImage Blend(const QImage &from, const QImage &to, double t)
{
    // Draws `to` over a copy of `from` at eased opacity, both at the origin; t 0.5 stays 0.5 while
    // t 0.25 becomes about 0.16, so the early and late frames change least.
    QImage result = from.copy();
    QPainter p(&result);
    p.setOpacity(Eased(t));
    p.drawImage(0, 0, to);
    return result;
}

QImage Canvas(int width, int height, const QColor &fill)
{
    // RGB32 has no alpha channel, so every picture starts opaque in the fill colour.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// A rectangle whose top and bottom corners are rounded with their own radii.
QPainterPath WindowShape(const QRectF &r, double top, double bottom)
{
    QPainterPath path;
    // Traces from the left edge just above the bottom corner, up and clockwise round the
    // rectangle; each corner is an arc of its radius, and a zero radius skips the arcs, leaving
    // square corners.
    path.moveTo(r.left(), r.bottom() - bottom);
    path.lineTo(r.left(), r.top() + top);
    if (top > 0)
        path.arcTo(QRectF(r.left(), r.top(), 2 * top, 2 * top), 180, -90);
    path.lineTo(r.right() - top, r.top());
    if (top > 0)
        path.arcTo(QRectF(r.right() - 2 * top, r.top(), 2 * top, 2 * top), 90, -90);
    path.lineTo(r.right(), r.bottom() - bottom);
    if (bottom > 0)
        path.arcTo(QRectF(r.right() - 2 * bottom, r.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 0, -90);
    path.lineTo(r.left() + bottom, r.bottom());
    if (bottom > 0)
        path.arcTo(QRectF(r.left(), r.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 270, -90);
    path.closeSubpath();
    return path;
}

QLinearGradient Vertical(double top, double bottom, const QColor &from, const QColor &to)
{
    // Coordinates are in the painter's space, so the gradient runs from y top to y bottom wherever
    // it is filled, with the end colours continuing beyond.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

// The caption's gradient (and sheen) painted over `area`, as if the caption started at captionTop.
void PaintCaption(QPainter &p, const QRectF &area, double captionTop, const ThemeStyle &s, bool active)
{
    const double h = s.captionHeight;
    // The gradient is anchored at captionTop rather than at the area's top, so a piece painted
    // elsewhere with the matching offset continues the caption's shading.
    p.fillRect(area, Vertical(captionTop, captionTop + h, active ? s.captionTop : s.inactiveTop,
                              active ? s.captionBottom : s.inactiveBottom));
    if (s.glass) {
        QLinearGradient sheen(0, captionTop, 0, captionTop + h * 0.5);
        sheen.setColorAt(0, QColor(255, 255, 255, active ? 120 : 80));
        sheen.setColorAt(1, QColor(255, 255, 255, active ? 40 : 20));
        // The sheen covers only the caption's upper half; an area wholly below it gets none.
        QRectF upper = area.intersected(QRectF(area.left(), captionTop, area.width(), h * 0.5));
        if (!upper.isEmpty())
            p.fillRect(upper, sheen);
    }
}

void Plate(QPainter &p, const QRectF &r, double radius, const QColor &top, const QColor &bottom, const QColor &border,
           bool glass)
{
    QPainterPath path;
    // Inset by half a pixel so the 1-pixel outline falls on pixel centres and stays inside r.
    path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.fillPath(path, Vertical(r.top(), r.bottom(), top, bottom));
    if (glass) {
        QPainterPath upper;
        // The glass highlight runs from 1.5 pixels inside the top down to the plate's middle
        // height.
        upper.addRoundedRect(r.adjusted(1.5, 1.5, -1.5, -r.height() / 2), std::max(0.0, radius - 1), radius - 1);
        p.fillPath(upper, QColor(255, 255, 255, 70));
    }
    p.setPen(QPen(border, 1));
    p.drawPath(path);
    // The pen is left off, so shapes the caller fills afterwards get no outline.
    p.setPen(Qt::NoPen);
}

enum class Glyph { Close, Max, Min, RollUp, RollDown, Menu, Restore, Tray };

Glyph GlyphOf(ButtonRow row)
{
    // rowRestore and rowMinRestore have no case of their own and share the Restore glyph through
    // the default.
    switch (row) {
    case rowClose: return Glyph::Close;
    case rowMax: return Glyph::Max;
    case rowMin: return Glyph::Min;
    case rowRollUp: return Glyph::RollUp;
    case rowSysMenu: return Glyph::Menu;
    case rowRollDown: return Glyph::RollDown;
    case rowTray: return Glyph::Tray;
    default: return Glyph::Restore;
    }
}

void DrawGlyph(QPainter &p, Glyph glyph, const QRectF &cell, const QColor &color, double scale)
{
    // The glyph is a square of scale times the cell's smaller side, at least 6, with a stroke a
    // sixth of that, at least 1.2: a 17-pixel cell at 0.5 gives 8.5 and about 1.42.
    const double size = std::max(6.0, std::min(cell.width(), cell.height()) * scale);
    const QRectF g(cell.center().x() - size / 2, cell.center().y() - size / 2, size, size);
    const double w = std::max(1.2, size / 6);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, w, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    switch (glyph) {
    case Glyph::Close:
        p.drawLine(g.topLeft(), g.bottomRight());
        p.drawLine(g.topRight(), g.bottomLeft());
        break;
    case Glyph::Max:
        // A second line w below the top thickens it into a title bar.
        p.drawRect(g.adjusted(w / 2, w / 2, -w / 2, -w / 2));
        p.drawLine(QPointF(g.left(), g.top() + w), QPointF(g.right(), g.top() + w));
        break;
    case Glyph::Min:
        p.drawLine(QPointF(g.left(), g.bottom() - w / 2), QPointF(g.right(), g.bottom() - w / 2));
        break;
    case Glyph::Restore: {
        // Two overlapping squares, the back one offset right and the front one down by 30% of the
        // size.
        const double d = size * 0.3;
        p.drawRect(QRectF(g.left() + d, g.top(), size - d, size - d).adjusted(w / 2, w / 2, -w / 2, -w / 2));
        p.setBrush(Qt::NoBrush);
        const QRectF front(g.left(), g.top() + d, size - d, size - d);
        p.drawRect(front.adjusted(w / 2, w / 2, -w / 2, -w / 2));
        break;
    }
    case Glyph::RollUp:
    case Glyph::RollDown: {
        const bool up = glyph == Glyph::RollUp;
        QPolygonF tri;
        const double y0 = g.top() + size * 0.25, y1 = g.bottom() - size * 0.25;
        if (up)
            tri << QPointF(g.left(), y1) << QPointF(g.right(), y1) << QPointF(g.center().x(), y0);
        else
            tri << QPointF(g.left(), y0) << QPointF(g.right(), y0) << QPointF(g.center().x(), y1);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPolygon(tri);
        break;
    }
    case Glyph::Tray: {
        // An arrow down into the corner where the notification area sits.
        const double box = size * 0.42;
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        // A filled square in the bottom-right corner, with a line from the top-left ending in an
        // arrowhead just outside it.
        p.drawRect(QRectF(g.right() - box, g.bottom() - box, box, box));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(color, w, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        const QPointF tip(g.right() - box - w, g.bottom() - box - w);
        p.drawLine(g.topLeft() + QPointF(w / 2, w / 2), tip);
        p.drawPolyline(QPolygonF() << QPointF(tip.x() - size * 0.32, tip.y()) << tip << QPointF(tip.x(), tip.y() - size * 0.32));
        break;
    }
    case Glyph::Menu:
        for (int i = 0; i < 3; ++i) {
            // Three bars at 20%, 50% and 80% of the glyph's height.
            const double y = g.top() + size * (0.2 + 0.3 * i);
            p.drawLine(QPointF(g.left() + size * 0.1, y), QPointF(g.right() - size * 0.1, y));
        }
        break;
    }
    // save and restore keep this pen and brush from reaching the caller.
    p.restore();
}

QColor DiscColor(ButtonRow row)
{
    // rowSysMenu and any other row fall to the grey default.
    switch (row) {
    case rowClose: return QColor(0xff, 0x5f, 0x57);
    case rowMax:
    case rowRestore: return QColor(0x28, 0xc8, 0x40);
    case rowMin:
    case rowMinRestore: return QColor(0xfe, 0xbc, 0x2e);
    case rowRollUp:
    case rowRollDown: return QColor(0x6c, 0xa0, 0xdc);
    case rowTray: return QColor(0xb4, 0x8c, 0xe0);
    default: return QColor(0xa8, 0xa8, 0xae);
    }
}

void DrawArrow(QPainter &p, const QRectF &cell, int direction, const QColor &color)  // 0 up 1 down 2 left 3 right
{
    const QPointF c = cell.center();
    // The triangle is 2a tall and 3.2a across its base, with a 18% of the smaller side: a 16-pixel
    // cell gives a = 2.88.
    const double a = std::min(cell.width(), cell.height()) * 0.18;
    QPolygonF tri;
    switch (direction) {
    case 0: tri << QPointF(c.x() - 1.6 * a, c.y() + a) << QPointF(c.x() + 1.6 * a, c.y() + a) << QPointF(c.x(), c.y() - a); break;
    case 1: tri << QPointF(c.x() - 1.6 * a, c.y() - a) << QPointF(c.x() + 1.6 * a, c.y() - a) << QPointF(c.x(), c.y() + a); break;
    case 2: tri << QPointF(c.x() + a, c.y() - 1.6 * a) << QPointF(c.x() + a, c.y() + 1.6 * a) << QPointF(c.x() - a, c.y()); break;
    default: tri << QPointF(c.x() - a, c.y() - 1.6 * a) << QPointF(c.x() - a, c.y() + 1.6 * a) << QPointF(c.x() + a, c.y()); break;
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(tri);
    p.restore();
}

// A tab's close button on the key colour, drawn pixel-exact so no edge blends into the key: a
// muted cross, and on hot and pressed a plate in the close colour with a white cross.
void TabCloseButton(QPainter &p, const Box &cell, FaceState state, const ThemeStyle &s)
{
    p.save();
    // Antialiasing is off so each pixel is either exactly the key or an exact colour; a blended
    // edge pixel would no longer match the key.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(cell.q(), ThemeLayout::tabCloseKey);
    QColor cross = Mix(s.text, s.face, 0.3);
    if (state != faceNormal) {
        const QColor plate = state == faceDown ? s.closeHot.darker(125) : s.closeHot;
        const QRect r = cell.q().adjusted(1, 1, -1, -1);
        p.fillRect(r, plate.darker(125));
        p.fillRect(r.adjusted(1, 1, -1, -1), plate);
        // Each corner pixel of the plate's outline goes back to the key, rounding the plate by a
        // pixel.
        for (const QPoint &corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            p.fillRect(QRect(corner, QSize(1, 1)), ThemeLayout::tabCloseKey);
        cross = Qt::white;
    }
    // Two pixels wide on each row, so the diagonals read as strokes rather than stairs.
    const int size = 7, x0 = cell.l + (cell.w() - size - 1) / 2, y0 = cell.t + (cell.h() - size) / 2;
    // x0 allows for each stroke's second pixel: in a 14-pixel cell x0 is 3 in and the strokes
    // cover 8 columns, leaving 3 on each side; y0 is also 3.
    for (int i = 0; i < size; ++i) {
        p.fillRect(QRect(x0 + i, y0 + i, 2, 1), cross);
        p.fillRect(QRect(x0 + size - 1 - i, y0 + i, 2, 1), cross);
    }
    p.restore();
}

// Lightness difference below which a glyph no longer reads against its plate.
constexpr int minimumGlyphContrast = 80;

// Flat styles get square corners, every other shape a radius of 3.
double Radius(const ThemeStyle &s) { return s.shape == ButtonShape::Flat ? 0.0 : 3.0; }

constexpr double popupRadius = 4;

// A mask of a rectangle with rounded corners: black inside, white outside.
QImage RoundedMask(const QRectF &r, double radius)
{
    QImage image(r.size().toSize(), QImage::Format_RGB32);
    // White fill, then the shape in black without antialiasing, so every mask pixel is pure black
    // or white.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(r, radius, radius);
    return image;
}

double RelativeLuminance(const QColor &c)
{
    // Linearises each sRGB channel before weighting it by its share of perceived brightness.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // Lighter over darker, each plus 0.05, so the ratio does not depend on argument order and runs
    // from 1 for equal colours to 21 for black on white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `c`, darkened or lightened (away from `against`) until it stands out from it at the ratio a
// user needs to find a control's edge or its focus mark (3:1).
QColor Distinct(QColor c, const QColor &against)
{
    // Against a light background (luminance above 0.18) c is darkened by a tenth per step,
    // otherwise moved 12% towards white; after 40 steps it stops even short of 3:1. Against white,
    // c must come down to a luminance of about 0.30.
    const bool darken = RelativeLuminance(against) > 0.18;
    for (int step = 0; step < 40 && ContrastRatio(c, against) < 3.0; ++step)
        c = darken ? c.darker(110) : Mix(c, Qt::white, 0.12);
    return c;
}

}  // namespace

QImage ThemePainter::Frame(bool active) const
{
    // The canvas starts in the border colour, which is what remains outside the window shape at
    // the rounded corners.
    QImage image = Canvas(FLayout.frameWidth, FLayout.frameHeight, FStyle.border);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(0, 0, FLayout.frameWidth, FLayout.frameHeight);
    const double top = FStyle.topRadius, bottom = FStyle.bottomRadius;
    p.setClipPath(WindowShape(whole, top, bottom));
    const QColor sideTop = active ? FStyle.captionBottom : FStyle.inactiveBottom;
    const QColor side = active ? FStyle.frameFace : Mix(FStyle.frameFace, FStyle.inactiveBottom, 0.6);
    // The sides shade from the caption's bottom colour at the caption's foot down to the side
    // colour, so they continue from the caption; inactive sides lean 60% towards the inactive
    // caption colour.
    p.fillRect(whole, Vertical(FStyle.captionHeight, FLayout.frameHeight, sideTop, side));
    PaintCaption(p, QRectF(0, 0, FLayout.frameWidth, FStyle.captionHeight), 0, FStyle, active);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(WithAlpha(FStyle.borderLight, active ? 150 : 90), 1));
    // A light line one pixel in, with radii one less so it runs parallel to the outer border drawn
    // next.
    p.drawPath(WindowShape(whole.adjusted(1.5, 1.5, -1.5, -1.5), std::max(0.0, top - 1), std::max(0.0, bottom - 1)));
    p.setPen(QPen(FStyle.border, 1));
    p.drawPath(WindowShape(whole.adjusted(0.5, 0.5, -0.5, -0.5), top, bottom));
    // Clipping ends before the client, so its ring and face are painted whole.
    p.setClipping(false);
    // A thin line around the client, then the client face the form's background is tiled from.
    p.setPen(Qt::NoPen);
    // A one-pixel ring round the client, half way between the caption's bottom colour and the
    // border.
    p.fillRect(FLayout.client.q().adjusted(-1, -1, 1, 1), Mix(active ? FStyle.captionBottom : FStyle.inactiveBottom, FStyle.border, 0.5));
    p.fillRect(FLayout.client.q(), FStyle.face);
    return image;
}

QImage ThemePainter::Mask() const
{
    QImage image = Canvas(FLayout.frameWidth, FLayout.frameHeight, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Black inside the window shape, white outside, without antialiasing so each pixel is one or
    // the other.
    p.fillPath(WindowShape(QRectF(0, 0, FLayout.frameWidth, FLayout.frameHeight), FStyle.topRadius, FStyle.bottomRadius), Qt::black);
    return image;
}

QImage ThemePainter::ButtonPlate(ButtonRow row, ButtonState state, QColor *glyph) const
{
    // Each cell is painted alone and hands back through glyph the colour its glyph should take;
    // Buttons draws no glyph for a fully transparent one.
    QImage image = Canvas(FLayout.buttonWidth, FLayout.buttonHeight, FStyle.captionBottom);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cell(0, 0, FLayout.buttonWidth, FLayout.buttonHeight);
    const bool active = state != stInactive;
    // Cell y 0 stands at buttonTop in the window, so the gradient is anchored buttonTop above the
    // cell to match the caption behind the button.
    PaintCaption(p, cell, -FLayout.buttonTop, FStyle, active);
    *glyph = state == stInactive ? WithAlpha(FStyle.glyph, 120) : FStyle.glyph;
    const bool hot = state == stHot || state == stDown;
    if (FStyle.shape == ButtonShape::Circle) {
        // Circle buttons show a disc coloured by row, grey when inactive, with a soft highlight in
        // its upper part; their glyph appears only on hot and pressed cells.
        QColor disc = active ? DiscColor(row) : QColor(0xcf, 0xcf, 0xd2);
        if (state == stDown)
            disc = disc.darker(125);
        const QRectF d = cell.adjusted(1, 1, -1, -1);
        p.setPen(QPen(disc.darker(140), 1));
        p.setBrush(disc);
        p.drawEllipse(d.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawEllipse(QRectF(d.left() + d.width() * 0.25, d.top() + 1.5, d.width() * 0.5, d.height() * 0.35));
        *glyph = hot ? FStyle.glyphHot : Qt::transparent;
    } else {
        const bool isClose = row == rowClose;
        const double radius = FStyle.shape == ButtonShape::Rounded ? 3.5 : 0.0;
        const QRectF plate = FStyle.shape == ButtonShape::Flat ? cell : cell.adjusted(0.5, 0.5, -0.5, -0.5);
        if (hot) {
            // Hot fill is the close colour for close, else captionHot where it is set, else the
            // caption's top colour 35% towards white; pressed darkens it, and a close plate darker
            // than lightness 160 takes a white glyph.
            QColor fill = isClose                  ? FStyle.closeHot
                          : FStyle.captionHot.isValid() ? FStyle.captionHot
                                                    : Mix(FStyle.captionTop, Qt::white, 0.35);
            if (state == stDown)
                fill = fill.darker(118);
            Plate(p, plate, radius, fill.lighter(112), fill, WithAlpha(FStyle.border, 170), FStyle.glass);
            *glyph = isClose && FStyle.closeHot.lightness() < 160 ? QColor(Qt::white) : FStyle.glyphHot;
        } else if (FStyle.shape == ButtonShape::Rounded) {
            // Rounded buttons keep a faint translucent plate when not hot; other non-circle shapes
            // show just the caption.
            Plate(p, plate, radius, QColor(255, 255, 255, active ? 70 : 40), QColor(255, 255, 255, active ? 20 : 10),
                  WithAlpha(FStyle.border, active ? 120 : 60), FStyle.glass);
        }
    }
    return image;
}

QImage ThemePainter::Buttons() const
{
    QImage image = Canvas(FLayout.buttonsPictureWidth(), FLayout.buttonsPictureHeight(), FStyle.captionBottom);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The glyph's row is recovered as cell.t / buttonHeight because ButtonFrame and ButtonCell
    // place row r at r * buttonHeight. Pressed glyphs move half a pixel down and right.
    auto put = [&](const Box &cell, const QImage &plate, const QColor &glyph, bool pressed) {
        p.drawImage(cell.q().topLeft(), plate);
        if (glyph.alpha() > 0)
            DrawGlyph(p, GlyphOf(static_cast<ButtonRow>(cell.t / FLayout.buttonHeight)),
                      QRectF(cell.q()).translated(pressed ? 0.5 : 0, pressed ? 0.5 : 0), glyph, 0.5);
    };
    // Only pressed and inactive cells are placed directly; normal and hot are the first and last
    // hover frames drawn below.
    for (int r = 0; r < buttonRows; ++r) {
        const auto row = static_cast<ButtonRow>(r);
        QColor glyph, normalGlyph, hotGlyph;
        for (ButtonState state : {stDown, stInactive})
            put(FLayout.ButtonCell(row, state), ButtonPlate(row, state, &glyph), glyph, state == stDown);
        const QImage normal = ButtonPlate(row, stNormal, &normalGlyph), hot = ButtonPlate(row, stHot, &hotGlyph);
        // The hover frames, normal and hot included: plate and glyph fade together, but where the
        // fading glyph would melt into the plate beneath it keeps whichever of its two colours
        // stands out more, so it never vanishes midway.
        const int last = FLayout.captionFrames - 1;
        // The constructor sets captionFrames to 2 or 7, so last is at least 1 and t never divides
        // by zero; with 7 frames t steps by sixths from 0 to 1.
        for (int f = 0; f <= last; ++f) {
            const double t = double(f) / last;
            const QImage plate = Blend(normal, hot, t);
            // The plate's centre pixel stands for what the glyph is drawn on; contrast is the
            // lightness gap scaled by the glyph's alpha.
            const QColor under = plate.pixelColor(plate.width() / 2, plate.height() / 2);
            auto contrast = [&](const QColor &c) { return std::abs(c.lightness() - under.lightness()) * c.alphaF(); };
            QColor frameGlyph = f == 0 ? normalGlyph : f == last ? hotGlyph : Mix(normalGlyph, hotGlyph, Eased(t));
            // Circle buttons return a transparent normal glyph, so the hot glyph fades in with the
            // eased t, invisible at frame 0.
            if (normalGlyph.alpha() == 0)  // a glyph that shows only when hot fades in
                frameGlyph = WithAlpha(hotGlyph, qRound(hotGlyph.alpha() * Eased(t)));
            else if (f != 0 && f != last && contrast(frameGlyph) < minimumGlyphContrast)
                frameGlyph = contrast(normalGlyph) >= contrast(hotGlyph) ? normalGlyph : hotGlyph;
            put(FLayout.ButtonFrame(row, f), plate, frameGlyph, false);
        }
    }
    // Drawn only where the layout gave the plates a height: inactive on the left, active beside
    // it.
    if (FLayout.plateHeight > 0)
        for (bool active : {false, true})
            PaintCaptionPlate(p, FLayout.PlateCell(active), active);
    return image;
}

void ThemePainter::PaintCaptionPlate(QPainter &p, const Box &cell, bool active) const
{
    const QRectF r = cell.q();
    // The caption as it shows where the plate stands, so the plate's corners meet it.
    PaintCaption(p, r, cell.t - FLayout.plateTop, FStyle, active);
    p.save();
    if (FStyle.captionPlate == CaptionPlate::Full) {
        // A strip of glass: a pale pane with a faint edge and a bright rim inside it.
        QPainterPath pane, rim;
        // The pane and rim sit at half-pixel and 1.5-pixel insets, so both 1-pixel outlines fall
        // on pixel centres, the rim one pixel inside the edge.
        pane.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        rim.addRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
        p.fillPath(pane, QColor(255, 255, 255, active ? 110 : 70));
        p.setPen(QPen(WithAlpha(FStyle.border, active ? 90 : 50), 1));
        p.drawPath(pane);
        p.setPen(QPen(QColor(255, 255, 255, active ? 200 : 130), 1));
        p.drawPath(rim);
    } else {
        // A square label, sunk into the caption.
        p.setRenderHint(QPainter::Antialiasing, false);
        // With antialiasing off the one-pixel edges stay crisp: dark on top and left, light on
        // bottom and right, so the label reads as sunk.
        const QColor under = active ? FStyle.captionBottom : FStyle.inactiveBottom;
        p.fillRect(cell.q(), Mix(under, FStyle.border, 0.6));
        p.fillRect(QRect(cell.l, cell.t, cell.w(), 1), FStyle.border);
        p.fillRect(QRect(cell.l, cell.t, 1, cell.h()), FStyle.border);
        p.fillRect(QRect(cell.l, cell.b - 1, cell.w(), 1), Mix(under, FStyle.borderLight, 0.5));
        p.fillRect(QRect(cell.r - 1, cell.t, 1, cell.h()), Mix(under, FStyle.borderLight, 0.5));
    }
    p.restore();
}

QImage ThemePainter::Background() const
{
    // A line of notepaper: shaded a little lighter towards the right, with a faint rule at its foot.
    const Box b = ThemeLayout::background;
    QImage image = Canvas(b.w(), b.h(), FStyle.face);
    QPainter p(&image);
    QLinearGradient across(0, 0, b.w(), 0);
    across.setColorAt(0, FStyle.face);
    // The right end goes 70% of the way from the face towards the window colour.
    across.setColorAt(1, Mix(FStyle.face, FStyle.window, 0.7));
    p.fillRect(b.q(), across);
    p.fillRect(QRect(0, b.h() - 1, b.w(), 1), Mix(FStyle.face, FStyle.accent, 0.16));
    return image;
}

QImage ThemePainter::Controls() const
{
    // The picture starts in the face colour, which shows wherever no control is drawn.
    QImage image = Canvas(FLayout.controlsWidth, ThemeLayout::controlsHeight, FStyle.face);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = Radius(FStyle);
    // Push buttons: normal, hot, pressed, disabled, focused.
    const QColor disabledTop = Mix(FStyle.buttonTop, FStyle.face, 0.6), disabledBottom = Mix(FStyle.buttonBottom, FStyle.face, 0.6);
    // Every button shows its face from the start (a user must find it), its edge standing out
    // from the window; the focused face carries a ring that stands out from the face, a line of
    // the face inside the edge, so it reads as a mark of its own rather than a thicker edge.
    const QColor edge = Distinct(FStyle.buttonBorder, FStyle.face);
    // The ring is checked against the face's middle colour, half way between its top and bottom.
    const QColor ring = Distinct(FStyle.accent, Mix(FStyle.buttonTop, FStyle.buttonBottom, 0.5));
    // Paints every FaceState into the boxes the given function returns, in enum order; each box is
    // 24 high, one below the other.
    auto faces = [&](Box (*at)(FaceState)) {
        for (int f = 0; f < faceStates; ++f) {
            const auto face = static_cast<FaceState>(f);
            const QRectF r = at(face).q();
            switch (face) {
            case faceNormal: Plate(p, r, radius, FStyle.buttonTop, FStyle.buttonBottom, edge, FStyle.glass); break;
            case faceHot: Plate(p, r, radius, FStyle.hotTop, FStyle.hotBottom, edge, FStyle.glass); break;
            // Pressed faces get a darker edge and no glass; disabled ones mix their colours and
            // edge 60% towards the window face.
            case faceDown: Plate(p, r, radius, FStyle.downTop, FStyle.downBottom, edge.darker(115), false); break;
            case faceDisabled:
                Plate(p, r, radius, disabledTop, disabledBottom, Mix(FStyle.buttonBorder, FStyle.face, 0.6), false);
                break;
            case faceFocused:
                Plate(p, r, radius, FStyle.buttonTop, FStyle.buttonBottom, edge, FStyle.glass);
                p.setPen(QPen(ring, 1));
                p.setBrush(Qt::NoBrush);
                // The ring sits 2 pixels inside the edge, its radius cut by 2 and held at 0 or
                // more.
                p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), std::max(0.0, radius - 2), std::max(0.0, radius - 2));
                p.setPen(Qt::NoPen);
                break;
            default: break;
            }
        }
    };
    faces(&ThemeLayout::PushButton);
    faces(&ThemeLayout::ToolButton);
    // Hover frames of both button kinds, one below the other, strictly between normal and hot.
    for (auto [at, frames] : {std::pair{&ThemeLayout::PushButton, FLayout.PushButtonFrames()},
                              std::pair{&ThemeLayout::ToolButton, FLayout.ToolButtonFrames()}}) {
        // The frames are copied from this same image, so both face columns must be painted first.
        // Frame n of 5 blends at n / 6, from 1/6 to 5/6; with no frames the loop is skipped and a
        // controlsWidth of 240 leaves their columns out.
        const QImage normal = image.copy(at(faceNormal).q()), hot = image.copy(at(faceHot).q());
        for (int n = 1; n <= FLayout.buttonFrames; ++n)
            p.drawImage(QPoint(frames.l, frames.t + (n - 1) * normal.height()),
                        Blend(normal, hot, double(n) / (FLayout.buttonFrames + 1)));
    }

    // Tabs: the inactive ones sit on the page's top line, the active one opens into the page.
    auto tab = [&](const Box &b, const QColor &top, const QColor &bottom, bool active) {
        const QRectF r = b.q();
        p.save();
        p.setClipRect(r);  // the active tab's open bottom reaches past its box
        // Inactive tabs start 2 pixels lower and stop at their box's foot; the active one starts
        // at the top and runs a pixel past the clip, so its bottom stroke is cut off and the tab
        // stays open.
        QPainterPath path = WindowShape(r.adjusted(0.5, active ? 0.5 : 2.5, -0.5, active ? 1 : 0), radius, 0);
        p.fillPath(path, Vertical(r.top(), r.bottom(), top, bottom));
        p.setPen(QPen(FStyle.buttonBorder, 1));
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        // An inactive tab gets the page's top line across its foot; the active one has that row
        // repainted in the face between its side edges.
        if (!active)
            p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), FStyle.buttonBorder);
        else
            p.fillRect(QRectF(r.left() + 1, r.bottom() - 1, r.width() - 2, 1), FStyle.face);
        p.restore();
    };
    tab(ThemeLayout::Tab(faceNormal), Mix(FStyle.buttonBottom, FStyle.face, 0.3), Mix(FStyle.buttonBottom, FStyle.border, 0.08), false);
    tab(ThemeLayout::Tab(faceHot), FStyle.hotTop, FStyle.hotBottom, false);
    // The active tab is drawn into faceDown's box, which faceFocused shares.
    tab(ThemeLayout::Tab(faceDown), FStyle.window, FStyle.face, true);
    // Behind the tab row: the face at the top, where the inactive tabs leave it showing, shading
    // towards the page.
    const QRectF tabsBackground = ThemeLayout::tabsBackground.q();
    // The gradient spans the top 24 pixels; below that, down to the box's 56-pixel foot, the end
    // colour continues.
    p.fillRect(tabsBackground, Vertical(tabsBackground.top(), tabsBackground.top() + 24, FStyle.face,
                                        Mix(FStyle.face, FStyle.buttonBottom, 0.45)));
    // Without close buttons these cells keep the face colour.
    if (FStyle.tabCloseButtons)
        for (FaceState f : {faceNormal, faceHot, faceDown})
            TabCloseButton(p, ThemeLayout::TabClose(f), f, FStyle);
    // The page under the tabs and a bevelled panel.
    p.fillRect(ThemeLayout::tabPage.q(), FStyle.face);
    p.setPen(QPen(FStyle.buttonBorder, 1));
    p.drawRect(QRectF(ThemeLayout::tabPage.q()).adjusted(0.5, 0.5, -0.5, -0.5));
    p.fillRect(ThemeLayout::panel.q(), FStyle.face);
    // Light on the left and top, darker on the right and bottom, at half-pixel positions so each
    // 1-pixel line stays crisp.
    p.setPen(QPen(Mix(FStyle.face, Qt::white, 0.7), 1));
    p.drawLine(QPointF(ThemeLayout::panel.l + 0.5, ThemeLayout::panel.b - 1), QPointF(ThemeLayout::panel.l + 0.5, ThemeLayout::panel.t + 0.5));
    p.drawLine(QPointF(ThemeLayout::panel.l + 0.5, ThemeLayout::panel.t + 0.5), QPointF(ThemeLayout::panel.r - 1, ThemeLayout::panel.t + 0.5));
    p.setPen(QPen(Mix(FStyle.face, FStyle.border, 0.45), 1));
    p.drawLine(QPointF(ThemeLayout::panel.r - 0.5, ThemeLayout::panel.t + 1), QPointF(ThemeLayout::panel.r - 0.5, ThemeLayout::panel.b - 0.5));
    p.drawLine(QPointF(ThemeLayout::panel.r - 0.5, ThemeLayout::panel.b - 0.5), QPointF(ThemeLayout::panel.l + 1, ThemeLayout::panel.b - 0.5));
    // Status bar with its size grip.
    const QRectF bar = ThemeLayout::statusBar.q();
    p.fillRect(bar, Vertical(bar.top(), bar.bottom(), Mix(FStyle.face, FStyle.border, 0.06), Mix(FStyle.face, FStyle.border, 0.14)));
    p.fillRect(QRectF(bar.left(), bar.top(), bar.width(), 1), Mix(FStyle.face, FStyle.border, 0.4));
    const QRectF grip = ThemeLayout::gripper.q();
    p.fillRect(grip, GripperBackground(FStyle));
    // Six dots in a triangle towards the grip's bottom-right corner: i picks the diagonal and j
    // the place along it, 3.5 pixels apart.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j <= i; ++j) {
            const QPointF dot(grip.right() - 3 - 3.5 * j, grip.bottom() - 3 - 3.5 * (i - j));
            p.setBrush(Mix(FStyle.face, FStyle.border, 0.55));
            p.drawEllipse(dot, 1.0, 1.0);
        }
    p.setBrush(Qt::NoBrush);
    // Menu header label strip.
    const QRectF label = ThemeLayout::label.q();
    p.fillRect(label, Vertical(label.top(), label.bottom(), Mix(FStyle.face, FStyle.accent, 0.18), Mix(FStyle.face, FStyle.accent, 0.32)));
    p.fillRect(QRectF(label.left(), label.bottom() - 1, label.width(), 1), Mix(FStyle.face, FStyle.accent, 0.6));
    // Main menu bar and its items.
    const QRectF menuBar = ThemeLayout::menuBar.q();
    const QColor barTop = Mix(FStyle.face, Qt::white, 0.35), barBottom = FStyle.face;
    p.fillRect(menuBar, Vertical(menuBar.top(), menuBar.bottom(), barTop, barBottom));
    p.fillRect(QRectF(menuBar.left(), menuBar.bottom() - 1, menuBar.width(), 1), Mix(FStyle.face, FStyle.border, 0.3));
    // BarItem puts normal, hot and pressed at x 0, 40 and 80.
    for (FaceState f : {faceNormal, faceHot, faceDown}) {
        const QRectF item = ThemeLayout::BarItem(f).q();
        // A see-through bar's item stands on the window's face, which is what shows around it.
        if (FStyle.seeThroughMenuBar) {
            p.fillRect(item, FStyle.face);
        } else {
            p.fillRect(item, Vertical(item.top(), item.bottom(), barTop, barBottom));
            p.fillRect(QRectF(item.left(), item.bottom() - 1, item.width(), 1), Mix(FStyle.face, FStyle.border, 0.3));
        }
        // The hot and pressed plates are inset 1 at the sides, 2 at the top and 3 at the bottom.
        if (f == faceHot)
            Plate(p, item.adjusted(1, 2, -1, -3), radius, FStyle.hotTop, FStyle.hotBottom, FStyle.buttonBorder, FStyle.glass);
        if (f == faceDown)
            Plate(p, item.adjusted(1, 2, -1, -3), radius, FStyle.accent.lighter(110), FStyle.accent, FStyle.accent.darker(130), false);
    }
    if (FStyle.seeThroughMenuBar) {
        // The hover frames, strictly between the idle item and the hot one.
        const QImage idle = image.copy(ThemeLayout::BarItem(faceNormal).q()), hot = image.copy(ThemeLayout::BarItem(faceHot).q());
        for (int n = 1; n <= ThemeLayout::barItemFrameCount; ++n)
            p.drawImage(QPoint(ThemeLayout::barItemFrames.l + (n - 1) * idle.width(), ThemeLayout::barItemFrames.t),
                        Blend(idle, hot, double(n) / (ThemeLayout::barItemFrameCount + 1)));
    }
    return image;
}

QImage ThemePainter::Menu() const
{
    QImage image = Canvas(ThemeLayout::menuWidth, ThemeLayout::menuHeight, FStyle.window);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The glyph column is a stripe 85% of the way towards the face colour, repeated on the plain
    // row, the hot row and the divider.
    const QColor column = Mix(FStyle.window, FStyle.face, 0.85);
    for (const Box &b : {ThemeLayout::menuRow, ThemeLayout::menuRowHot, ThemeLayout::menuDivider})
        p.fillRect(QRectF(b.l, b.t, ThemeLayout::glyphColumn, b.h()), column);
    const QRectF hot = ThemeLayout::menuRowHot.q().adjusted(2, 1, -2, -1);
    // No sheen here: a white wash over the plate's upper half would pale the fill under the row's text.
    Plate(p, hot, Radius(FStyle), FStyle.accent.lighter(108), FStyle.accent, FStyle.accent.darker(125), false);
    const Box d = ThemeLayout::menuDivider;
    // The divider is 1 pixel high, 2 below its box's top, starting 4 pixels past the glyph column
    // and stopping 4 before the right edge.
    p.fillRect(QRectF(d.l + ThemeLayout::glyphColumn + 4, d.t + 2, d.w() - ThemeLayout::glyphColumn - 8, 1),
               Mix(FStyle.window, FStyle.border, 0.35));
    // Odd images are hot, on the accent with accentText ink; 0 and 1 are checks, 2 and 3 radios, 4
    // and 5 arrows, whose normal cell uses the window colour rather than the column's.
    for (int i = 0; i < 6; ++i) {
        const QRectF cell = ThemeLayout::MenuImage(i).q();
        const bool active = i % 2 == 1;
        const bool arrow = i >= 4;
        p.fillRect(cell, active ? FStyle.accent : arrow ? FStyle.window : column);
        const QColor ink = active ? FStyle.accentText : FStyle.text;
        if (i < 2) {
            p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF() << QPointF(cell.left() + 2.5, cell.top() + 6) << QPointF(cell.left() + 5, cell.top() + 8.5)
                                       << QPointF(cell.left() + 9.5, cell.top() + 3));
            p.setPen(Qt::NoPen);
        } else if (i < 4) {
            p.setBrush(ink);
            p.drawEllipse(cell.center(), 2.6, 2.6);
            p.setBrush(Qt::NoBrush);
        } else {
            DrawArrow(p, cell, 3, ink);
        }
    }
    return image;
}

QImage ThemePainter::Popup() const
{
    const QRectF r = ThemeLayout::popup.q();
    QImage image = Canvas(r.width(), r.height(), FStyle.window);
    QPainter p(&image);
    // Corners are rounded only where ShapesPopups returns true; antialiasing goes with them so a
    // square outline stays sharp.
    const double radius = ShapesPopups(FStyle) ? popupRadius : 0;
    p.setRenderHint(QPainter::Antialiasing, radius > 0);
    p.setPen(QPen(Mix(FStyle.buttonBorder, FStyle.border, 0.3), 1));
    // An outer line leaning towards the button border, then a lighter inner line one pixel in.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.setPen(QPen(Mix(FStyle.window, FStyle.face, 0.5), 1));
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), std::max(0.0, radius - 1), std::max(0.0, radius - 1));
    return image;
}

// The mask keeps popupRadius whatever the style, matching the corners Popup draws when it rounds
// them.
QImage ThemePainter::PopupMask() const { return RoundedMask(ThemeLayout::popup.q(), popupRadius); }

// One more than the style's radius, the same radius Hint gives its plate, so mask and picture
// share their corners.
QImage ThemePainter::HintMask() const { return RoundedMask(ThemeLayout::hint.q(), Radius(FStyle) + 1); }

QImage ThemePainter::Hint() const
{
    const QRectF r = ThemeLayout::hint.q();
    QImage image = Canvas(r.width(), r.height(), FStyle.face);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The paper tints the window 8% towards the accent and shades 60% towards the face at the
    // bottom.
    const QColor paper = Mix(FStyle.window, FStyle.accent, 0.08);
    Plate(p, r, Radius(FStyle) + 1, paper, Mix(paper, FStyle.face, 0.6), FStyle.buttonBorder, false);
    return image;
}

QImage ThemePainter::UpDown(bool horizontal) const
{
    const int c = ThemeLayout::upDownCell;
    // Three copies (normal, hot, pressed) of the two-button picture: below each other for the
    // horizontal up-down, beside each other for the vertical one.
    QImage image = horizontal ? Canvas(2 * c, 3 * c, FStyle.face) : Canvas(3 * c, 2 * c, FStyle.face);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // One below the style's radius, held at 0 or more: 2 for every shape but flat, 0 for flat.
    const double radius = Radius(FStyle) - 1;
    for (int state = 0; state < 3; ++state) {
        for (int button = 0; button < 2; ++button) {
            // Horizontal pictures put the two buttons across and the states down, 32 by 48 with
            // 16-pixel cells; vertical ones the reverse, 48 by 32.
            const QRectF cell = horizontal ? QRectF(button * c, state * c, c, c) : QRectF(state * c, button * c, c, c);
            const QColor top = state == 0 ? FStyle.buttonTop : state == 1 ? FStyle.hotTop : FStyle.downTop;
            const QColor bottom = state == 0 ? FStyle.buttonBottom : state == 1 ? FStyle.hotBottom : FStyle.downBottom;
            Plate(p, cell, std::max(0.0, radius), top, bottom, FStyle.buttonBorder, false);
            // Horizontal: the left button steps down, the right one up; vertical: up on top.
            const int direction = horizontal ? (button == 0 ? 2 : 3) : (button == 0 ? 0 : 1);
            // DrawArrow's directions 2 and 3 point left and right, 0 and 1 up and down.
            DrawArrow(p, cell, direction, FStyle.text);
        }
    }
    return image;
}
