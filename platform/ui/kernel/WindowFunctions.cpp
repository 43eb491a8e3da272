/*
 * Win32-style window functions carried out on the program's own controls: most take an HWND, look
 * up its TWinControl with FindControl and act on its bounds, visibility, window parameters, widget
 * or message handling, giving false or 0 for a handle with no live control. A few handles are
 * answered without a control: the application's handle in ShowWindow and SetForegroundWindow, and
 * a fixed task-bar handle in FindWindow, GetWindowRect and IsWindow. Shared state is a map of Qt
 * timers keyed by window and id, and the window holding the mouse capture. SendMessage runs a
 * message at once through Perform; PostMessage queues it on the Qt event loop and looks the window
 * up again when it is delivered.
 */
#include "platform/ui/kernel/WindowFunctions.h"

#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/ControlBridge_p.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/FormTransparency.h"
#include "platform/ui/desktop/Screen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <map>

namespace {

// Only FindWindow hands this out; GetWindowRect answers it with TaskBarRect and IsWindow counts it
// as a window, while the other functions look it up through FindControl like any handle.
constexpr HWND kTaskBarHandle = 0x10002;  // stands for the task bar ("Shell_TrayWnd")

// One QTimer per (window, id) pair, so a second SetTimer with the same pair restarts the existing
// timer instead of adding one; built on first use.
std::map<std::pair<HWND, UINT>, QTimer *> &Timers()
{
    static std::map<std::pair<HWND, UINT>, QTimer *> timers;
    return timers;
}

// The nearest TWinControl from c upward through its parents, c itself included; nullptr for a null
// c or when none is windowed.
TWinControl *WindowedAncestor(TControl *c)
{
    for (; c; c = c->Parent())
        if (auto *w = dynamic_cast<TWinControl *>(c)) return w;
    return nullptr;
}

// The window SetCapture gave the mouse to; 0 when none did.
HWND &CaptureHolder()
{
    static HWND holder = 0;
    return holder;
}

// The handle of the windowed control the bridge maps the widget to, or of its nearest windowed
// ancestor; 0 for a null widget or one with no control.
HWND HandleOf(QWidget *widget)
{
    TWinControl *w = WindowedAncestor(widget ? bridge::ControlOfWidget(widget) : nullptr);
    return w ? w->Handle() : 0;
}

}  // namespace

// Steps run in this order: top-most change, frame recreation, new bounds, then showing or hiding.
// SWP_NOMOVE and SWP_NOSIZE keep the current values, so with SWP_NOMOVE and x = 50 Left stays as
// it is while the size still changes.
bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    TWinControl *c = FindControl(window);
    if (!c) return false;
    // Any other insertAfter handle leaves the stacking untouched; only the top-most state is acted
    // on.
    if (!(flags & SWP_NOZORDER) && (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST))
        c->SetTopMost(insertAfter == HWND_TOPMOST);
    if (flags & SWP_FRAMECHANGED) c->RecreateWnd();
    const int left = (flags & SWP_NOMOVE) ? c->Left() : x;
    const int top = (flags & SWP_NOMOVE) ? c->Top() : y;
    const int width = (flags & SWP_NOSIZE) ? c->Width() : cx;
    const int height = (flags & SWP_NOSIZE) ? c->Height() : cy;
    c->SetBounds(left, top, width, height);
    if (QWidget *w = c->Widget(); w && (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))) {
        // Shown without activating when asked; a pop-up never activates anyway.
        const bool quiet = w->testAttribute(Qt::WA_ShowWithoutActivating);
        if (flags & SWP_NOACTIVATE) w->setAttribute(Qt::WA_ShowWithoutActivating, true);
        // With both SWP_SHOWWINDOW and SWP_HIDEWINDOW set, hiding wins.
        c->SetVisible(!(flags & SWP_HIDEWINDOW));
        if (!w->isWindow() || c->Visible() != w->isVisible()) w->setVisible(c->Visible());
        // Raised only when showing and when the z-order may change.
        if ((flags & SWP_SHOWWINDOW) && !(flags & SWP_NOZORDER)) w->raise();
        w->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    }
    return true;
}

