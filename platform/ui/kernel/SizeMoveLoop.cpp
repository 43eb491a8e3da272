/*
 * Runs a form's move or size as a nested loop. Run sends WM_ENTERSIZEMOVE, registers itself on the
 * form, takes the capture and filters every application event while a QEventLoop runs. End marks
 * the loop ended and quits it. Mouse moves and arrow keys go to Track, which builds a proposed
 * screen rectangle from the start rectangle and the cursor's offset, lets WM_MOVING or WM_SIZING
 * adjust it, and places the form with SetBounds. Any handler may destroy the form, so each step
 * after a message checks bridge::IsLive before touching it again.
 */
#include "platform/ui/kernel/SizeMoveLoop_p.h"

#include "platform/ui/kernel/ControlBridge_p.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/WindowFunctions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

constexpr int kKeyboardStep = 8;  // pixels an arrow key moves the window or its edge

}  // namespace

WPARAM SizingEdgeOfHit(LRESULT hit)
{
    // The offset from HTLEFT is added to WMSZ_LEFT, so both runs of codes are taken in the same
    // order; codes outside HTLEFT to HTBOTTOMRIGHT give 0.
    return hit >= HTLEFT && hit <= HTBOTTOMRIGHT ? static_cast<WPARAM>(hit - HTLEFT + WMSZ_LEFT) : 0;
}

Qt::CursorShape CursorOfHit(LRESULT hit)
{
    switch (hit) {
    case HTLEFT:
    case HTRIGHT: return Qt::SizeHorCursor;
    case HTTOP:
    case HTBOTTOM: return Qt::SizeVerCursor;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return Qt::SizeFDiagCursor;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
    }
}

SizeMoveLoop::SizeMoveLoop(TForm &form, LRESULT hit, const TPoint &cursor, bool keyboard)
    : FForm(form), FHit(hit), FStart(cursor), FCursor(cursor), FStartRect(form.BoundsRect()), FKeyboard(keyboard)
{
    // FStartRect is in the parent's coordinates. Subtracting it from the screen rectangle gives
    // where those coordinates start: a form at 10,20 whose screen rectangle starts at 310,220
    // gives an origin of 300,200.
    TRect onScreen;
    GetWindowRect(form.Handle(), onScreen);
    FParentOrigin = Point(onScreen.Left - FStartRect.Left, onScreen.Top - FStartRect.Top);
}

void SizeMoveLoop::Run()
{
    TForm *form = &FForm;
    const HWND handle = form->Handle();
    form->Perform(WM_ENTERSIZEMOVE);
    // The WM_ENTERSIZEMOVE handler may have destroyed the form; nothing further is done then.
    if (!bridge::IsLive(form)) return;
    form->FSizeMoveLoop = this;
    SetCapture(handle);
    qApp->installEventFilter(this);
    // If End already ran, its quit came before exec and would not stop a later exec, so the loop
    // is not entered.
    if (!FEnded) FLoop.exec();
    qApp->removeEventFilter(this);
    // The filter is removed before the liveness check, so a destroyed form never leaves this
    // object filtering the application's events.
    if (!bridge::IsLive(form)) return;
    form->FSizeMoveLoop = nullptr;
    // The capture is released only if this form still holds it; a capture that moved elsewhere is
    // left alone.
    if (GetCapture() == handle) ReleaseCapture();
    if (bridge::IsLive(form)) form->Perform(WM_EXITSIZEMOVE);
}

void SizeMoveLoop::End(bool restore)
{
    if (FEnded) return;
    FEnded = true;
    if (restore && bridge::IsLive(&FForm))
        FForm.SetBounds(FStartRect.Left, FStartRect.Top, FStartRect.Width(), FStartRect.Height());
    FLoop.quit();
}

bool SizeMoveLoop::eventFilter(QObject *watched, QEvent *event)
{
    // Events for non-widget objects pass untouched, and once the loop has ended every event
    // passes.
    if (!watched->isWidgetType() || FEnded) return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        // A keyboard size whose edge is not yet chosen ignores the mouse. The move is still
        // swallowed so that no other widget sees it.
        if (!FKeyboard || FHit != 0)
            bridge::Guarded([&] { Track(FromQPoint(static_cast<QMouseEvent *>(event)->globalPosition().toPoint())); });
        return true;
    case QEvent::MouseButtonRelease:
        // A mouse drag ends only on the left button's release. A keyboard one ends on any button's
        // release.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton || FKeyboard) End(false);
        return true;
    case QEvent::MouseButtonPress:
        if (FKeyboard) End(false);  // a click ends a move made from the keyboard
        return true;
    case QEvent::KeyPress:
        bridge::Guarded([&] { Key(static_cast<QKeyEvent *>(event)->key()); });
        return true;
    // These are swallowed so that no widget reacts to them while the loop runs.
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
}

