#include "platform/ui/controls/FocusFrame_p.h"

#include <QColor>
#include <QPainter>
#include <QRect>

// Whole pixels, every other one along the edge: exact at any screen scale, where a pen's line would
// fall half a pixel off at a scale of 2.
void DrawFocusFrame(QPainter &painter, const QRect &rect, const QColor &ink)
{
    if (rect.width() < 2 || rect.height() < 2) return;
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        painter.fillRect(QRect(x, rect.top(), 1, 1), ink);
        painter.fillRect(QRect(x, rect.bottom(), 1, 1), ink);
    }
    for (int y = rect.top() + 2; y < rect.bottom(); y += 2) {
        painter.fillRect(QRect(rect.left(), y, 1, 1), ink);
        painter.fillRect(QRect(rect.right(), y, 1, 1), ink);
    }
}
