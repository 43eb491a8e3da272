#include "platform/ui/desktop/CursorShape.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QImage>
#include <QWidget>

#include <optional>

namespace {

// The cursor in force at the pointer: the application's override, else the widget's own.
std::optional<QCursor> CursorShown()
{
    if (const QCursor *override = QGuiApplication::overrideCursor()) return *override;
    if (const QWidget *under = QApplication::widgetAt(QCursor::pos())) return under->cursor();
    return std::nullopt;
}

}  // namespace

bool GetCursorShape(TCursorShape &shape)
{
    const std::optional<QCursor> cursor = CursorShown();
    if (!cursor || cursor->shape() != Qt::BitmapCursor) return false;
    // A picture cursor shows where it is not transparent; a two-colour one where its mask's bits
    // are set, which read as black.
    const bool picture = !cursor->pixmap().isNull();
    const QImage source = (picture ? cursor->pixmap().toImage() : cursor->mask().toImage())
                              .convertToFormat(QImage::Format_ARGB32);
    if (source.isNull()) return false;
    QImage mask(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = source.pixel(x, y);
            const bool shows = picture ? qAlpha(p) > 0 : qGray(p) < 128;
            mask.setPixel(x, y, shows ? 0xFF000000u : 0xFFFFFFFFu);
        }
    shape.Mask.SetImage(mask);
    shape.HotSpot = Point(cursor->hotSpot().x(), cursor->hotSpot().y());
    return true;
}
