/*
 * Connects a form's top-level widget to its form: window-manager events become form notifications
 * or messages, and a frameless form gets its frame painted and its mouse input hit-tested here.
 * event() reports nothing while the form is gone or blocked. A spontaneous close becomes SC_CLOSE.
 * A frameless form's mouse events stop in NonClientMouse. There, after each Perform, IsLive is
 * checked again before the form is touched.
 */
#include "platform/ui/kernel/FormWindow_p.h"

#include "platform/gfx/Canvas.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/SelfPaint_p.h"
#include "platform/ui/kernel/WindowFunctions.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

FormWindow::FormWindow(TForm *form) : ControlSurface(form), FForm(form)
{
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_NoSystemBackground, false);
}

bool FormWindow::event(QEvent *e)
{
    // A dead or blocked form hears nothing, but Qt still handles the event itself.
    if (!bridge::IsLive(FForm) || FForm->DeliveryBlocked()) return QWidget::event(e);
    switch (e->type()) {
    case QEvent::Close:
        if (e->spontaneous()) {
            e->ignore();  // the form decides: the system close is a command like any other
            bridge::Guarded([&] { FForm->Perform(WM_SYSCOMMAND, SC_CLOSE, 0); });
            return true;
        }
        break;
    case QEvent::WindowStateChange:
        bridge::Guarded([&] {
            FForm->WindowStateChangedByUser(windowState() & Qt::WindowMinimized, windowState() & Qt::WindowMaximized);
        });
        break;
    case QEvent::ActivationChange:
        bridge::Guarded([&] { FForm->Activated(isActiveWindow()); });
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // Moves the form makes while placing itself, and those of a hidden window, are not
        // reported as the user's.
        if (!FForm->FPlacing && isVisible())
            bridge::Guarded([&] { FForm->WindowMovedByUser(FromQRect(geometry())); });
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (FForm->Frameless()) return NonClientMouse(static_cast<QMouseEvent *>(e));
        break;
    default:
        break;
    }
    return ControlSurface::event(e);
}

void FormWindow::paintEvent(QPaintEvent *event)
{
    // A framed form's frame belongs to the window manager, so nothing is painted here.
    if (!FForm->Frameless() || !bridge::IsLive(FForm)) return;
    bridge::SetSurfaceScaleOf(this);
    QPainter painter(this);
    TCanvas canvas;
    canvas.Attach(&painter);
    canvas.IntersectClipRect(FromQRect(event->region().boundingRect()));  // tells the frame which part is redrawn
    bridge::Guarded([&] { FForm->Perform(WM_NCPAINT, reinterpret_cast<WPARAM>(&canvas), 0); });
    canvas.Detach();
}

bool FormWindow::NonClientMouse(QMouseEvent *e)
{
    const QPoint g = e->globalPosition().toPoint();
    if (e->type() == QEvent::MouseButtonPress && !FForm->Active()) {
        // A press into an inactive window activates it first, unless the window declines.
        bridge::Guarded([&] {
            if (FForm->Perform(WM_MOUSEACTIVATE, FForm->Handle(), 0) != MA_NOACTIVATE) FForm->SetFocus();
        });
        // Activation may have destroyed the form; the press then ends here.
        if (!bridge::IsLive(FForm)) return true;
    }
    const LPARAM where = MAKELPARAM(g.x(), g.y());
    LRESULT hit = HTCLIENT;
    bridge::Guarded([&] { hit = FForm->Perform(WM_NCHITTEST, 0, where); });
    if (!bridge::IsLive(FForm)) return true;
    // Captured input over the client area is client input, as the system gives it.
    if (hit == HTCLIENT && GetCapture() == FForm->Handle()) return bridge::TranslateEvent(FForm, this, e);
    UINT msg = 0;
    // The offset from each button's DOWN message: a press adds 0, a release 1 and a double-click
    // 2. For example, a left release gives WM_NCLBUTTONDOWN + 1 = WM_NCLBUTTONUP.
    const int row = e->type() == QEvent::MouseButtonPress ? 0 : e->type() == QEvent::MouseButtonRelease ? 1 : 2;
    if (e->type() == QEvent::MouseMove)
        msg = WM_NCMOUSEMOVE;
    else if (e->button() == Qt::LeftButton)
        msg = WM_NCLBUTTONDOWN + row;
    else if (e->button() == Qt::RightButton)
        msg = WM_NCRBUTTONDOWN + row;
    else if (e->button() == Qt::MiddleButton)
        msg = WM_NCMBUTTONDOWN + row;
    // A button with no non-client message (neither left, right nor middle) is swallowed.
    if (msg == 0) return true;
    if (msg == WM_NCMOUSEMOVE) {
        // The cursor is set for the hit area before the move itself is delivered.
        bridge::Guarded([&] { FForm->Perform(WM_SETCURSOR, FForm->Handle(), MAKELPARAM(static_cast<int>(hit), WM_MOUSEMOVE)); });
        if (!bridge::IsLive(FForm)) return true;
    }
    // wParam carries the hit code, lParam the screen position as two 16-bit halves.
    TMessage m{msg, static_cast<WPARAM>(hit), where, 0};
    bridge::DeliverFromQt(FForm, m);
    return true;
}
