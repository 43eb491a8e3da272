/*
 * Implements TWinControl, the control with a window handle. It keeps its children and a separate
 * tab-order list, lays out aligned and anchored children, routes keys, focus and dialog messages,
 * and turns create parameters into Qt window flags when it stands alone. Geometry takes one
 * synchronous path. SetBounds constrains the size and sends WM_WINDOWPOSCHANGING, stores the
 * result and applies it to the widget, then sends WM_WINDOWPOSCHANGED. Its default handling sends
 * WM_MOVE and WM_SIZE, and WM_SIZE applies anchors and realigns. TCustomControl adds a canvas
 * painted through the SelfPaint bridge. Handlers may destroy the control, so later steps check
 * bridge::IsLive.
 */
#include "platform/ui/kernel/WinControl.h"

#include "platform/gfx/Canvas.h"
#include "platform/ui/kernel/ControlBridge_p.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/KeyRouting_p.h"
#include "platform/ui/kernel/SelfPaint_p.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "platform/ui/kernel/WindowManager_p.h"

#include <QWidget>

#include <algorithm>

namespace {

TForm *FormOf(TControl *control)
{
    return GetParentForm(control);
}

TShiftState KeyShift()
{
    // Only Shift, Ctrl and Alt are kept; anything else in the keyboard state is masked off.
    return KeyboardShiftState() & (ssShift | ssCtrl | ssAlt);
}

// What Qt and the window manager are told a window of its own is, from its parameters.
void GiveWindowKind(QWidget *window, const TCreateParams &params)
{
    ApplyWindowFlags(window, WindowFlagsOf(params));
    SetWindowManagerKind(window, IsNotificationWindow(params) ? TWindowManagerKind::Notification : TWindowManagerKind::AsQtSays);
}

}  // namespace

TWinControl::TWinControl(TComponent *owner) : TControl(owner)
{
    // The handle is registered at construction and removed at the end of the destructor, so
    // FindControl maps it to this control for its whole lifetime.
    FHandle = bridge::RegisterHandle(this);
}

TWinControl::~TWinControl()
{
    Destroying();
    // Children go before their parent, whoever owns them.
    DestroyComponents();
    while (!FControls.empty()) delete FControls.back();
    bridge::UnregisterHandle(FHandle);
    FHandle = 0;
}

QWidget *TWinControl::ClientWidget() const
{
    return Widget();
}

// --- window parameters ------------------------------------------------------------------------------

void TWinControl::CreateParams(TCreateParams &params)
{
    params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    // A control with no parent gets WndParent 0.
    params.WndParent = Parent() ? Parent()->Handle() : 0;
}

void TWinControl::EnsureCreateParams()
{
    // Parameters are read once, on first need; RecreateWnd reads them again.
    if (!FParamsTaken) ApplyCreateParams();
}

void TWinControl::RecreateWnd()
{
    ApplyCreateParams();
}

void TWinControl::ApplyCreateParams()
{
    FParamsTaken = true;
    // The stored parameters are reset so that CreateParams overrides always start from the
    // defaults.
    FParams = TCreateParams();
    CreateParams(FParams);
    // Only a control with no parent, no WS_CHILD style and a widget becomes a window of its own;
    // otherwise the parameters are only stored.
    if (Parent() || (FParams.Style & WS_CHILD) || !Widget()) return;
    // A window of its own: the one place its parameters become Qt's window flags.
    QWidget *w = Widget();
    FTopLevel = true;
    // The widget is detached from any parent widget so that Qt treats it as a top-level window.
    if (w->parentWidget()) w->setParent(nullptr);
    GiveWindowKind(w, FParams);
    // Popup windows are shown without taking activation, as WM_MOUSEACTIVATE below also answers
    // for them.
    w->setAttribute(Qt::WA_ShowWithoutActivating, IsPopupWindow(FParams));
}

void TWinControl::SetVisible(bool visible)
{
    // A window going out of sight can take no more input: what it or a child holds ends first.
    if (!visible && Visible() && HandleAllocated()) Perform(WM_CANCELMODE);
    // Parameters are taken before the first showing, so the window flags are already set when Qt
    // shows the window.
    if (visible && !Parent()) EnsureCreateParams();
    TControl::SetVisible(visible);
    if (FTopLevel && Widget()) Widget()->setVisible(FVisible);
}

