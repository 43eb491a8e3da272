// Real mouse and key input on a control's window for the control tests (through Qt, so the
// layer's own translation into messages runs), and reading a pixel of the control as drawn.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include "platform/gfx/Color.h"
#include "platform/ui/kernel/Control.h"

namespace input {

inline QWindow *WindowOf(TControl *c) { return c->Widget()->window()->windowHandle(); }
inline QPoint InWindow(TControl *c, QPoint p) { return c->Widget()->mapTo(c->Widget()->window(), p); }

inline void Move(TControl *c, QPoint p = {3, 3}) { QTest::mouseMove(WindowOf(c), InWindow(c, p)); }
inline void Press(TControl *c, QPoint p = {3, 3}) { QTest::mousePress(WindowOf(c), Qt::LeftButton, {}, InWindow(c, p)); }
inline void Release(TControl *c, QPoint p = {3, 3}) { QTest::mouseRelease(WindowOf(c), Qt::LeftButton, {}, InWindow(c, p)); }
inline void Click(TControl *c, QPoint p = {3, 3})
{
    Move(c, p);
    Press(c, p);
    Release(c, p);
}
// Keys go where the window's keyboard focus is, as they would in the active window.
inline QWidget *FocusOf(TControl *c)
{
    QWidget *w = c->Widget()->window()->focusWidget();
    return w ? w : c->Widget()->window();
}
inline QString TextOf(Qt::Key key) { return key == Qt::Key_Space ? " " : key == Qt::Key_Return ? "\r" : key == Qt::Key_Escape ? "\x1b" : ""; }
inline void Key(TControl *c, Qt::Key key) { QTest::keyClick(FocusOf(c), key); }
inline void KeyDown(TControl *c, Qt::Key key, bool autoRepeat = false)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, TextOf(key), autoRepeat);
    QApplication::sendEvent(FocusOf(c), &e);
}
inline void KeyUp(TControl *c, Qt::Key key)
{
    QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier, TextOf(key));
    QApplication::sendEvent(FocusOf(c), &e);
}

// Pixel (x, y) of the control as it paints now.
inline QRgb PixelOf(TControl *c, int x, int y) { return c->Widget()->grab().toImage().pixel(x, y) | 0xFF000000u; }
inline QRgb Rgb(TColor color) { return ToQColor(color).rgb() | 0xFF000000u; }

}  // namespace input
