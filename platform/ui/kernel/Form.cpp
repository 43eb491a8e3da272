#include "platform/ui/kernel/Form.h"

#include "platform/core/SysUtils.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/ControlBridge_p.h"
#include "platform/ui/kernel/FormWindow_p.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/MDIClient.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/kernel/ModalHold_p.h"
#include "platform/ui/menus/PlainMenuBar_p.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/kernel/SelfPaint_p.h"
#include "platform/ui/kernel/SizeMoveLoop_p.h"
#include "platform/ui/kernel/WindowManager_p.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QWindow>
#include <QMenuBar>

#include <algorithm>
#include <optional>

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
    Destroying();
    // The window's last message, sent while the form still holds its components and its place among
    // the MDI children, so a frame can stop its timers and tell the MDI form a maximised child goes.
    bridge::Guarded([this] { Perform(WM_DESTROY, 0, 0); });
    LeaveMDIForm();
    // The children's windows live in the client window, which goes with this form: they leave first.
    FActiveMDIChild = nullptr;
    while (TForm *child = MDIChildren(0)) child->LeaveMDIForm();
    Application->RemoveForm(this);
    // Everything on the form goes while the form is still whole.
    DestroyComponents();
    while (ControlCount() > 0) delete Controls(ControlCount() - 1);
    if (FSizeMoveLoop) FSizeMoveLoop->End(false);
    if (FWindow) FWindow->Forget();
    static_cast<ControlSurface *>(FClient)->Forget();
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
    return Rect(0, 0, FClientInWindow.Width(), FClientInWindow.Height());
}