void TWinControl::SetWindowStyle(unsigned style, unsigned exStyle)
{
    EnsureCreateParams();
    const bool wasLayered = FParams.ExStyle & WS_EX_LAYERED;
    const bool topMost = exStyle & WS_EX_TOPMOST;
    FParams.Style = style;
    // The top-most bit is not copied from `exStyle`. The stored bit is kept, so SetTopMost sees a
    // real change, updates the bit and gives the window its flags again.
    FParams.ExStyle = (exStyle & ~WS_EX_TOPMOST) | (FParams.ExStyle & WS_EX_TOPMOST);
    if (topMost != bool(FParams.ExStyle & WS_EX_TOPMOST)) SetTopMost(topMost);
    // Leaving layered mode puts the window back to fully opaque.
    if (wasLayered && !(exStyle & WS_EX_LAYERED)) SetAlpha(255);
}

void TWinControl::SetAlpha(int alpha)
{
    // The value is clamped before use: 300 gives 255, an opacity of 1.0, and 128 gives about 0.5.
    FAlpha = std::clamp(alpha, 0, 255);
    if (Widget()) Widget()->window()->setWindowOpacity(FAlpha / 255.0);
}

void TWinControl::MakePopupWindow()
{
    if (Widget()) Widget()->setParent(nullptr);
    HidePopup();
}

void TWinControl::ShowPopup()
{
    if (Widget()) Widget()->show();
}

void TWinControl::HidePopup()
{
    if (Widget()) Widget()->hide();
}

void TWinControl::SetTopMost(bool topMost)
{
    EnsureCreateParams();
    const unsigned exStyle = topMost ? (FParams.ExStyle | WS_EX_TOPMOST) : (FParams.ExStyle & ~WS_EX_TOPMOST);
    // Nothing changes, not even the stored style, when the bit is already as asked, the control is
    // not a window of its own, or it has no widget.
    if (exStyle == FParams.ExStyle || !FTopLevel || !Widget()) return;
    FParams.ExStyle = exStyle;
    GiveWindowKind(Widget(), FParams);
}

void TWinControl::InsertControl(TControl *control)
{
    // Inserting the same control twice adds no duplicate. Only windowed children take a place in
    // the tab order, at its end.
    if (std::find(FControls.begin(), FControls.end(), control) == FControls.end()) {
        FControls.push_back(control);
        if (auto *win = dynamic_cast<TWinControl *>(control)) FTabList.push_back(win);
    }
    control->FParent = this;
    // Anchors keep the distances the control was placed with, also before the first WM_SIZE.
    if (FLastClientWidth < 0) {
        FLastClientWidth = ClientWidth();
        FLastClientHeight = ClientHeight();
    }
}

void TWinControl::RemoveControl(TControl *control)
{
    auto it = std::find(FControls.begin(), FControls.end(), control);
    if (it == FControls.end()) return;
    FControls.erase(it);
    std::erase(FTabList, control);
    control->FParent = nullptr;
    // Removing an aligned child realigns the rest, except while this control is being destroyed.
    if (control->Align() != alNone && !IsDestroying()) Realign();
}

bool TWinControl::ContainsControl(const TControl *control) const
{
    // The walk starts at `control` and climbs its parents, so any descendant counts but the
    // control itself does not.
    for (const TControl *c = control; c; c = c->Parent())
        if (c->Parent() == this) return true;
    return false;
}

// --- layout -----------------------------------------------------------------------------------------

void TWinControl::EnableAlign()
{
    // The level never goes below zero, and a realign asked for while it was above zero runs when
    // it reaches zero.
    if (FAlignLevel > 0) --FAlignLevel;
    if (FAlignLevel == 0 && FAlignPending) Realign();
}

void TWinControl::Realign()
{
    if (FAlignLevel > 0) {
        FAlignPending = true;
        return;
    }
    // The level is raised for the layout itself, so realigns reached from children's SetBounds are
    // only marked pending.
    ++FAlignLevel;
    FAlignPending = false;
    TRect rect = ClientRect();
    AdjustClientRect(rect);
    AlignControls(nullptr, rect);
    --FAlignLevel;
    // DoAutoSize runs after the level is lowered, because it does nothing while the level is above
    // zero.
    DoAutoSize();
}

