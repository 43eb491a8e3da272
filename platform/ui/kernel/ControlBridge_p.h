// Private: how Qt meets the message layer. The handle table and the table of live controls, the
// widget every self-painting control draws on (ControlSurface), the event filter that turns Qt
// events on a control's widgets into messages through its WindowProc, and the record that tells
// DefaultHandler a message came from Qt (so Qt's own handling runs when no one took it).
#pragma once

#include "platform/ui/kernel/Control.h"
#include "platform/ui/kernel/WinControl.h"

#include <QObject>
#include <QWidget>

class QEvent;

namespace bridge {

// Handle table: a handle stays unique for the program's run, so a stale handle finds nothing.
HWND RegisterHandle(TWinControl *control);
void UnregisterHandle(HWND handle);
TWinControl *ControlOfHandle(HWND handle);

// Live controls, so news about a control that may be gone (mouse leave, drag target) is safe.
void RegisterControl(TControl *control, QWidget *widget);
void UnregisterControl(TControl *control);
bool IsLive(const TControl *control);
TControl *ControlOfWidget(const QWidget *widget);  // the widget itself or its nearest ancestor

// One Qt event being delivered as a message: DefaultHandler marks `passToQt` when the message
// reached it, and the event then goes on to Qt's own handling.
struct QtDelivery {
    const TMessage *message;
    bool passToQt = false;
    QtDelivery *outer;
};
QtDelivery *CurrentDelivery();
// Delivers `message` to `control` for a Qt event; true when Qt's own handling should follow.
bool DeliverFromQt(TControl *control, TMessage &message);

// Translates Qt input on `widget` (the control's widget or one of its inner widgets such as a
// viewport) into messages for `control`; true when the event was taken.
bool TranslateEvent(TControl *control, QWidget *widget, QEvent *event);
// The control a mouse button went down on while it is still held there with no capture of its
// own (Qt's implicit grab); a mode that ends must tell it, as the system would its capture.
TControl *PressedControl();
// While a mouse button is held, the standard scroll bars inside `within` let go of it and stop
// repeating, as the system's do on WM_CANCELMODE: Qt's own repeat ends only on the release, which
// may now go to another window.
void StopHeldScrollBars(const QWidget *within);

// Which Qt events a watched widget passes on as messages (a control whose input arrives on several
// widgets, such as a scroll area and its viewport, splits them so none arrives twice).
constexpr unsigned kWatchMouse = 0x1;  // buttons, moves, wheel, context menu
constexpr unsigned kWatchKeys = 0x2;   // key presses and releases
constexpr unsigned kWatchFocus = 0x4;  // focus in and out
constexpr unsigned kWatchAll = kWatchMouse | kWatchKeys | kWatchFocus;

// Event filter installed on the widgets of wrapped Qt controls.
class EventFilter : public QObject {
public:
    EventFilter(TControl *control, QObject *parent, unsigned kinds)
        : QObject(parent), FControl(control), FKinds(kinds) {}
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TControl *FControl;
    unsigned FKinds;
};

// The Qt cursor that shows a framework cursor.
Qt::CursorShape QtCursor(TCursor cursor);

// Installs the filter on `widget` for `control` (also used for inner widgets such as viewports).
void WatchWidget(TControl *control, QWidget *widget, unsigned kinds = kWatchAll);

// Runs a handler that came from Qt; a failure goes to the application's default exception handler
// instead of through Qt.
template <typename F>
void Guarded(F &&body);
void ReportException();  // called inside a catch block

}  // namespace bridge

// The widget a self-painting control (TCustomControl, TGraphicControl, panels, forms) draws on:
// paint arrives as WM_ERASEBKGND and WM_PAINT, input as the mouse and key messages; mouse input
// it gets is its own and never goes on to the widget below.
class ControlSurface : public QWidget {
public:
    ControlSurface(TControl *control, QWidget *parent = nullptr);
    TControl *Control() const { return FControl; }
    void Forget() { FControl = nullptr; }  // the control is being destroyed

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // A child window answering WM_NCHITTEST with a sizing code sizes its form: true when a press
    // started that; a move over such a part shows the sizing cursor.
    bool ChildSizing(QEvent *event);

    TControl *FControl;
    bool FSizingCursor = false;  // the sizing shape stands in for the control's cursor
};

template <typename F>
void bridge::Guarded(F &&body)
{
    try {
        body();
    } catch (...) {
        ReportException();
    }
}