// Returns whether the control was visible before the call, not whether the command succeeded.
bool ShowWindow(HWND window, int command)
{
    if (window == Application->Handle()) {
        switch (command) {
        // Both minimize commands minimize the application; every other command except SW_HIDE
        // restores it.
        case SW_HIDE: break;  // the application window has no face of its own
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED: Application->Minimize(); break;
        default: Application->Restore(); break;
        }
        return true;
    }
    TWinControl *c = FindControl(window);
    if (!c) return false;
    const bool wasVisible = c->Visible();
    auto *form = dynamic_cast<TForm *>(c);
    // A form gets its window state before it is shown; any other control is simply shown for every
    // command but SW_HIDE.
    switch (command) {
    case SW_HIDE: c->Hide(); break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
        if (form) form->SetWindowState(wsMinimized);
        c->Show();
        break;
    case SW_MAXIMIZE:
        if (form) form->SetWindowState(wsMaximized);
        c->Show();
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        if (form) form->SetWindowState(wsNormal);
        c->Show();
        break;
    default: c->Show(); break;
    }
    return wasVisible;
}

bool GetWindowRect(HWND window, TRect &rect)
{
    if (window == kTaskBarHandle) {
        rect = TaskBarRect();
        return true;
    }
    TWinControl *c = FindControl(window);
    if (!c) return false;
    // The outer rectangle's corner is the client origin less the client's offset in the window:
    // origin (110,130) with the client at (8,30) gives a top-left of (102,100).
    if (auto *form = dynamic_cast<TForm *>(c)) {
        // An MDI child's bounds are in its MDI client window; its client origin knows where that is.
        const TPoint origin = form->ClientOrigin();
        const TRect inWindow = form->ClientRectInWindow();
        rect = Bounds(origin.X - inWindow.Left, origin.Y - inWindow.Top, form->Width(), form->Height());
    } else if (!c->Parent()) {
        rect = c->BoundsRect();
    } else {
        const TPoint o = c->Parent()->ClientOrigin();
        rect = Bounds(o.X + c->Left(), o.Y + c->Top(), c->Width(), c->Height());
    }
    return true;
}

bool GetClientRect(HWND window, TRect &rect)
{
    TWinControl *c = FindControl(window);
    if (!c) return false;
    rect = c->ClientRect();
    return true;
}

bool ScreenToClient(HWND window, TPoint &point)
{
    TWinControl *c = FindControl(window);
    if (!c) return false;
    point = c->ScreenToClient(point);
    return true;
}

bool ClientToScreen(HWND window, TPoint &point)
{
    TWinControl *c = FindControl(window);
    if (!c) return false;
    point = c->ClientToScreen(point);
    return true;
}

// A null region clears the shape. Returns 0 when the control has no widget, 1 otherwise.
int SetWindowRgn(HWND window, HRGN region, bool redraw)
{
    TWinControl *c = FindControl(window);
    QWidget *w = c ? c->Widget() : nullptr;
    if (!w) return 0;
    SetWindowShape(w, region ? &region->Region : nullptr);  // within it, a transparent colour cuts further
    if (redraw) w->update();
    return 1;
}

// The erase flag is ignored; a null rect invalidates the whole client widget.
bool InvalidateRect(HWND window, const TRect *rect, bool)
{
    TWinControl *c = FindControl(window);
    if (!c) return false;
    QWidget *w = c->ClientWidget();
    if (!w) return false;
    if (rect)
        w->update(ToQRect(*rect));
    else
        w->update();
    return true;
}

bool RedrawWindow(HWND window, const TRect *rect, HRGN region, UINT flags)
{
    TWinControl *c = FindControl(window);
    if (!c) return false;
    // The part to redraw is in client coordinates; the frame's share of it lies outside the client.
    auto *form = dynamic_cast<TForm *>(c);
    // A rect wins over a region. Either is moved from client to window coordinates: rect
    // (0,0,10,10) with the client at (8,30) becomes (8,30,18,40); with neither, the whole window
    // is redrawn.
    if ((flags & RDW_FRAME) && form && form->Frameless() && form->Widget()) {
        QWidget *w = form->Widget();
        QRegion part = rect ? QRegion(ToQRect(*rect)) : region ? region->Region : QRegion();
        if (rect || region)
            part.translate(form->ClientRectInWindow().Left, form->ClientRectInWindow().Top);
        else
            part = w->rect();
        if (flags & RDW_UPDATENOW)
            w->repaint(part);  // at once, through the window's own paint (WM_NCPAINT)
        else
            w->update(part);
    } else if ((flags & RDW_FRAME) && c->Widget()) {
        c->Widget()->update();
    }
    QWidget *client = c->ClientWidget();
    // Without RDW_UPDATENOW the painting is deferred through InvalidateRect; with it, the client
    // repaints now.
    if ((flags & (RDW_INVALIDATE | RDW_ERASE)) && client) {
        // At once, only the part asked for: a caption button's redraw repaints no client area.
        if (!(flags & RDW_UPDATENOW))
            InvalidateRect(window, rect, true);
        else if (rect)
            client->repaint(ToQRect(*rect));
        else
            client->repaint();
    }
    // Invalidates each direct child; how far that reaches below them is left to Invalidate.
    if (flags & RDW_ALLCHILDREN)
        for (int i = 0; i < c->ControlCount(); ++i) c->Controls(i)->Invalidate();
    // RDW_UPDATENOW alone only flushes pending painting; combined with the other flags, the
    // branches above have already painted.
    if ((flags & RDW_UPDATENOW) && !(flags & (RDW_INVALIDATE | RDW_ERASE | RDW_FRAME))) c->Update();
    return true;
}