void TWinControl::SetAutoSize(bool value)
{
    FAutoSize = value;
    DoAutoSize();
}

// The control keeps its frame around the client area and fits the client to the farthest child
// edges. For example, a 210x110 control with a 200x100 client and children reaching 150,80 asks
// for 160x90. With no visible child it asks for nothing.
bool TWinControl::CanAutoSize(int &width, int &height) const
{
    bool any = false;
    int right = 0, bottom = 0;
    for (TControl *c : FControls) {
        if (!c->Visible()) continue;
        any = true;
        right = std::max(right, c->Left() + c->Width());
        bottom = std::max(bottom, c->Top() + c->Height());
    }
    if (!any) return false;
    TRect client = ClientRect();
    AdjustClientRect(client);
    width = FWidth - client.Right + right;
    height = FHeight - client.Bottom + bottom;
    return true;
}

void TWinControl::DoAutoSize()
{
    // FAutoSizing stops the SetBounds below from starting another auto-size through its own
    // realign.
    if (!FAutoSize || FAutoSizing || FAlignLevel > 0) return;
    int width = FWidth, height = FHeight;
    if (!CanAutoSize(width, height)) return;
    FAutoSizing = true;
    SetBounds(FLeft, FTop, width, height);
    FAutoSizing = false;
}

void TWinControl::AlignControls(TControl *, TRect &rect)
{
    // Edges first, in the framework's order; controls of one kind in the order of their position.
    for (TAlign kind : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<TControl *> list;
        for (TControl *c : FControls)
            if (c->Align() == kind && c->Visible()) list.push_back(c);
        // The sort is stable, so ties keep their order in FControls. Bottom and right kinds sort
        // by their far edge, largest first, so the one farthest out takes the edge first.
        std::stable_sort(list.begin(), list.end(), [kind](TControl *a, TControl *b) {
            switch (kind) {
            case alTop: return a->Top() < b->Top();
            case alBottom: return a->Top() + a->Height() > b->Top() + b->Height();
            case alLeft: return a->Left() < b->Left();
            case alRight: return a->Left() + a->Width() > b->Left() + b->Width();
            default: return false;
            }
        });
        for (TControl *c : list) AlignChild(c, rect);
    }
}

void TWinControl::AlignChild(TControl *c, TRect &rect)
{
    // Width and height are floored at 0 once earlier children have used up the space.
    const int w = std::max(0, rect.Width()), h = std::max(0, rect.Height());
    switch (c->Align()) {
    case alTop:
        c->SetBounds(rect.Left, rect.Top, w, c->Height());
        // The remaining rectangle shrinks by the height the child has after SetBounds, so a
        // constrained size is what counts. alClient takes the whole remainder without shrinking
        // it.
        rect.Top += c->Height();
        break;
    case alBottom:
        c->SetBounds(rect.Left, rect.Bottom - c->Height(), w, c->Height());
        rect.Bottom -= c->Height();
        break;
    case alLeft:
        c->SetBounds(rect.Left, rect.Top, c->Width(), h);
        rect.Left += c->Width();
        break;
    case alRight:
        c->SetBounds(rect.Right - c->Width(), rect.Top, c->Width(), h);
        rect.Right -= c->Width();
        break;
    case alClient:
        c->SetBounds(rect.Left, rect.Top, w, h);
        break;
    default:
        break;
    }
}

