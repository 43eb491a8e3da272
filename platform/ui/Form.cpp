/*
 * Implements TForm as two widgets: a top-level FormWindow covering the whole window rectangle, and
 * a client ControlSurface placed inside it at FClientInWindow. Geometry always goes through
 * SetBounds. It clamps the size via WM_GETMINMAXINFO, asks WM_NCCALCSIZE for the client rectangle,
 * then pushes it all to Qt in ApplyGeometry. FPlacing is raised while the form moves its own
 * window, so the resulting Qt events are not reported back as user moves. For frameless forms,
 * FormWindow turns mouse input into hit tests and WM_NC* messages, which drive
 * BeginSizeMove/TrackSizeMove/EndSizeMove. ShowModal runs its own event loop until ModalResult
 * sticks.
 */
#include "platform/ui/Form.h"

#include "platform/core/SysUtils.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlBridge_p.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ModalHold_p.h"
#include "platform/ui/PlainMenuBar_p.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SelfPaint_p.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <optional>

// The form's top-level widget: the whole window rectangle. It reports what the window manager did
// (moves, resizes, state changes, close requests, activation) and, when frameless, paints the
// non-client area and turns mouse input outside the client into the WM_NC* messages.
class FormWindow : public ControlSurface {
public:
    explicit FormWindow(TForm *form) : ControlSurface(form), FForm(form)
    {
        setWindowFlag(Qt::Window);
        setAttribute(Qt::WA_NoSystemBackground, false);
    }

protected:
    bool event(QEvent *e) override
    {
        // After the form is gone, or while its delivery is blocked, events get plain QWidget
        // handling and never reach the form.
        if (!bridge::IsLive(FForm) || FForm->DeliveryBlocked()) return QWidget::event(e);
        switch (e->type()) {
        case QEvent::Close:
            // Only a close coming from the window system is turned into SC_CLOSE; a close() called
            // from code is not spontaneous and goes through.
            if (e->spontaneous()) {
                e->ignore();  // the form decides: the system close is a command like any other
                bridge::Guarded([&] { FForm->Perform(WM_SYSCOMMAND, SC_CLOSE, 0); });
                return true;
            }
            break;
        case QEvent::WindowStateChange:
            bridge::Guarded([&] { FForm->WindowStateChangedByUser(windowState() & Qt::WindowMinimized); });
            break;
        case QEvent::ActivationChange:
            bridge::Guarded([&] { FForm->Activated(isActiveWindow()); });
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // Moves and resizes made by the form itself (FPlacing) and those of a hidden window
            // are not news to the form.
            if (!FForm->FPlacing && isVisible())
                bridge::Guarded([&] { FForm->WindowMovedByUser(FromQRect(geometry())); });
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            // A frameless form handles all mouse input on the window rectangle itself; the event
            // is consumed and never reaches ControlSurface.
            if (FForm->Frameless()) return NonClientMouse(static_cast<QMouseEvent *>(e));
            break;
        default:
            break;
        }
        return ControlSurface::event(e);
    }

