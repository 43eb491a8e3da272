/*
 * Draws the message-box icons into an image scaled to the screen's device pixel ratio, so they
 * stay sharp. MessageIconPixmap makes a transparent image, paints in fixed 32-unit coordinates,
 * and picks one of four drawings. The question and information icons share a white balloon with a
 * blue mark. The warning icon is a yellow triangle with a black mark, and the error icon a red
 * disc with a white cross. Every shape except the marks sits over a grey shadow offset two units.
 */
#include "platform/ui/dialogs/MessageIcons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

constexpr int kIconSize = 32;  // the toolkit's message-box icon, in pixels
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kMarkBlue(0x00, 0x00, 0xff);

// Fills `shape` with `fill` and a black edge, over its grey shadow two pixels down and right.
void ShapeWithShadow(QPainter &p, const QPainterPath &shape, const QColor &fill)
{
    // The shadow is filled first so the shape drawn after it covers it, leaving only the offset
    // rim showing. fillPath ignores the pen and brush set below.
    p.fillPath(shape.translated(2, 2), kShadow);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill);
    p.drawPath(shape);
}

// A speech balloon, its tail pointing down a little left of the middle.
QPainterPath Balloon()
{
    QPainterPath oval;
    oval.addEllipse(QRectF(1.5, 1.5, 27, 22));
    QPainterPath tail;
    tail.addPolygon(QPolygonF() << QPointF(11, 20) << QPointF(16.5, 29) << QPointF(19.5, 21.5));
    tail.closeSubpath();
    // united merges oval and tail into one outline, so the black edge runs around both and not
    // across their joint.
    return oval.united(tail).simplified();
}

void QuestionMark(QPainter &p)
{
    QPainterPath hook;
    // The hook's circle has its centre at (14.75, 8.25) and radius 3.75. It starts at 160 degrees,
    // upper left, and sweeps 250 degrees clockwise to the bottom point (14.75, 12). The line then
    // drops it to 15, straight above the dot at the same x.
    hook.arcMoveTo(QRectF(11, 4.5, 7.5, 7.5), 160);
    hook.arcTo(QRectF(11, 4.5, 7.5, 7.5), 160, -250);
    hook.lineTo(14.75, 15);
    // Flat caps end the open stroke square, and the null brush below keeps the curve from being
    // filled as a closed shape.
    p.setPen(QPen(kMarkBlue, 2.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(kMarkBlue);
    p.drawEllipse(QPointF(14.75, 18.5), 1.6, 1.6);
}

void InformationMark(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kMarkBlue);
    p.drawEllipse(QPointF(15, 5.5), 1.9, 1.9);
    QPainterPath stem;
    stem.setFillRule(Qt::WindingFill);  // where the parts overlap is the stroke, not a hole
    stem.addRect(QRectF(12, 9, 4.5, 1.6));   // top serif, to the left
    stem.addRect(QRectF(13.5, 9, 3, 9.5));   // stem
    stem.addRect(QRectF(11.5, 17, 7.5, 2));  // foot
    p.drawPath(stem);
}

void Warning(QPainter &p)
{
    QPainterPath triangle;
    triangle.addPolygon(QPolygonF() << QPointF(15.5, 1.5) << QPointF(29, 27.5) << QPointF(2, 27.5));
    triangle.closeSubpath();
    ShapeWithShadow(p, triangle, QColor(0xff, 0xff, 0x00));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF() << QPointF(13.9, 9) << QPointF(17.1, 9) << QPointF(16.3, 20) << QPointF(14.7, 20));
    p.drawEllipse(QPointF(15.5, 23.5), 1.7, 1.7);
}

void Critical(QPainter &p)
{
    QPainterPath disc;
    disc.addEllipse(QRectF(1.5, 1.5, 27, 27));
    // The disc fills its own shadow instead of using ShapeWithShadow because it is drawn without
    // the black edge.
    p.fillPath(disc.translated(2, 2), kShadow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x00, 0x00));
    p.drawPath(disc);
    p.setPen(QPen(Qt::white, 3.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(9, 9), QPointF(21, 21));
    p.drawLine(QPointF(21, 9), QPointF(9, 21));
}

}  // namespace

QPixmap MessageIconPixmap(DialogIcon icon, qreal devicePixelRatio)
{
    if (icon == DialogIcon::None) return {};
    // The image is ratio times 32 device pixels wide. At ratio 2 that is 64, and at 1.25 it is
    // qRound(40) = 40. Setting the ratio on the image keeps the painter working in 32 logical
    // units.
    const int pixels = qRound(kIconSize * devicePixelRatio);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    // The image starts uninitialised, so clearing it keeps everything outside the shapes
    // transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case DialogIcon::Question:
        ShapeWithShadow(p, Balloon(), Qt::white);
        QuestionMark(p);
        break;
    case DialogIcon::Information:
        ShapeWithShadow(p, Balloon(), Qt::white);
        InformationMark(p);
        break;
    case DialogIcon::Warning: Warning(p); break;
    case DialogIcon::Error: Critical(p); break;
    case DialogIcon::None: break;
    }
    // The painter is ended before the image is turned into a pixmap.
    p.end();
    return QPixmap::fromImage(image);
}
