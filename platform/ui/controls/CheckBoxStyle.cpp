/*
 * A proxy over the application's style that draws the check box indicator and the focus frame
 * itself, and leaves all else to the underlying style. The box takes its colours from the system
 * colours, with a frame and fill for the disabled and pressed states and a square or tick as the
 * mark. CheckBoxStyle() makes one such style on first use and parents it to the application.
 */
#include "platform/ui/controls/CheckBoxStyle_p.h"

#include "platform/gfx/Color.h"
#include "platform/gfx/Contrast.h"
#include "platform/ui/controls/FocusFrame_p.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

// Mixes each channel linearly: k 0 gives a, 1 gives b, 0.5 the midpoint; the result is opaque.
QColor Mix(const QColor &a, const QColor &b, double k)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * k, a.greenF() + (b.greenF() - a.greenF()) * k,
                            a.blueF() + (b.blueF() - a.blueF()) * k);
}

// The application's style but for the check box's box.
class TCheckBoxStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // Only the box and the focus rectangle are replaced.
        if (element == PE_IndicatorCheckBox)
            DrawBox(*option, *painter);
        else if (element == PE_FrameFocusRect)
            DrawFocusFrame(*painter, option->rect, option->palette.color(QPalette::WindowText));
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    static void DrawBox(const QStyleOption &option, QPainter &painter)
    {
        const bool enabled = option.state & State_Enabled;
        const QColor face = ToQColor(clBtnFace);
        // The edge alone sets the box off from the face: the field may be as dark as a dark face.
        const QColor edge = ToQColor(ReadableFill(clBtnFace, clBtnFace, kEdgeContrast));
        const QColor text = ToQColor(clWindowText);
        QColor fill = ToQColor(clWindow), mark = text, frame = edge;
        if (!enabled) {
            fill = face;
            mark = ToQColor(clGrayText);
            // A disabled frame sits halfway between face and edge.
            frame = Mix(face, edge, 0.5);
        } else if (option.state & State_Sunken) {
            fill = Mix(fill, text, 0.15);  // held down by the pointer
        }
        // The half-pixel inset puts the one-pixel pen on pixel centres, so the antialiased frame
        // stays sharp.
        const QRectF box = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(frame, 1));
        painter.setBrush(fill);
        painter.drawRect(box);
        // A further inset keeps the mark clear of the frame.
        const QRectF inside = box.adjusted(2.5, 2.5, -2.5, -2.5);
        // A partly checked box gets a filled square and a checked one a tick; an unchecked box
        // stays empty.
        if (option.state & State_NoChange) {
            painter.fillRect(inside.adjusted(0.5, 0.5, -0.5, -0.5), mark);
        } else if (option.state & State_On) {
            QPainterPath tick;
            tick.moveTo(inside.left(), inside.top() + inside.height() * 0.55);
            tick.lineTo(inside.left() + inside.width() * 0.38, inside.bottom() - inside.height() * 0.08);
            tick.lineTo(inside.right(), inside.top() + inside.height() * 0.12);
            // The stroke grows with the box: 13 pixels wide gives 13/7, about 1.86; below 10.5
            // pixels it stays 1.5.
            painter.setPen(QPen(mark, std::max(1.5, option.rect.width() / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(tick);
        }
        painter.restore();
    }
};

}  // namespace

QStyle *CheckBoxStyle()
{
    // Made once, on the first call, by a static local initialised under C++'s thread-safe rules.
    static QStyle *style = [] {
        auto *made = new TCheckBoxStyle();
        made->setParent(qApp);  // goes with the application
        return made;
    }();
    return style;
}
