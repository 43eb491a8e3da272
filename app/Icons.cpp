/*
 * Paints every picture with QPainter onto transparent ARGB images and wraps each one in a
 * TAlphaImage. Small pictures are drawn on a 16-unit logical grid: Blank sets the device pixel
 * ratio, so the same coordinates give 16 pixels at a ratio of 1 and 32 at a ratio of 2. Tool
 * glyphs take their colours from GlyphColours, which shades each fixed colour against the tool
 * bar's face. The program icon instead scales a 32-unit drawing to each requested size.
 */
#include "app/Icons.h"

#include "platform/gfx/Contrast.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>


namespace {

// A transparent picture of `size` logical pixels for `ratio`; a painter on it draws in logical pixels.
QImage Blank(qreal ratio, int size = 16)
{
    // The size is rounded, so with the default 16 a ratio of 1.25 gives 20 pixels and 1.5 gives
    // 24.
    const int pixels = qRound(size * ratio);
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

QImage Folder(qreal ratio)
{
    QImage image = Blank(ratio);
    QPainter p(&image);
    p.setPen(QColor(0x9A, 0x6A, 0x10));
    p.setBrush(QColor(0xF2, 0xC9, 0x4C));
    // The body sits below, with a short tab on top at the same left edge.
    p.drawRect(1, 4, 13, 10);
    p.drawRect(1, 2, 5, 2);
    return image;
}

QImage Page(qreal ratio)
{
    QImage image = Blank(ratio);
    QPainter p(&image);
    p.setPen(QColor(0x50, 0x60, 0x70));
    p.setBrush(Qt::white);
    p.drawRect(3, 1, 10, 14);
    // Three text lines are drawn, at y 4, 7 and 10.
    for (int y = 4; y <= 11; y += 3)
        p.drawLine(5, y, 11, y);
    return image;
}

QImage Bell(qreal ratio)
{
    QImage image = Blank(ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x90, 0x40, 0x00));
    p.setBrush(QColor(0xFF, 0xA0, 0x20));
    QPainterPath bell;
    // Two mirrored curves run from the top at x 8 out to the rim at y 12 and are closed by the
    // straight rim; the clapper is a circle below it.
    bell.moveTo(8, 1.5);
    bell.cubicTo(3, 2, 4, 9, 2, 12);
    bell.lineTo(14, 12);
    bell.cubicTo(12, 9, 13, 2, 8, 1.5);
    p.drawPath(bell);
    p.drawEllipse(QPointF(8, 13.5), 1.5, 1.5);
    return image;
}

void Arrow(QPainter &p, bool up, const QColor &fill, const QColor &edge)
{
    QPolygon shape;
    // For up, the tip is at (8, 2), the head is 12 wide at y 9 and the shaft is 4 wide; down is
    // the same shape flipped about y 8.
    if (up)
        shape << QPoint(8, 2) << QPoint(14, 9) << QPoint(10, 9) << QPoint(10, 14) << QPoint(6, 14) << QPoint(6, 9)
              << QPoint(2, 9);
    else
        shape << QPoint(8, 14) << QPoint(14, 7) << QPoint(10, 7) << QPoint(10, 2) << QPoint(6, 2) << QPoint(6, 7)
              << QPoint(2, 7);
    p.setPen(edge);
    p.setBrush(fill);
    p.drawPolygon(shape);
}

// The glyphs' colours for the bar they stand on: the bar's text colour as their ink, and each
// colour of theirs shaded (its hue kept) until it stands out from the bar as a glyph must.
class GlyphColours {
public:
    GlyphColours(TColor face, TColor ink) : FFace(face), FInk(ToQColor(ink)) {}
    const QColor &Ink() const { return FInk; }
    QColor Shaded(QColor colour, double ratio = kEdgeContrast) const
    {
        // ReadableFill takes the glyph colour and the face colour. The default ratio is the edge
        // contrast, and a caller may ask for a different one.
        return ToQColor(ReadableFill(FromQColor(colour), FFace, ratio));
    }

private:
    TColor FFace;
    QColor FInk;
};

}  // namespace

TAlphaImage TreeNodeImage(int index, double ratio)
{
    // Any index other than 0 or 1 gives the bell.
    return TAlphaImage(index == 0 ? Folder(ratio) : index == 1 ? Page(ratio) : Bell(ratio));
}

