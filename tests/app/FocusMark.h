// How the keyboard focus shows on a control: two grabs of the same widget, one with the focus and
// one without, and the device pixels the focus changes by at least 3:1 (the contrast a control's
// edge or a focus mark needs).
#pragma once

#include <QImage>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "platform/gfx/Color.h"
#include "platform/gfx/Contrast.h"
#include "tests/support/RealInput.h"

// What the screen shows of `window` now, once what is queued has been painted: unlike a grab, which
// paints the widgets afresh, it keeps what a widget left unrepainted.
inline QImage OnScreen(QWidget *window)
{
    realinput::Pump();
    QImage shot = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    return shot;
}

struct FocusMark {
    int Pixels = 0;        // pixels changed by 3:1 or more
    QRect Box;             // around them, in device pixels
    double Strongest = 1;  // the largest change, as a contrast ratio
};

// Within `area` (device pixels of both grabs).
inline FocusMark CompareFocus(const QImage &focused, const QImage &unfocused, const QRect &area)
{
    FocusMark mark;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!focused.rect().contains(x, y) || !unfocused.rect().contains(x, y)) continue;
            const double ratio =
                ContrastRatio(FromQColor(QColor(focused.pixel(x, y))), FromQColor(QColor(unfocused.pixel(x, y))));
            mark.Strongest = std::max(mark.Strongest, ratio);
            if (ratio < kEdgeContrast) continue;
            ++mark.Pixels;
            mark.Box |= QRect(x, y, 1, 1);
        }
    return mark;
}