void TWinControl::ApplyAnchors(int oldW, int oldH)
{
    const int dx = ClientWidth() - oldW, dy = ClientHeight() - oldH;
    if (dx == 0 && dy == 0) return;
    // The list is copied because SetBounds on a child may run code that changes FControls.
    for (TControl *c : std::vector<TControl *>(FControls)) {
        if (c->Align() != alNone) continue;
        const TAnchors a = c->Anchors();
        int left = c->Left(), top = c->Top(), width = c->Width(), height = c->Height();
        // For example, with the client 40 wider, a child at left 10 and width 50 anchored right
        // only moves to 50. Anchored left and right, it grows to width 90.
        if (a & akRight) {
            if (a & akLeft)
                width += dx;
            else
                left += dx;
        }
        if (a & akBottom) {
            if (a & akTop)
                height += dy;
            else
                top += dy;
        }
        c->SetBounds(left, top, std::max(0, width), std::max(0, height));
    }
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    // The size is constrained before the comparison, so a request that limits back to the current
    // bounds does nothing.
    Constraints().Constrain(width, height);
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    // The WM_WINDOWPOSCHANGING handler may change the rectangle, and TakePos stores whatever it
    // leaves.
    const PosChange change = TakePos(PosChanging(left, top, width, height));
    ApplyGeometry();
    NotifyMovedSized(change);
    RequestAlign();
}