bool UpdateWindow(HWND window)
{
    TWinControl *c = FindControl(window);
    if (!c) return false;
    c->Update();
    return true;
}

// Returns the previous holder and leaves the capture unchanged for an unknown handle or one
// without a widget. The previous holder hears WM_CAPTURECHANGED with the new handle in lParam,
// except when the same window takes it again.
HWND SetCapture(HWND window)
{
    const HWND previous = GetCapture();
    TWinControl *c = FindControl(window);
    if (!c || !c->Widget()) return previous;
    CaptureHolder() = window;
    c->Widget()->grabMouse();
    if (previous && previous != window) SendMessage(previous, WM_CAPTURECHANGED, 0, static_cast<LPARAM>(window));
    return previous;
}

// Releases any Qt mouse grab, including one not made by SetCapture; the previous holder hears
// WM_CAPTURECHANGED with lParam 0.
bool ReleaseCapture()
{
    const HWND previous = GetCapture();
    CaptureHolder() = 0;
    if (QWidget *w = QWidget::mouseGrabber()) w->releaseMouse();
    if (previous) SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
    return true;
}

HWND GetCapture()
{
    if (CaptureHolder() && !FindControl(CaptureHolder())) CaptureHolder() = 0;  // its window is gone
    // With no recorded holder, the widget Qt reports as grabbing the mouse is mapped to its
    // windowed control.
    return CaptureHolder() ? CaptureHolder() : HandleOf(QWidget::mouseGrabber());
}

HWND WindowFromPoint(const TPoint &point)
{
    // Returns 0 over a point where the program has no widget.
    return HandleOf(QApplication::widgetAt(ToQPoint(point)));
}

bool SetForegroundWindow(HWND window)
{
    if (window == Application->Handle()) {
        Application->BringToFront();
        return true;
    }
    // Only forms and the application can be brought to the front; any other handle gives false.
    auto *form = dynamic_cast<TForm *>(FindControl(window));
    if (!form) return false;
    form->BringToFront();
    return true;
}