TAlphaImage ToolGlyphImage(ToolGlyph glyph, double ratio, TColor face, TColor ink)
{
    const GlyphColours colours(face, ink);
    QImage image = Blank(ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // This is the default pen for the outline glyphs and for the outlines of save and print: the
    // ink at 1.6 logical pixels. Add, delete, the arrows and the colour glyph set their own pens.
    p.setPen(QPen(colours.Ink(), 1.6));
    switch (glyph) {
    case glyphAdd:
        p.setPen(QPen(colours.Shaded(QColor(0x14, 0x70, 0x24)), 3));
        p.drawLine(8, 2, 8, 14);
        p.drawLine(2, 8, 14, 8);
        break;
    case glyphDelete:
        p.setPen(QPen(colours.Shaded(QColor(0xC0, 0x20, 0x20)), 3));
        p.drawLine(3, 3, 13, 13);
        p.drawLine(13, 3, 3, 13);
        break;
    case glyphUp:
    case glyphDown:
        Arrow(p, glyph == glyphUp, colours.Shaded(QColor(0x50, 0x90, 0xE0)),
              colours.Shaded(QColor(0x20, 0x50, 0x90), kReadableContrast));
        break;
    case glyphFind:
        p.drawEllipse(QPointF(6.5, 6.5), 4, 4);
        p.setPen(QPen(colours.Ink(), 2.5));
        p.drawLine(10, 10, 14, 14);
        break;
    case glyphColor:
        p.setPen(Qt::NoPen);
        p.setBrush(colours.Shaded(QColor(0xE0, 0x30, 0x30)));
        p.drawRect(1, 1, 7, 7);
        p.setBrush(colours.Shaded(QColor(0x30, 0xB0, 0x30)));
        p.drawRect(8, 1, 7, 7);
        p.setBrush(colours.Shaded(QColor(0x28, 0x50, 0xC8)));
        p.drawRect(1, 8, 7, 7);
        p.setBrush(colours.Shaded(QColor(0xF0, 0xD0, 0x30)));
        p.drawRect(8, 8, 7, 7);
        break;
    case glyphFont: {
        QFont font("DejaVu Sans");
        font.setPixelSize(14);
        font.setBold(true);
        p.setFont(font);
        // The letter is drawn in the ink pen's colour, centred in the 16 by 16 cell.
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, "A");
        break;
    }
    case glyphSave:
        p.setBrush(colours.Shaded(QColor(0x40, 0x60, 0xA0)));
        p.drawRect(2, 2, 12, 12);
        p.setBrush(Qt::white);
        p.drawRect(4, 2, 8, 5);
        break;
    case glyphUndo:
    case glyphRedo: {
        bool undo = glyph == glyphUndo;
        QPainterPath path;
        // Undo and redo are mirror images about x 8. The curve starts at x 4 for undo and at x 12
        // for redo, and a hook is drawn from that start.
        path.moveTo(undo ? 4 : 12, 6);
        path.cubicTo(undo ? 10 : 6, 2, undo ? 15 : 1, 8, undo ? 10 : 6, 13);
        p.drawPath(path);
        p.drawLine(undo ? 4 : 12, 6, undo ? 4 : 12, 2);
        p.drawLine(undo ? 4 : 12, 6, undo ? 8 : 8, 6);
        break;
    }
    case glyphPrint:
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 8, 5);
        p.setBrush(colours.Shaded(QColor(0x90, 0x90, 0x90)));
        p.drawRect(1, 6, 14, 6);
        p.setBrush(Qt::white);
        p.drawRect(4, 10, 8, 5);
        break;
    // This is not a glyph, so the image stays transparent.
    case glyphCount:
        break;
    }
    return TAlphaImage(image);
}

TAlphaImage ProgramImage(int size)
{
    // Drawn on a 32-pixel grid scaled to the size: a device pixel ratio below 1 would be ignored
    // by the painter, leaving the small sizes the top-left corner of the 32-pixel picture.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // For example, size 16 scales by 0.5 and size 48 by 1.5, so the drawing fills the image at
    // every size.
    p.scale(size / 32.0, size / 32.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x60, 0x30), 2));
    p.setBrush(QColor(0x60, 0xB0, 0x60));
    p.drawRoundedRect(3, 3, 26, 26, 6, 6);
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(9, 23, 9, 10);
    p.drawLine(9, 10, 16, 18);
    p.drawLine(16, 18, 23, 10);
    p.drawLine(23, 10, 23, 23);
    return TAlphaImage(image);
}

std::vector<TAlphaImage> ProgramIcon()
{
    std::vector<TAlphaImage> sizes;
    // Seven sizes are made, each drawn afresh rather than scaled from one image.
    for (int size : {16, 22, 24, 32, 48, 64, 128})
        sizes.push_back(ProgramImage(size));
    return sizes;
}