bool SizeMoveLoop::Key(int key)
{
    int dx = 0, dy = 0;
    switch (key) {
    case Qt::Key_Escape: End(true); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: End(false); return true;
    case Qt::Key_Left: dx = -kKeyboardStep; break;
    case Qt::Key_Right: dx = kKeyboardStep; break;
    case Qt::Key_Up: dy = -kKeyboardStep; break;
    case Qt::Key_Down: dy = kKeyboardStep; break;
    default: return false;
    }
    // For example, Up pressed first gives HTTOP, and later arrows keep moving the top edge.
    if (FHit == 0)  // sizing from the keyboard: the first arrow chooses the edge
        FHit = dx < 0 ? HTLEFT : dx > 0 ? HTRIGHT : dy < 0 ? HTTOP : HTBOTTOM;
    // The cursor steps 8 pixels from where it stands, and Track measures it against FStart like a
    // mouse position.
    FCursor = {FCursor.X + dx, FCursor.Y + dy};
    Track(FCursor);
    return true;
}

void SizeMoveLoop::Track(const TPoint &cursor)
{
    FCursor = cursor;
    const int dx = cursor.X - FStart.X, dy = cursor.Y - FStart.Y;
    TRect r = FStartRect;
    // The start rectangle is moved onto the screen before the offset is added, so WM_MOVING and
    // WM_SIZING handlers work in screen coordinates.
    OffsetRect(r, FParentOrigin.X, FParentOrigin.Y);  // proposed on the screen, as the handlers expect
    if (FHit == HTCAPTION) {
        OffsetRect(r, dx, dy);
        FForm.Perform(WM_MOVING, 0, reinterpret_cast<LPARAM>(&r));
    } else {
        const bool left = FHit == HTLEFT || FHit == HTTOPLEFT || FHit == HTBOTTOMLEFT;
        const bool right = FHit == HTRIGHT || FHit == HTTOPRIGHT || FHit == HTBOTTOMRIGHT;
        const bool top = FHit == HTTOP || FHit == HTTOPLEFT || FHit == HTTOPRIGHT;
        const bool bottom = FHit == HTBOTTOM || FHit == HTBOTTOMLEFT || FHit == HTBOTTOMRIGHT;
        if (left) r.Left += dx;
        if (right) r.Right += dx;
        if (top) r.Top += dy;
        if (bottom) r.Bottom += dy;
        FForm.Perform(WM_SIZING, SizingEdgeOfHit(FHit), reinterpret_cast<LPARAM>(&r));
    }
    // A WM_MOVING or WM_SIZING handler may have destroyed the form; the loop then ends without
    // placing it.
    if (!bridge::IsLive(&FForm)) {
        End(false);
        return;
    }
    // The possibly adjusted rectangle goes back to the parent's coordinates, which SetBounds
    // takes.
    OffsetRect(r, -FParentOrigin.X, -FParentOrigin.Y);
    FForm.SetBounds(r.Left, r.Top, r.Width(), r.Height());
    // A limited size keeps the edge opposite the one dragged where it was.
    const bool left = FHit == HTLEFT || FHit == HTTOPLEFT || FHit == HTBOTTOMLEFT;
    const bool top = FHit == HTTOP || FHit == HTTOPLEFT || FHit == HTTOPRIGHT;
    // For example, dragging the left edge from 100 to 50 asks for 50 more width. If a size limit
    // grants only 20, SetBounds left the left edge at 50. The second call moves it to r.Right
    // minus the width, so the right edge stays put.
    if ((left && FForm.Width() != r.Width()) || (top && FForm.Height() != r.Height()))
        FForm.SetBounds(left ? r.Right - FForm.Width() : FForm.Left(), top ? r.Bottom - FForm.Height() : FForm.Top(),
                        FForm.Width(), FForm.Height());
}