void TForm::SetClientWidth(int width)
{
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
    FLeft = FTop = FWidth = FHeight = -1;
    SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

void TForm::ApplyGeometry()
{
    FPlacing = true;
    if (FWindow) {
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
    if (FMenuBar) FMenuBar->setGeometry(ToQRect(FMenuBarRect));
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
    if (FFormStyle == fsMDIChild && style != fsMDIChild) LeaveMDIForm();
    FFormStyle = style;
    if (style == fsMDIChild) EnterMDIForm();
    if (style == fsMDIForm && !FMDIClient) FMDIClient = new TMDIClient(this);
    ApplyWindowFlags();
}

void TForm::CreateParams(TCreateParams &params)
{
    params.Style = WS_CLIPSIBLINGS;
    switch (FBorderStyle) {
    case bsNone: params.Style |= WS_POPUP; break;
    case bsSizeable:
    case bsSizeToolWin: params.Style |= WS_CAPTION | WS_THICKFRAME; break;
    default: params.Style |= WS_CAPTION; break;
    }
    if (FBorderStyle != bsNone) {
        if (FBorderIcons & biSystemMenu) params.Style |= WS_SYSMENU;
        if (FBorderIcons & biMinimize) params.Style |= WS_MINIMIZEBOX;
        if (FBorderIcons & biMaximize) params.Style |= WS_MAXIMIZEBOX;
    }
    if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin) params.ExStyle |= WS_EX_TOOLWINDOW;
    if (FFormStyle == fsStayOnTop) params.ExStyle |= WS_EX_TOPMOST;
    if (FMDIForm) params.Style |= WS_CHILD;  // inside the MDI form's client window
    if (FFrameless) params.Style &= ~WS_CAPTION;  // the layer draws the frame
}

void TForm::ApplyWindowFlags()
{
    if (FWindow) ApplyCreateParams();
}

void TForm::SetTopMost(bool topMost)
{
    if (topMost != (FFormStyle == fsStayOnTop)) SetFormStyle(topMost ? fsStayOnTop : fsNormal);
}

void TForm::SetIcon(const QImage &icon)
{
    if (FWindow) FWindow->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

void TForm::DrawSmallIcon(TCanvas &canvas, int x, int y) const
{
    const int w = GetSystemMetrics(SM_CXSMICON), h = GetSystemMetrics(SM_CYSMICON);
    // A window without an icon of its own answers the program's.
    QIcon icon = FWindow ? FWindow->windowIcon() : QApplication::windowIcon();
    if (icon.isNull()) icon = QIcon::fromTheme("application-x-executable");
    if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    const QImage image = icon.pixmap(QSize(w, h), 1.0).toImage().scaled(w, h);
    canvas.DrawImage(Bounds(x, y, w, h), image, Rect(0, 0, w, h));
}

void TForm::SetMenu(TMainMenu *menu)
{
    FMenu = menu;
    delete FMenuBar;
    FMenuBar = nullptr;
    if (menu) {
        FMenuBar = new PlainMenuBar(menu->Items()->EnsureSubMenu(), FWindow, [this] { FrameChanged(); });
        FMenuBar->show();
    }
    FrameChanged();  // the client area changes with the bar
}

void TForm::SetWindowState(TWindowState state)
{
    if (state == FWindowState) return;
    const TWindowState old = FWindowState;
    FWindowState = state;
    if (!FWindow) return;
    if (!FVisible) {
        // Restored while hidden: it takes its normal bounds now, so that whatever places it before
        // it shows works from those and not from the maximised ones.
        if (old == wsMaximized && state == wsNormal) LeaveMaximizedHidden();
        return;
    }
    switch (state) {
    case wsMinimized: FWindow->showMinimized(); break;
    case wsMaximized: FWindow->showMaximized(); break;
    case wsNormal: FWindow->showNormal(); break;
    }
}

void TForm::LeaveMaximizedHidden()
{
    FPlacing = true;
    FWindow->setWindowState(FWindow->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    FPlacing = false;
    if (IsRectEmpty(FNormalBounds)) return;
    if (FNormalBounds == BoundsRect())
        ApplyGeometry();
    else
        SetBounds(FNormalBounds.Left, FNormalBounds.Top, FNormalBounds.Width(), FNormalBounds.Height());
}

bool TForm::MaximizedByWindowSystem() const
{
    constexpr Qt::WindowStates zoomed = Qt::WindowMaximized | Qt::WindowFullScreen;
    // The native window hears of a state change before the widget, and before the new geometry.
    if (const QWindow *native = FWindow ? FWindow->windowHandle() : nullptr) return native->windowStates() & zoomed;
    return FWindow && (FWindow->windowState() & zoomed);
}

// --- showing and closing -----------------------------------------------------------------------------

void TForm::FirstShowPlacement()
{
    if (!FFirstShowPending) return;
    FFirstShowPending = false;
    TRect area;
    switch (FPosition) {
    case poScreenCenter: area = ScreenRect(); break;
    case poDesktopCenter: area = WorkAreaRect(); break;
    case poMainFormCenter:
    case poOwnerFormCenter:
        if (TForm *main = Application->MainForm(); main && main != this && main->Visible())
            area = main->BoundsRect();
        else
            area = ScreenRect();
        break;
    default: return;
    }
    SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2, Width(), Height());
}

void TForm::SetVisible(bool visible)
{
    if (visible == FVisible) {
        if (visible && FWindow && !FWindow->isVisible()) ShowWindowNow(true);
        return;
    }
    FVisible = visible;
    if (visible) {
        FirstShowPlacement();
        DoShow();
        if (!bridge::IsLive(this) || !FVisible) return;
        ShowWindowNow(true);
    } else {
        // A window going out of sight can take no more input: what it holds ends now.
        Perform(WM_CANCELMODE);
        if (!bridge::IsLive(this)) return;
        DoHide();
        if (!bridge::IsLive(this)) return;
        ShowWindowNow(false);
    }
    Perform(CM_VISIBLECHANGED, visible ? 1 : 0);
}

namespace {

// Qt takes the activation from a window being hidden, while the window system may still keep it
// as its focus window (the offscreen platform always does; X11 until its focus-out arrives). Shown
// again, that window hears no activation from the system, which sees no change, and would stay
// inactive while it has the keyboard: it takes the activation up as Qt does on a focus change.
void TakeUpHeldFocus(QWidget *window)
{
    if (!window->isVisible() || window->isMinimized()) return;
    if (QGuiApplication::focusWindow() == window->windowHandle() && QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
}

}  // namespace

void TForm::ShowWindowNow(bool visible)
{
    if (!FWindow) return;
    FPlacing = true;
    if (visible) {
        ApplyGeometry();
        FPlacing = true;
        switch (FWindowState) {
        case wsMinimized: FWindow->showMinimized(); break;
        case wsMaximized: FWindow->showMaximized(); break;
        case wsNormal:
            FWindow->show();
            // A window the window manager left iconic while it was hidden comes back open: shown
            // first, then restored, the order in which every window manager de-iconifies it.
            if (FWindow->windowState() & Qt::WindowMinimized)
                FWindow->setWindowState(FWindow->windowState() & ~Qt::WindowMinimized);
            break;
        }
        FWindow->raise();
    } else {
        FWindow->hide();
    }
    FPlacing = false;
    if (FMDIForm) MDIChildShown(visible);
    if (!bridge::IsLive(this)) return;
    Perform(WM_SHOWWINDOW, visible ? 1 : 0, 0);
    if (visible && bridge::IsLive(this)) TakeUpHeldFocus(FWindow);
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
    if (FModal) {
        ModalResult = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone || !bridge::IsLive(this)) return;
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
    if (FModal || FVisible) throw Exception("Cannot make a visible window modal");
    FModal = true;
    ModalResult = 0;
    // Only the windows up now are held: one opened while this runs (from it) takes input.
    modal::CancelModes();
    if (!bridge::IsLive(this)) return mrCancel;
    std::optional<modal::InputHold> hold;
    if (FWindow) hold.emplace(FWindow);
    Show();
    if (Application->ModalRunner) {
        Application->ModalRunner(this);
        if (!bridge::IsLive(this)) return mrCancel;
        if (ModalResult == 0) ModalResult = mrCancel;  // as if the user closed the window
        CloseModal();
    } else {
        while (bridge::IsLive(this)) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (!bridge::IsLive(this)) return mrCancel;
            if (Application->Terminated()) ModalResult = mrCancel;
            if (ModalResult != 0) {
                CloseModal();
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
    if (FMDIForm) {
        // An MDI child becomes the active one and its form the active window now, not when the
        // window system reports it: that later report is then no news that closes a menu.
        FMDIForm->MDIActivate(this);
        FMDIForm->SetFocus();
        return;
    }
    FWindow->activateWindow();
    FWindow->raise();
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

void TForm::SetFocusedControl(TWinControl *control)
{
    FActiveControl = control;
    if (control == FFocusedControl && bridge::IsLive(control)) return;
    FFocusedControl = control;
    Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(control));
}

bool TForm::IsShortCut(TWMKey &msg)
{
    bool handled = false;
    if (OnShortCut) OnShortCut(msg, handled);
    return handled || MDISystemKey(msg);
}

TForm *GetParentForm(const TControl *control)
{
    for (const TControl *c = control; c; c = c->Parent())
        if (auto *form = dynamic_cast<const TForm *>(c)) return const_cast<TForm *>(form);
    return nullptr;
}

void TForm::BringToFront()
{
    if (!FWindow) return;
    // A shown window on another desktop is asked onto the one in use. Never by mapping it afresh:
    // a window just shown is not on screen yet either, and a second map on the heels of the first
    // let the activation request fall between the two, so the window came back inactive.
    if (FWindow->isVisible()) MoveToCurrentDesktop(FWindow);
    FWindow->raise();
    FWindow->activateWindow();
}

void TForm::Activated(bool active)
{
    if (FMDIForm) active = active && FMDIForm->FActiveMDIChild == this;  // only the active child
    if (active == FActive) return;
    FActive = active;
    // Another window takes the input: a capture or a mode of this one ends.
    if (!active) {
        TControl *pressed = bridge::PressedControl();
        if (pressed && !GetCapture() && ContainsControl(pressed)) pressed->Perform(WM_CANCELMODE);
        if (bridge::IsLive(this)) Perform(WM_CANCELMODE);
    }
    if (!bridge::IsLive(this)) return;
    Perform(WM_NCACTIVATE, active ? 1 : 0, 0);
    if (bridge::IsLive(this)) Perform(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0);
    // The active MDI child is drawn active only while its form is.
    if (bridge::IsLive(this) && FActiveMDIChild) FActiveMDIChild->Activated(active);
}

void TForm::WindowMovedByUser(const TRect &windowRect)
{
    if (windowRect == BoundsRect()) return;
    SetBounds(windowRect.Left, windowRect.Top, windowRect.Width(), windowRect.Height());
}

void TForm::WindowStateChangedByUser(bool minimized, bool maximized)
{
    if (FPlacing) return;
    if (minimized && FWindowState != wsMinimized) {
        // The window manager minimised it: the form hears the command it would have sent.
        const TWindowState before = FWindowState;
        FWindowState = wsMinimized;
        Perform(WM_SYSCOMMAND, SC_MINIMIZE, 0);
        // The command hid the window instead (the application minimised, or to the tray): the
        // next show brings it back as it was before, not iconic.
        if (bridge::IsLive(this) && FWindow && !FWindow->isVisible())
            FWindowState = before;
    } else if (!minimized && FWindowState == wsMinimized) {
        FWindowState = maximized ? wsMaximized : wsNormal;
        Perform(WM_SYSCOMMAND, SC_RESTORE, 0);  // restored from the task bar
    } else if (!minimized) {
        FWindowState = maximized ? wsMaximized : wsNormal;  // from the window manager's own frame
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
        if (bridge::IsLive(this)) DefaultHandler(m);
        return;
    case WM_CLOSE:
        Close();
        return;
    case CM_DIALOGKEY:
        if (DialogKey(m)) return;
        TWinControl::Dispatch(m);
        return;
    case WM_PAINT:
        if (FCanvas->HasSurface() && OnPaint) OnPaint(this);
        return;
    default:
        TWinControl::Dispatch(m);
    }
}

// The layer moves the focus itself, so Qt never learns the move came from the keyboard and its
// style would draw no focus frame on buttons and check boxes; keyboard navigation shows it from now
// on, as the keyboard cues do on the platform the program comes from.
void TForm::ShowFocusCues()
{
    QWidget *window = Widget() ? Widget()->window() : nullptr;
    if (!window || window->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    // A Tab that finds no other control leaves the focus where it was, unpainted: show it there too.
    if (QWidget *focused = QApplication::focusWidget()) focused->update();
}

bool TForm::DialogKey(TMessage &m)
{
    const TShiftState shift = KeyboardShiftState();
    if (shift & ssAlt) return false;
    switch (static_cast<int>(m.WParam)) {
    case VK_TAB:
        if ((shift & ssCtrl) && !(ActiveControl() && (ActiveControl()->Perform(WM_GETDLGCODE) & DLGC_WANTTAB))) return false;
        ShowFocusCues();
        SelectNext(ActiveControl(), !(shift & ssShift), true);
        m.Result = 1;
        return true;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        if (TWinControl *active = ActiveControl(); active && active->Parent()) {
            ShowFocusCues();
            active->Parent()->SelectNext(active, m.WParam == VK_RIGHT || m.WParam == VK_DOWN, false);
            m.Result = 1;
        }
        return true;
    default:
        return false;
    }
}

void TForm::DefaultHandler(TMessage &m)
{
    switch (m.Msg) {
    case WM_NCCALCSIZE: {
        // Without a frame the whole rectangle is client, less the plain menu bar at its top.
        auto *p = reinterpret_cast<NCCALCSIZE_PARAMS *>(m.LParam);
        if (p && FMenuBar && !FFrameless) p->rgrc[0].Top += FMenuBar->sizeHint().height();
        m.Result = 0;
        return;
    }
    case WM_NCHITTEST: {
        const TPoint p = ScreenToClient(Point(GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)));
        m.Result = PtInRect(ClientRect(), p) ? HTCLIENT : HTCAPTION;
        return;
    }
    case WM_NCLBUTTONDOWN:
        // The caption moves the window and the edges size it, through the commands the system
        // menu gives too; the move runs to its end before this returns.
        if (m.WParam == static_cast<WPARAM>(HTCAPTION))
            Perform(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, m.LParam);
        else if (const WPARAM edge = SizingEdgeOfHit(static_cast<LRESULT>(m.WParam)))
            Perform(WM_SYSCOMMAND, SC_SIZE | edge, m.LParam);
        return;
    case WM_CAPTURECHANGED:
        if (FSizeMoveLoop) FSizeMoveLoop->End(false);  // the capture went elsewhere: the move ends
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
        switch (m.WParam & 0xFFF0) {
        case SC_CLOSE: Perform(WM_CLOSE); return;
        case SC_MINIMIZE:
            if (Application->MainForm() == this)
                Application->Minimize();
            else
                SetWindowState(wsMinimized);
            return;
        case SC_MAXIMIZE: SetWindowState(wsMaximized); return;
        case SC_MOVE:
        case SC_SIZE: RunSizeMove(m.WParam, m.LParam); return;
        case SC_RESTORE:
            if (Application->Minimized())
                Application->Restore();
            else
                SetWindowState(wsNormal);
            return;
        case SC_KEYMENU:
            // An MDI child has no menu line of its own: the MDI form's serves it.
            if (FMDIForm) FMDIForm->Perform(WM_SYSCOMMAND, m.WParam, m.LParam);
            return;
        default: return;
        }
    case WM_SETCURSOR:
        // The sizing edges show the sizing shapes; the rest of the frame the arrow.
        if (FWindow) FWindow->setCursor(CursorOfHit(static_cast<LRESULT>(LOWORD(m.LParam))));
        m.Result = 1;
        return;
    case WM_GETMINMAXINFO:
    case WM_SHOWWINDOW:
        return;
    case WM_CANCELMODE:
        // Whatever on the form holds the capture lets it go.
        if (TWinControl *holder = FindControl(GetCapture()); holder && (holder == this || ContainsControl(holder)))
            ReleaseCapture();
        // So does a control held by a press with no capture of its own (the pointer's implicit grab).
        if (TControl *pressed = bridge::PressedControl(); pressed && ContainsControl(pressed))
            pressed->Perform(WM_CANCELMODE);
        bridge::StopHeldScrollBars(FWindow);
        return;
    default:
        TWinControl::DefaultHandler(m);
    }
}

void TForm::RunSizeMove(WPARAM command, LPARAM where)
{
    if (FSizeMoveLoop) return;
    // SC_MOVE | HTCAPTION and SC_SIZE | WMSZ_* come from a press at `where`; the plain commands
    // from the keyboard, which moves from the cursor's place.
    const WPARAM detail = command & 0xF;
    const bool keyboard = detail == 0;
    LRESULT hit = HTCAPTION;
    if ((command & 0xFFF0) == SC_SIZE) hit = keyboard ? 0 : static_cast<LRESULT>(detail) - WMSZ_LEFT + HTLEFT;
    const TPoint start = keyboard ? CursorPos() : Point(GET_X_LPARAM(where), GET_Y_LPARAM(where));
    SizeMoveLoop loop(*this, hit, start, keyboard);
    loop.Run();
}

void TForm::SetBounds(int left, int top, int width, int height)
{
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
        pos.cx = std::clamp(pos.cx, mmi.ptMinTrackSize.X, std::max(mmi.ptMinTrackSize.X, mmi.ptMaxTrackSize.X));
        pos.cy = std::clamp(pos.cy, mmi.ptMinTrackSize.Y, std::max(mmi.ptMinTrackSize.Y, mmi.ptMaxTrackSize.Y));
        Constraints().Constrain(pos.cx, pos.cy);
    }
    const PosChange change = TakePos(pos);
    NCCALCSIZE_PARAMS nc;
    nc.rgrc[0] = Bounds(FLeft, FTop, FWidth, FHeight);
    nc.lppos = &pos;
    Perform(WM_NCCALCSIZE, 1, reinterpret_cast<LPARAM>(&nc));
    TRect client = nc.rgrc[0];
    OffsetRect(client, -FLeft, -FTop);
    client.Right = std::max(client.Right, client.Left);
    client.Bottom = std::max(client.Bottom, client.Top);
    // The plain menu bar stands at the top of what the non-client area leaves: under a
    // self-drawn caption on a frameless window, over the whole width otherwise.
    if (FMenuBar && FFrameless) {
        const int barHeight = std::min(FMenuBar->sizeHint().height(), client.Height());
        FMenuBarRect = Rect(client.Left, client.Top, client.Right, client.Top + barHeight);
        client.Top += barHeight;
    } else {
        FMenuBarRect = Rect(0, 0, std::max(0, FWidth), client.Top);
    }
    FClientInWindow = client;
    ApplyGeometry();
    if (FWindowState == wsNormal && !MaximizedByWindowSystem()) FNormalBounds = BoundsRect();
    NotifyMovedSized(change);
}

TPoint TForm::ClientOrigin() const
{
    TPoint origin{FLeft + FClientInWindow.Left, FTop + FClientInWindow.Top};
    if (FMDIForm && FMDIForm->FMDIClient) {  // placed within the MDI client window
        const TPoint client = FMDIForm->FMDIClient->ClientOrigin();
        origin.X += client.X;
        origin.Y += client.Y;
    }
    return origin;
}