WINDOWPOS TWinControl::PosChanging(int left, int top, int width, int height)
{
    WINDOWPOS pos{FHandle, 0, left, top, width, height, 0};
    // The flags mark the parts that are unchanged before the handler sees the request.
    if (left == FLeft && top == FTop) pos.flags |= SWP_NOMOVE;
    if (width == FWidth && height == FHeight) pos.flags |= SWP_NOSIZE;
    Perform(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    return pos;
}

TWinControl::PosChange TWinControl::TakePos(const WINDOWPOS &pos)
{
    // Moved and Sized compare with the stored values before they are overwritten.
    const PosChange change{pos.x != FLeft || pos.y != FTop, pos.cx != FWidth || pos.cy != FHeight};
    FLeft = pos.x;
    FTop = pos.y;
    FWidth = pos.cx;
    FHeight = pos.cy;
    return change;
}

void TWinControl::NotifyMovedSized(PosChange change)
{
    if (!change.Moved && !change.Sized) return;
    // WM_WINDOWPOSCHANGED carries the stored final rectangle, not the one first asked for.
    WINDOWPOS pos{FHandle, 0, FLeft, FTop, FWidth, FHeight, 0};
    if (!change.Moved) pos.flags |= SWP_NOMOVE;
    if (!change.Sized) pos.flags |= SWP_NOSIZE;
    Perform(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

// --- focus and keys ---------------------------------------------------------------------------------

void TWinControl::SetTabStop(bool v)
{
    FTabStop = v;
    // A self-painting control is focused by a click and by Tab only as a tab stop; a wrapped Qt
    // widget keeps its own focus policy.
    if (auto *surface = dynamic_cast<ControlSurface *>(Widget()); surface && !FTopLevel)
        surface->setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
}

int TWinControl::TabOrder() const
{
    if (!Parent()) return -1;
    const auto &list = Parent()->FTabList;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order)
{
    if (!Parent()) return;
    auto &list = Parent()->FTabList;
    std::erase(list, this);
    // The order is clamped: -5 gives the first place, and a value past the end appends.
    const size_t at = static_cast<size_t>(std::clamp(order, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl *> &list) const
{
    // The list is depth-first: each child is followed by all of its own windowed descendants.
    for (TWinControl *c : FTabList) {
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

TWinControl *TWinControl::FindNextControl(TWinControl *current, bool forward, bool checkTabStop, bool checkParent) const
{
    std::vector<TWinControl *> list;
    GetTabOrderList(list);
    if (list.empty()) return nullptr;
    const int count = static_cast<int>(list.size());
    int start = static_cast<int>(std::find(list.begin(), list.end(), current) - list.begin());
    // When `current` is not in the list, forward starts at the last entry so the first step wraps
    // to index 0, and backward starts at 0 so it lands on the last.
    if (start == count) start = forward ? count - 1 : 0;
    int i = start;
    do {
        // The search wraps around and checks `start` last, so `current` itself comes back when it
        // is the only candidate.
        i = forward ? (i + 1) % count : (i + count - 1) % count;
        TWinControl *c = list[static_cast<size_t>(i)];
        if (c->CanFocus() && (!checkTabStop || c->TabStop()) && (!checkParent || c->Parent() == this)) return c;
    } while (i != start);
    return nullptr;
}

void TWinControl::SelectNext(TWinControl *current, bool forward, bool checkTabStop)
{
    // The parent check is the opposite of the tab-stop check, so when tab stops are ignored only
    // direct children are chosen.
    if (TWinControl *next = FindNextControl(current, forward, checkTabStop, !checkTabStop)) next->SetFocus();
}

void TWinControl::Broadcast(TMessage &message)
{
    // The children are walked over a copy, and ones destroyed meanwhile are skipped. The first
    // handler that sets a nonzero Result stops the broadcast.
    for (TControl *c : std::vector<TControl *>(FControls)) {
        if (!bridge::IsLive(c)) continue;
        if (c->WindowProc)
            c->WindowProc(message);
        else
            c->WndProc(message);
        if (message.Result != 0) return;
    }
}

void TWinControl::SetFocus()
{
    // The form records this control as active before Qt is asked to focus its widget.
    if (TForm *form = FormOf(this); form && form != this) form->SetActiveControl(this);
    if (Widget()) Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const
{
    if (Widget() && Widget()->hasFocus()) return true;
    TForm *form = FormOf(const_cast<TWinControl *>(this));
    // A control the form holds as active counts as focused even when its widget lacks Qt focus.
    return form && form != this && form->ActiveControl() == this;
}

void TWinControl::SetEnabled(bool enabled)
{
    // As the system's EnableWindow: a window being disabled first hears WM_CANCELMODE, so what it
    // holds (the capture, an open menu, the menu bar's keyboard mode) ends and is not left
    // running on a window the user can no longer reach.
    if (!enabled && Enabled() && HandleAllocated()) Perform(WM_CANCELMODE);
    TControl::SetEnabled(enabled);
}

bool TWinControl::CanFocus() const
{
    // The walk includes this control, so any hidden or disabled ancestor makes it unable to focus.
    for (const TControl *c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

void TWinControl::KeyDown(int &key, TShiftState shift)
{
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(int &key, TShiftState shift)
{
    if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char32_t &key)
{
    if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::DoEnter()
{
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit) OnExit(this);
}

void TWinControl::Dispatch(TMessage &m)
{
    switch (m.Msg) {
    case WM_SIZE: {
        const int oldW = FLastClientWidth, oldH = FLastClientHeight;
        FLastClientWidth = ClientWidth();
        FLastClientHeight = ClientHeight();
        // Anchors apply only once a client size has been recorded; the first WM_SIZE before any
        // child only records it.
        if (oldW >= 0) ApplyAnchors(oldW, oldH);
        Realign();
        Resize();
        DefaultHandler(m);
        return;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        int key = static_cast<int>(m.WParam);
        const bool down = m.Msg == WM_KEYDOWN || m.Msg == WM_SYSKEYDOWN;
        TForm *form = FormOf(this);
        // With KeyPreview the form handles the key first and may change it or set it to 0, which
        // stops it here.
        if (form && form != this && form->KeyPreview) {
            if (down)
                form->KeyDown(key, KeyShift());
            else
                form->KeyUp(key, KeyShift());
        }
        if (key != 0 && bridge::IsLive(this)) {
            if (down)
                KeyDown(key, KeyShift());
            else
                KeyUp(key, KeyShift());
        }
        // A key set to 0 by a handler, or a control destroyed by one, ends the message as handled,
        // with Result 1, and without the default handling.
        if (key == 0 || !bridge::IsLive(this)) {
            m.Result = 1;
            return;
        }
        // A key changed by a handler is passed on in place of the original.
        m.WParam = static_cast<WPARAM>(key);
        DefaultHandler(m);
        return;
    }
    case WM_CHAR:
    case WM_SYSCHAR: {
        char32_t key = static_cast<char32_t>(m.WParam);
        TForm *form = FormOf(this);
        if (form && form != this && form->KeyPreview) form->KeyPress(key);
        if (key != 0 && bridge::IsLive(this)) KeyPress(key);
        if (key == 0 || !bridge::IsLive(this)) {
            m.Result = 1;
            return;
        }
        DefaultHandler(m);
        return;
    }
    case WM_SETFOCUS:
        // The form records the focused control before OnEnter runs; either step may destroy this
        // control.
        if (TForm *form = FormOf(this); form && form != this) form->SetFocusedControl(this);
        if (!bridge::IsLive(this)) return;
        DoEnter();
        if (bridge::IsLive(this)) DefaultHandler(m);
        return;
    case WM_KILLFOCUS:
        DoExit();
        if (bridge::IsLive(this)) DefaultHandler(m);
        return;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
    case CM_FOCUSCHANGED:
        Broadcast(m);
        return;
    default:
        TControl::Dispatch(m);
    }
}

void TWinControl::DefaultHandler(TMessage &m)
{
    bridge::QtDelivery *d = bridge::CurrentDelivery();
    // When this very message is being delivered from a Qt event, the default handling is Qt's own,
    // so the flag tells the delivery to pass the event on.
    if (d && d->message == &m) {
        d->passToQt = true;
        return;
    }
    switch (m.Msg) {
    case WM_WINDOWPOSCHANGED: {
        const auto *pos = reinterpret_cast<const WINDOWPOS *>(m.LParam);
        if (!pos) return;
        // WM_MOVE carries the new left and top, and WM_SIZE the new client size. WM_SIZE is
        // skipped if the WM_MOVE handler destroyed the control.
        if (!(pos->flags & SWP_NOMOVE)) Perform(WM_MOVE, 0, MAKELPARAM(FLeft, FTop));
        if (!(pos->flags & SWP_NOSIZE) && bridge::IsLive(this))
            Perform(WM_SIZE, SIZE_RESTORED, MAKELPARAM(ClientWidth(), ClientHeight()));
        return;
    }
    case WM_ERASEBKGND: {
        auto *canvas = reinterpret_cast<TCanvas *>(m.WParam);
        // A csOpaque control gets no fill, but Result is 1 in both cases, so the background counts
        // as erased.
        if (canvas && !(FControlStyle & csOpaque)) {
            canvas->Brush.Color = Color();
            canvas->Brush.Style = bsSolid;
            canvas->FillRect(ClientRect());
        }
        m.Result = 1;
        return;
    }
    case WM_MOUSEACTIVATE:
        // A click on a popup window does not activate it.
        m.Result = IsPopupWindow(FParams) ? MA_NOACTIVATE : MA_ACTIVATE;
        return;
    case WM_GETDLGCODE:
        m.Result = bridge::DialogCode(Widget());
        return;
    case WM_CANCELMODE:
        // The mode a window is in ends with its capture, and so does that of a child holding the
        // capture or a press (the pointer's implicit grab) inside it.
        if (TWinControl *holder = FindControl(GetCapture()); holder && (holder == this || ContainsControl(holder)))
            ReleaseCapture();
        if (TControl *pressed = bridge::PressedControl(); pressed && pressed != this && ContainsControl(pressed))
            pressed->Perform(WM_CANCELMODE);
        return;
    case WM_NCACTIVATE:
        m.Result = 1;
        return;
    default:
        TControl::DefaultHandler(m);
    }
}

// --- self-painting controls ---------------------------------------------------------------------------

TCustomControl::TCustomControl(TComponent *owner) : TWinControl(owner), FCanvas(new TCanvas)
{
    SetColor(clBtnFace);
    AttachWidget(new ControlSurface(this));
}

TCustomControl::~TCustomControl()
{
    delete FCanvas;
}

TCanvas &TCustomControl::Canvas()
{
    return *FCanvas;
}

void TCustomControl::PaintRequested()
{
    // `erase` is true, so the background is filled through WM_ERASEBKGND before Paint runs.
    bridge::PaintSurface(this, Widget(), *FCanvas, true);
}

void TCustomControl::Dispatch(TMessage &m)
{
    if (m.Msg == WM_PAINT) {
        // FCanvas is passed by reference because PaintMessage swaps it for a canvas the message
        // carries while Paint runs.
        bridge::PaintMessage(this, FCanvas, m, [this] { Paint(); });
        return;
    }
    TWinControl::Dispatch(m);
}

TWinControl *FindControl(HWND handle)
{
    return bridge::ControlOfHandle(handle);
}

TControl *FindControlOfWidget(const QWidget *widget)
{
    return bridge::ControlOfWidget(widget);
}