    void paintEvent(QPaintEvent *) override
    {
        if (!FForm->Frameless() || !bridge::IsLive(FForm)) return;
        QPainter painter(this);
        TCanvas canvas;
        canvas.Attach(&painter);
        // The canvas travels as a pointer in WPARAM; DefaultHandler's WM_NCPAINT reads it back and
        // fills it. It is detached before the painter goes out of scope.
        bridge::Guarded([&] { FForm->Perform(WM_NCPAINT, reinterpret_cast<WPARAM>(&canvas), 0); });
        canvas.Detach();
    }

private:
    // Mouse input on the window outside its client area: hit test, then the non-client message.
    bool NonClientMouse(QMouseEvent *e)
    {
        const QPoint g = e->globalPosition().toPoint();
        // During a drag, moves feed TrackSizeMove and the release ends it, with no hit testing.
        if (FForm->FSizeMove.Active) {
            bridge::Guarded([&] {
                if (e->type() == QEvent::MouseMove) FForm->TrackSizeMove(FromQPoint(g));
                if (e->type() == QEvent::MouseButtonRelease) FForm->EndSizeMove();
            });
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress && !FForm->Active()) {
            // A press into an inactive window activates it first.
            bridge::Guarded([&] {
                FForm->Perform(WM_MOUSEACTIVATE, FForm->Handle(), 0);
                FForm->SetFocus();
            });
            // The activation handlers may destroy the form, so it is checked again before going
            // on; the same check follows each later Perform.
            if (!bridge::IsLive(FForm)) return true;
        }
        const LPARAM where = MAKELPARAM(g.x(), g.y());
        LRESULT hit = HTCLIENT;
        bridge::Guarded([&] { hit = FForm->Perform(WM_NCHITTEST, 0, where); });
        if (!bridge::IsLive(FForm)) return true;
        UINT msg = 0;
        // The row is added to each button's down message, so the up and double-click messages must
        // follow it in that order. For example, a left release gives WM_NCLBUTTONDOWN + 1.
        const int row = e->type() == QEvent::MouseButtonPress ? 0 : e->type() == QEvent::MouseButtonRelease ? 1 : 2;
        if (e->type() == QEvent::MouseMove)
            msg = WM_NCMOUSEMOVE;
        else if (e->button() == Qt::LeftButton)
            msg = WM_NCLBUTTONDOWN + row;
        else if (e->button() == Qt::RightButton)
            msg = WM_NCRBUTTONDOWN + row;
        else if (e->button() == Qt::MiddleButton)
            msg = WM_NCMBUTTONDOWN + row;
        // Presses of other buttons make no message but are still consumed.
        if (msg == 0) return true;
        if (msg == WM_NCMOUSEMOVE) {
            // The hit code goes in the low word, which DefaultHandler's WM_SETCURSOR reads to pick
            // the shape. This is sent before the WM_NCMOUSEMOVE itself.
            bridge::Guarded([&] { FForm->Perform(WM_SETCURSOR, FForm->Handle(), MAKELPARAM(static_cast<int>(hit), WM_MOUSEMOVE)); });
            if (!bridge::IsLive(FForm)) return true;
        }
        TMessage m{msg, static_cast<WPARAM>(hit), where, 0};
        bridge::DeliverFromQt(FForm, m);
        return true;
    }

    TForm *FForm;
};

// The form starts hidden. The initial SetBounds runs the full placement path, so FClientInWindow
// is valid before the first show.
TForm::TForm(TComponent *owner) : TWinControl(owner), FCanvas(new TCanvas)
{
    FTopLevel = true;
    FVisible = false;
    FWindow = new FormWindow(this);
    FClient = new ControlSurface(this, FWindow);
    AttachWidget(FWindow);
    bridge::RegisterControl(this, FClient);
    SetColor(clBtnFace);
    Application->AddForm(this);
    SetBounds(0, 0, 320, 240);
}

TForm::~TForm()
{
    // The form leaves the application's list before its components and child controls are
    // destroyed. Controls are deleted from the last one down, so the indices stay valid.
    Destroying();
    Application->RemoveForm(this);
    // Everything on the form goes while the form is still whole.
    DestroyComponents();
    while (ControlCount() > 0) delete Controls(ControlCount() - 1);
    // The surfaces are made to forget the form, so nothing reaches it through them once it is
    // being torn down.
    if (FWindow) FWindow->Forget();
    static_cast<ControlSurface *>(FClient)->Forget();
    // OnDestroy runs after every child is gone but before the canvas is freed.
    if (OnDestroy) bridge::Guarded([this] { OnDestroy(this); });
    delete FCanvas;
}

TCanvas &TForm::Canvas()
{
    return *FCanvas;
}

void TForm::PaintRequested()
{
    bridge::PaintSurface(this, FClient, *FCanvas, true);
}

void TForm::DoCreate()
{
    if (OnCreate) OnCreate(this);
}

// --- window and client -----------------------------------------------------------------------------

QWidget *TForm::ClientWidget() const
{
    return FClient;
}

TRect TForm::ClientRect() const
{
    // The client rectangle always has origin 0,0; only its size comes from FClientInWindow.
    return Rect(0, 0, FClientInWindow.Width(), FClientInWindow.Height());
}