UINT GetDoubleClickTime()
{
    return static_cast<UINT>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

UINT SetTimer(HWND window, UINT id, UINT ms)
{
    // Returns 0 for an unknown window, otherwise the id given; a repeated call restarts the
    // existing timer with the new interval.
    if (!FindControl(window)) return 0;
    QTimer *&timer = Timers()[{window, id}];
    if (!timer) {
        timer = new QTimer();
        QObject::connect(timer, &QTimer::timeout, [window, id] {
            // A timer outliving its window removes itself instead of sending WM_TIMER.
            if (!FindControl(window)) {
                KillTimer(window, id);
                return;
            }
            bridge::Guarded([&] { SendMessage(window, WM_TIMER, id, 0); });
        });
    }
    timer->start(static_cast<int>(ms));
    return id;
}

bool KillTimer(HWND window, UINT id)
{
    auto it = Timers().find({window, id});
    if (it == Timers().end()) return false;
    it->second->stop();
    // deleteLater rather than delete, because KillTimer is also called from inside the timer's own
    // timeout handler.
    it->second->deleteLater();
    Timers().erase(it);
    return true;
}

long GetWindowLong(HWND window, int index)
{
    TWinControl *c = FindControl(window);
    if (!c) return 0;
    const TCreateParams &p = c->Params();
    // Only GWL_STYLE and GWL_EXSTYLE are answered, from the parameters last taken; every other
    // index gives 0.
    return static_cast<long>(index == GWL_EXSTYLE ? p.ExStyle : index == GWL_STYLE ? p.Style : 0);
}

long SetWindowLong(HWND window, int index, long value)
{
    TWinControl *c = FindControl(window);
    if (!c || (index != GWL_STYLE && index != GWL_EXSTYLE)) return 0;
    // The old value is read before the change so it can be returned; the other style word is
    // passed on unchanged.
    const long previous = GetWindowLong(window, index);
    const auto v = static_cast<unsigned>(value);
    if (index == GWL_STYLE)
        c->SetWindowStyle(v, c->Params().ExStyle);
    else
        c->SetWindowStyle(c->Params().Style, v);
    return previous;
}

bool SetLayeredWindowAttributes(HWND window, TColor, std::uint8_t alpha, UINT flags)
{
    TWinControl *c = FindControl(window);
    if (!c) return false;
    // The colour argument is ignored; only LWA_ALPHA has an effect.
    if (flags & LWA_ALPHA) c->SetAlpha(alpha);
    return true;
}

bool GetLayeredWindowAttributes(HWND window, TColor *key, std::uint8_t *alpha, UINT *flags)
{
    TWinControl *c = FindControl(window);
    if (!c) return false;
    // No colour key is kept, so the key comes back as 0 and the flags always report LWA_ALPHA
    // alone.
    if (key) *key = 0;
    if (alpha) *alpha = static_cast<std::uint8_t>(c->Alpha());
    if (flags) *flags = LWA_ALPHA;
    return true;
}

HMONITOR MonitorFromWindow(HWND window, UINT flags)
{
    TRect r;
    // For an unknown handle MONITOR_DEFAULTTONULL gives 0; other flags fall back to the monitor at
    // (0,0).
    if (!GetWindowRect(window, r)) return flags == MONITOR_DEFAULTTONULL ? 0 : MonitorFromPoint(Point(0, 0), flags);
    return MonitorFromRect(r, flags);
}

int GetSystemMetrics(int index)
{
    // The classic Windows 7 metrics at 96 pixels per inch.
    switch (index) {
    // Screen, work area and monitor count come from the live desktop. SM_CYFULLSCREEN leaves out a
    // 19-pixel caption, so a work area 1040 high gives 1021. Unknown indexes give 0.
    case SM_CXSCREEN: return ScreenRect().Width();
    case SM_CYSCREEN: return ScreenRect().Height();
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 17;
    case SM_CYCAPTION: return 19;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 19;
    case SM_CXFULLSCREEN: return WorkAreaRect().Width();
    case SM_CYFULLSCREEN: return WorkAreaRect().Height() - 19;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXSIZE:
    case SM_CYSIZE: return 18;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CMONITORS: return MonitorCount();
    default: return 0;
    }
}

bool SystemParametersInfo(UINT action, UINT, void *pvParam, UINT)
{
    // Only two actions are answered; a null pvParam still returns true, and any other action
    // returns false without touching pvParam.
    switch (action) {
    case SPI_GETWORKAREA:
        if (pvParam) *static_cast<TRect *>(pvParam) = WorkAreaRect();
        return true;
    case SPI_GETDRAGFULLWINDOWS:
        if (pvParam) *static_cast<bool *>(pvParam) = true;
        return true;
    default:
        return false;
    }
}

HWND FindWindow(const char *className, const char *)
{
    // The window name is ignored; only the task bar's class gives a handle.
    if (className && std::strcmp(className, "Shell_TrayWnd") == 0) return kTaskBarHandle;
    return 0;
}

LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TWinControl *c = FindControl(window);
    // Runs synchronously through the control's Perform; 0 for an unknown handle.
    return c ? c->Perform(msg, wParam, lParam) : 0;
}

bool PostMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // False when the window is unknown now or no application object exists.
    if (!FindControl(window) || !qApp) return false;
    QMetaObject::invokeMethod(
        qApp, [window, msg, wParam, lParam] {
            // The window is looked up again at delivery because it may be gone by then; the
            // message is also dropped while DeliveryBlocked holds.
            TWinControl *c = FindControl(window);
            if (!c || c->DeliveryBlocked()) return;
            // The cursor position recorded is the one at delivery, not at posting.
            // Application->DispatchQueued gets the first chance; when it returns true the control
            // never receives the message.
            TMsg queued{window, msg, wParam, lParam, CursorPos()};
            if (Application->DispatchQueued(queued)) return;
            bridge::Guarded([&] { c->Perform(queued.message, queued.wParam, queued.lParam); });
        },
        Qt::QueuedConnection);
    return true;
}

bool IsWindow(HWND window)
{
    return window == kTaskBarHandle || FindControl(window) != nullptr;
}