void TForm::SetClientWidth(int width)
{
    // The frame is the difference between window and client size. With Width 340 and ClientWidth
    // 320, SetClientWidth(400) sets Width 420.
    SetWidth(width + (Width() - ClientWidth()));
}

void TForm::SetClientHeight(int height)
{
    SetHeight(height + (Height() - ClientHeight()));
}

void TForm::SetFrameless(bool frameless)
{
    if (frameless == FFrameless) return;
    FFrameless = frameless;
    ApplyWindowFlags();
    FrameChanged();
}

void TForm::FrameChanged()
{
    const TRect r = BoundsRect();
    // Invalidating the cached bounds defeats SetBounds' no-change return, so WM_NCCALCSIZE runs
    // again with the new frame even though the rectangle is the same.
    FLeft = FTop = FWidth = FHeight = -1;
    SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

void TForm::ApplyGeometry()
{
    FPlacing = true;
    if (FWindow) {
        // Sizes go to Qt as at least 1 pixel each way. Fixed border styles also lock min and max
        // to that size, so the window manager cannot resize them.
        FWindow->setGeometry(FLeft, FTop, std::max(1, FWidth), std::max(1, FHeight));
        const bool fixed = FBorderStyle != bsSizeable && FBorderStyle != bsSizeToolWin;
        if (fixed)
            FWindow->setFixedSize(std::max(1, FWidth), std::max(1, FHeight));
        else {
            FWindow->setMinimumSize(0, 0);
            FWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    }
    PlaceClient();
    FPlacing = false;
}

void TForm::PlaceClient()
{
    // The menu bar fills the strip above the client, so its height is FClientInWindow.Top.
    if (FMenuBar) FMenuBar->setGeometry(0, 0, std::max(0, FWidth), FClientInWindow.Top);
    FClient->setGeometry(ToQRect(FClientInWindow));
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    FBorderStyle = style;
    ApplyWindowFlags();
    ApplyGeometry();
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    FBorderIcons = icons;
    ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle style)
{
    FFormStyle = style;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags()
{
    if (!FWindow) return;
    Qt::WindowFlags flags = Qt::Window;
    if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin) flags = Qt::Tool;
    if (FFrameless || FBorderStyle == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (FBorderIcons & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (FBorderIcons & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
        if (FBorderIcons & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (FFormStyle == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
    // setWindowFlags hides a visible widget, so a shown window is shown again. Unchanged flags
    // skip this to avoid a flicker.
    if (FWindow->windowFlags() == flags) return;
    const bool shown = FWindow->isVisible();
    FWindow->setWindowFlags(flags);
    if (shown) FWindow->show();
}

void TForm::SetIcon(const QImage &icon)
{
    if (FWindow) FWindow->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

void TForm::SetMenu(TMainMenu *menu)
{
    FMenu = menu;
    delete FMenuBar;
    FMenuBar = nullptr;
    if (menu) {
        // The bar is rebuilt for each menu. Its callback reruns FrameChanged so the client
        // rectangle follows the bar.
        FMenuBar = new PlainMenuBar(menu->Items()->EnsureSubMenu(), FWindow, [this] { FrameChanged(); });
        FMenuBar->show();
    }
    FrameChanged();  // the client area changes with the bar
}

void TForm::SetWindowState(TWindowState state)
{
    if (state == FWindowState) return;
    FWindowState = state;
    // While the form is hidden, the state is only stored; ShowWindowNow applies it on the next
    // show.
    if (!FWindow || !FVisible) return;
    switch (state) {
    case wsMinimized: FWindow->showMinimized(); break;
    case wsMaximized: FWindow->showMaximized(); break;
    case wsNormal: FWindow->showNormal(); break;
    }
}

// --- showing and closing -----------------------------------------------------------------------------

void TForm::FirstShowPlacement()
{
    // Placement by FPosition happens once, on the first show only.
    if (!FFirstShowPending) return;
    FFirstShowPending = false;
    TRect area;
    switch (FPosition) {
    case poScreenCenter: area = ScreenRect(); break;
    case poDesktopCenter: area = WorkAreaRect(); break;
    case poMainFormCenter:
    case poOwnerFormCenter:
        // Both main-form and owner-form centering use the main form. They fall back to the screen
        // when there is no main form, it is this form, or it is hidden.
        if (TForm *main = Application->MainForm(); main && main != this && main->Visible())
            area = main->BoundsRect();
        else
            area = ScreenRect();
        break;
    default: return;
    }
    // For an area at 0,0 of 1920x1080 and a 320x240 form, the form goes to 800,420.
    SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2, Width(), Height());
}

void TForm::SetVisible(bool visible)
{
    if (visible == FVisible) {
        // The form counts as visible but its window is not shown, so the window is shown again
        // without repeating OnShow.
        if (visible && FWindow && !FWindow->isVisible()) ShowWindowNow(true);
        return;
    }
    FVisible = visible;
    if (visible) {
        FirstShowPlacement();
        DoShow();
        // OnShow may destroy the form or hide it again; in either case the window is not shown.
        if (!bridge::IsLive(this) || !FVisible) return;
        ShowWindowNow(true);
    } else {
        DoHide();
        if (!bridge::IsLive(this)) return;
        ShowWindowNow(false);
    }
    Perform(CM_VISIBLECHANGED, visible ? 1 : 0);
}

void TForm::ShowWindowNow(bool visible)
{
    if (!FWindow) return;
    FPlacing = true;
    if (visible) {
        ApplyGeometry();
        // ApplyGeometry clears FPlacing on return, so it is raised again before the show calls.
        FPlacing = true;
        switch (FWindowState) {
        case wsMinimized: FWindow->showMinimized(); break;
        case wsMaximized: FWindow->showMaximized(); break;
        case wsNormal: FWindow->show(); break;
        }
        FWindow->raise();
    } else {
        FWindow->hide();
    }
    FPlacing = false;
    Perform(WM_SHOWWINDOW, visible ? 1 : 0, 0);
}

void TForm::DoShow()
{
    if (OnShow) OnShow(this);
}

void TForm::DoHide()
{
    if (OnHide) OnHide(this);
}

void TForm::DoClose(TCloseAction &action)
{
    if (OnClose) OnClose(this, action);
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::Close()
{
    // A modal form only sets ModalResult here; the modal loop then calls CloseModal.
    if (FModal) {
        ModalResult = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone || !bridge::IsLive(this)) return;
    // Closing the main form ends the application whatever action OnClose chose, unless it chose
    // caNone.
    if (Application->MainForm() == this)
        Application->Terminate();
    else if (action == caHide)
        Hide();
    else if (action == caMinimize)
        SetWindowState(wsMinimized);
    else
        Release();
}

void TForm::CloseModal()
{
    // A refusal from CloseQuery, or caNone, resets ModalResult to 0 so the modal loop keeps
    // running. caFree releases the form; other actions leave ModalResult set and the loop ends.
    TCloseAction action = caNone;
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    if (action == caNone)
        ModalResult = 0;
    else if (action == caFree)
        Release();
}

int TForm::ShowModal()
{
    // Throws when the form is already modal or visible.
    if (FModal || FVisible) throw Exception("Cannot make a visible window modal");
    FModal = true;
    ModalResult = 0;
    // Only the windows up now are held: one opened while this runs (from it) takes input.
    std::optional<modal::InputHold> hold;
    // The hold is taken before Show, so this form is not among the held windows.
    if (FWindow) hold.emplace(FWindow);
    Show();
    if (Application->ModalRunner) {
        // A ModalRunner replaces the built-in loop. When it returns with no result, that counts as
        // mrCancel.
        Application->ModalRunner(this);
        if (!bridge::IsLive(this)) return mrCancel;
        if (ModalResult == 0) ModalResult = mrCancel;  // as if the user closed the window
        CloseModal();
    } else {
        while (bridge::IsLive(this)) {
            // Deferred deletes are delivered explicitly, so objects released with deleteLater are
            // destroyed while this nested loop runs.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (!bridge::IsLive(this)) return mrCancel;
            if (Application->Terminated()) ModalResult = mrCancel;
            if (ModalResult != 0) {
                CloseModal();
                // CloseModal may have set ModalResult back to 0; the loop then keeps running.
                if (ModalResult != 0) break;
            }
        }
    }
    if (!bridge::IsLive(this)) return mrCancel;
    const int result = ModalResult;
    FModal = false;
    hold.reset();  // given back first, so the window activated next takes input
    Hide();
    return result;
}

void TForm::Release()
{
    Application->ReleaseForm(this);
}

bool TForm::Active() const
{
    return FActive;
}

void TForm::SetFocus()
{
    if (!FWindow) return;
    FWindow->activateWindow();
    FWindow->raise();
    // The form is told at once, without waiting for Qt's ActivationChange.
    Activated(true);
}

TWinControl *TForm::ActiveControl() const
{
    return bridge::IsLive(FActiveControl) ? FActiveControl : nullptr;
}

void TForm::SetActiveControl(TWinControl *control)
{
    FActiveControl = control;
}

void TForm::BringToFront()
{
    if (!FWindow) return;
    FWindow->raise();
    FWindow->activateWindow();
}

void TForm::Activated(bool active)
{
    // Repeated notifications are dropped, so the ActivationChange that follows SetFocus sends
    // nothing twice.
    if (active == FActive) return;
    FActive = active;
    Perform(WM_NCACTIVATE, active ? 1 : 0, 0);
    // WM_NCACTIVATE goes first; WM_ACTIVATE follows only if that handler left the form alive.
    if (bridge::IsLive(this)) Perform(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0);
}

void TForm::WindowMovedByUser(const TRect &windowRect)
{
    // Echoes of the form's own geometry are ignored here as well as by FPlacing.
    if (windowRect == BoundsRect()) return;
    SetBounds(windowRect.Left, windowRect.Top, windowRect.Width(), windowRect.Height());
}

void TForm::WindowStateChangedByUser(bool minimized)
{
    // State changes caused by the form's own show calls are ignored.
    if (FPlacing) return;
    if (minimized && FWindowState != wsMinimized) {
        // The window manager minimised it: the form hears the command it would have sent.
        FWindowState = wsMinimized;
        // The state is set first, so the resulting SetWindowState(wsMinimized) in DefaultHandler
        // returns at once; a main form instead goes to Application->Minimize.
        Perform(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    } else if (!minimized && FWindowState == wsMinimized) {
        // On restore, the window's actual maximized state decides between wsMaximized and
        // wsNormal.
        FWindowState = FWindow && FWindow->isMaximized() ? wsMaximized : wsNormal;
    }
}

void TForm::SetTextValue(const std::string &text)
{
    TWinControl::SetTextValue(text);
    if (FWindow) FWindow->setWindowTitle(QString::fromStdString(text));
}

// --- messages -----------------------------------------------------------------------------------------

void TForm::Dispatch(TMessage &m)
{
    switch (m.Msg) {
    case WM_ACTIVATE:
        if (m.WParam != WA_INACTIVE) {
            if (OnActivate) OnActivate(this);
        } else if (OnDeactivate) {
            OnDeactivate(this);
        }
        // OnActivate or OnDeactivate runs before the default handling, which is skipped if they
        // destroyed the form.
        if (bridge::IsLive(this)) DefaultHandler(m);
        return;
    case WM_CLOSE:
        Close();
        return;
    case WM_PAINT:
        // OnPaint runs only while the canvas has a surface, that is during a PaintSurface call.
        if (FCanvas->HasSurface() && OnPaint) OnPaint(this);
        return;
    default:
        TWinControl::Dispatch(m);
    }
}

void TForm::DefaultHandler(TMessage &m)
{
    switch (m.Msg) {
    case WM_NCCALCSIZE: {
        // Without a frame the whole rectangle is client, less the plain menu bar at its top.
        auto *p = reinterpret_cast<NCCALCSIZE_PARAMS *>(m.LParam);
        // SetBounds reads rgrc[0] back as the client rectangle in screen coordinates; only its top
        // edge moves, down by the bar's preferred height.
        if (p && FMenuBar && !FFrameless) p->rgrc[0].Top += FMenuBar->sizeHint().height();
        m.Result = 0;
        return;
    }
    case WM_NCHITTEST: {
        const TPoint p = ScreenToClient(Point(GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)));
        // By default everything outside the client answers HTCAPTION, so the whole frame drags the
        // window. Sizing edges appear only if a handler answers them.
        m.Result = PtInRect(ClientRect(), p) ? HTCLIENT : HTCAPTION;
        return;
    }
    case WM_NCLBUTTONDOWN:
        // The caption moves the window and the edges size it, in the layer's own loop.
        if (m.WParam == static_cast<WPARAM>(HTCAPTION) ||
            (m.WParam >= static_cast<WPARAM>(HTLEFT) && m.WParam <= static_cast<WPARAM>(HTBOTTOMRIGHT)))
            BeginSizeMove(static_cast<LRESULT>(m.WParam), Point(GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)));
        return;
    case WM_NCPAINT: {
        auto *canvas = reinterpret_cast<TCanvas *>(m.WParam);
        if (canvas) {
            canvas->Brush.Color = clBtnFace;
            canvas->Brush.Style = bsSolid;
            canvas->FillRect(Rect(0, 0, Width(), Height()));
        }
        return;
    }
    case WM_SYSCOMMAND:
        // The low four bits of the command are masked off before matching.
        switch (m.WParam & 0xFFF0) {
        case SC_CLOSE: Perform(WM_CLOSE); return;
        case SC_MINIMIZE:
            if (Application->MainForm() == this)
                Application->Minimize();
            else
                SetWindowState(wsMinimized);
            return;
        case SC_MAXIMIZE: SetWindowState(wsMaximized); return;
        case SC_RESTORE:
            if (Application->Minimized())
                Application->Restore();
            else
                SetWindowState(wsNormal);
            return;
        default: return;
        }
    case WM_SETCURSOR:
        // The sizing edges show the sizing shapes; the rest of the frame the arrow.
        if (FWindow) {
            switch (static_cast<LRESULT>(LOWORD(m.LParam))) {
            case HTLEFT:
            case HTRIGHT: FWindow->setCursor(Qt::SizeHorCursor); break;
            case HTTOP:
            case HTBOTTOM: FWindow->setCursor(Qt::SizeVerCursor); break;
            case HTTOPLEFT:
            case HTBOTTOMRIGHT: FWindow->setCursor(Qt::SizeFDiagCursor); break;
            case HTTOPRIGHT:
            case HTBOTTOMLEFT: FWindow->setCursor(Qt::SizeBDiagCursor); break;
            default: FWindow->setCursor(Qt::ArrowCursor); break;
            }
        }
        // A nonzero result marks the cursor as set.
        m.Result = 1;
        return;
    case WM_GETMINMAXINFO:
    // Both messages are accepted as they come: the limits SetBounds filled in stay, and showing
    // needs no default action.
    case WM_SHOWWINDOW:
        return;
    default:
        TWinControl::DefaultHandler(m);
    }
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    // An unchanged rectangle does nothing; FrameChanged clears the cache to force a pass.
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    WINDOWPOS pos = PosChanging(left, top, width, height);
    if (!(pos.flags & SWP_NOSIZE)) {
        const TRect work = WorkAreaRect();
        MINMAXINFO mmi;
        mmi.ptMaxSize = {work.Width(), work.Height()};
        mmi.ptMaxPosition = {work.Left, work.Top};
        mmi.ptMinTrackSize = {0, 0};
        mmi.ptMaxTrackSize = {32767, 32767};
        Perform(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
        // The maximum is lifted to at least the minimum, because std::clamp needs low <= high. A
        // minimum of 200 with a maximum of 100 gives exactly 200.
        pos.cx = std::clamp(pos.cx, mmi.ptMinTrackSize.X, std::max(mmi.ptMinTrackSize.X, mmi.ptMaxTrackSize.X));
        pos.cy = std::clamp(pos.cy, mmi.ptMinTrackSize.Y, std::max(mmi.ptMinTrackSize.Y, mmi.ptMaxTrackSize.Y));
    }
    const PosChange change = TakePos(pos);
    NCCALCSIZE_PARAMS nc;
    // The rectangle is built from FLeft to FHeight as they stand after TakePos, that is the new
    // window rectangle in screen coordinates.
    nc.rgrc[0] = Bounds(FLeft, FTop, FWidth, FHeight);
    nc.lppos = &pos;
    Perform(WM_NCCALCSIZE, 1, reinterpret_cast<LPARAM>(&nc));
    TRect client = nc.rgrc[0];
    // The client is converted to window coordinates, and a negative width or height collapses to
    // zero.
    OffsetRect(client, -FLeft, -FTop);
    client.Right = std::max(client.Right, client.Left);
    client.Bottom = std::max(client.Bottom, client.Top);
    FClientInWindow = client;
    ApplyGeometry();
    NotifyMovedSized(change);
}

TPoint TForm::ClientOrigin() const
{
    return {FLeft + FClientInWindow.Left, FTop + FClientInWindow.Top};
}

// --- moving and sizing ------------------------------------------------------------------------------------

void TForm::BeginSizeMove(LRESULT hit, const TPoint &cursor)
{
    // The start cursor and rectangle are kept because each track step works from them, not from
    // the last step.
    FSizeMove = {true, hit, cursor, BoundsRect()};
    Perform(WM_ENTERSIZEMOVE);
    // Grabbing the mouse keeps moves arriving after the cursor leaves the window.
    if (FWindow && bridge::IsLive(this)) FWindow->grabMouse();
}

void TForm::TrackSizeMove(const TPoint &cursor)
{
    // For example, starting at cursor 100,100 with rectangle 10,10,330,250, a caption drag to
    // 130,90 gives 40,0,360,240.
    const int dx = cursor.X - FSizeMove.Start.X, dy = cursor.Y - FSizeMove.Start.Y;
    TRect r = FSizeMove.StartRect;
    if (FSizeMove.Hit == HTCAPTION) {
        OffsetRect(r, dx, dy);
        Perform(WM_MOVING, 0, reinterpret_cast<LPARAM>(&r));
    } else {
        WPARAM edge = 0;
        switch (FSizeMove.Hit) {
        case HTLEFT: r.Left += dx; edge = WMSZ_LEFT; break;
        case HTRIGHT: r.Right += dx; edge = WMSZ_RIGHT; break;
        case HTTOP: r.Top += dy; edge = WMSZ_TOP; break;
        case HTBOTTOM: r.Bottom += dy; edge = WMSZ_BOTTOM; break;
        case HTTOPLEFT: r.Left += dx; r.Top += dy; edge = WMSZ_TOPLEFT; break;
        case HTTOPRIGHT: r.Right += dx; r.Top += dy; edge = WMSZ_TOPRIGHT; break;
        case HTBOTTOMLEFT: r.Left += dx; r.Bottom += dy; edge = WMSZ_BOTTOMLEFT; break;
        case HTBOTTOMRIGHT: r.Right += dx; r.Bottom += dy; edge = WMSZ_BOTTOMRIGHT; break;
        default: break;
        }
        // A WM_SIZING handler may change r before it is applied.
        Perform(WM_SIZING, edge, reinterpret_cast<LPARAM>(&r));
    }
    if (!bridge::IsLive(this)) return;
    SetBounds(r.Left, r.Top, r.Width(), r.Height());
    // A limited size keeps the edge opposite the one dragged where it was.
    const bool left = FSizeMove.Hit == HTLEFT || FSizeMove.Hit == HTTOPLEFT || FSizeMove.Hit == HTBOTTOMLEFT;
    const bool top = FSizeMove.Hit == HTTOP || FSizeMove.Hit == HTTOPLEFT || FSizeMove.Hit == HTTOPRIGHT;
    // For example, dragging the left edge of 10..330 to 60 asks for width 270. If SetBounds holds
    // the width at 300, left becomes 330 - 300 = 30.
    if ((left && Width() != r.Width()) || (top && Height() != r.Height()))
        SetBounds(left ? r.Right - Width() : Left(), top ? r.Bottom - Height() : Top(), Width(), Height());
}

void TForm::EndSizeMove()
{
    if (!FSizeMove.Active) return;
    FSizeMove.Active = false;
    if (FWindow) FWindow->releaseMouse();
    // WM_EXITSIZEMOVE is sent only once, because Active is cleared first.
    Perform(WM_EXITSIZEMOVE);
}
