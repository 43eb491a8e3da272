/*
 * Implements TControl, the base of the visible parts, each paired with an optional Qt widget. A
 * QPointer guards that widget, because Qt may delete it first. A message enters through Perform,
 * goes to WindowProc (WndProc by default), passes through the drag code and reaches Dispatch.
 * Dispatch turns mouse messages into MouseDown, Click and the other calls, and hands what it does
 * not handle to DefaultHandler, which either passes the message back to Qt or handles text and hit
 * testing itself. Inherited font, colour and show-hint settings travel down through the
 * Parent*Changed calls into the children of windowed controls. TGraphicControl draws through its
 * own canvas on a ControlSurface.
 */
#include "platform/ui/kernel/Control.h"

#include "platform/gfx/Canvas.h"
#include "platform/ui/kernel/Actions.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/ControlBridge_p.h"
#include "platform/ui/kernel/Drag_p.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/SelectionColors.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/kernel/SelfPaint_p.h"
#include "platform/ui/kernel/WinControl.h"
#include "platform/ui/kernel/WindowFunctions.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCursor>
#include <QPointer>
#include <QWidget>

namespace {

// Any message other than a right or middle one counts as left, WM_MOUSEMOVE included.
TMouseButton ButtonOf(UINT msg)
{
    switch (msg) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK: return mbRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: return mbMiddle;
    default: return mbLeft;
    }
}

// The buttons, Shift and Ctrl come from the message's key flags. Those flags carry no Alt, so Alt
// is read from Qt's modifier state instead.
TShiftState ShiftOfKeys(WPARAM keys)
{
    TShiftState s = 0;
    if (keys & MK_SHIFT) s |= ssShift;
    if (keys & MK_CONTROL) s |= ssCtrl;
    if (keys & MK_LBUTTON) s |= ssLeft;
    if (keys & MK_RBUTTON) s |= ssRight;
    if (keys & MK_MBUTTON) s |= ssMiddle;
    if (QApplication::keyboardModifiers() & Qt::AltModifier) s |= ssAlt;
    return s;
}

}  // namespace

// Guarded: Qt may delete the widget with its Qt parent before the control goes.
struct TControl::QtSide {
    QPointer<QWidget> Widget;
};

// Reads the modifier and mouse-button state as of the events Qt has processed, not the state held
// in any message.
TShiftState KeyboardShiftState()
{
    TShiftState s = 0;
    const auto mods = QApplication::keyboardModifiers();
    if (mods & Qt::ShiftModifier) s |= ssShift;
    if (mods & Qt::ControlModifier) s |= ssCtrl;
    if (mods & Qt::AltModifier) s |= ssAlt;
    const auto buttons = QApplication::mouseButtons();
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

// Asks the platform for the modifiers held at this moment (queryKeyboardModifiers) and leaves out
// the mouse buttons, unlike KeyboardShiftState.
TShiftState HeldKeysNow()
{
    const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
    TShiftState s = 0;
    if (keys & Qt::ShiftModifier) s |= ssShift;
    if (keys & Qt::ControlModifier) s |= ssCtrl;
    if (keys & Qt::AltModifier) s |= ssAlt;
    return s;
}

TControl::TControl(TComponent *owner) : TComponent(owner), FQt(std::make_unique<QtSide>())
{
    // WindowProc starts as WndProc. Code may replace it to intercept messages, and Perform goes
    // through it whenever it is set.
    WindowProc = [this](TMessage &m) { WndProc(m); };
    FFont.SetName("Tahoma");
    FFont.SetHeight(-11);
    // A direct change to the font detaches it from the parent's font, pushes it to the widget and
    // the children, and sends CM_FONTCHANGED.
    FFont.OnChange = [this] {
        FParentFont = false;
        FontChanged();
        Perform(CM_FONTCHANGED);
    };
    // Registered with no widget at first; AttachWidget registers the control again with its
    // widget.
    bridge::RegisterControl(this, nullptr);
}

TControl::~TControl()
{
    // Marked as destroying first, so DeliveryBlocked turns away any message that arrives during
    // teardown.
    Destroying();
    if (Application) Application->ControlGone(this);
    drag::Forget(this);
    if (FParent) FParent->RemoveControl(this);
    bridge::UnregisterControl(this);
    // The QPointer is null when Qt has already deleted the widget. A ControlSurface is told to
    // Forget the control before it is deleted.
    if (FQt->Widget) {
        if (auto *surface = dynamic_cast<ControlSurface *>(FQt->Widget.data())) surface->Forget();
        delete FQt->Widget.data();
    }
}

QWidget *TControl::Widget() const
{
    return FQt->Widget.data();
}

void TControl::AttachWidget(QWidget *widget, unsigned watchKinds)
{
    FQt->Widget = widget;
    bridge::RegisterControl(this, widget);
    // ControlSurface widgets are never watched. Other widgets are watched only when some watch
    // kinds are asked for, masked to kWatchAll.
    if (!dynamic_cast<ControlSurface *>(widget) && watchKinds != 0)
        bridge::WatchWidget(this, widget, watchKinds & bridge::kWatchAll);
    // The widget takes on the control's current font, colours and enabled state, because these may
    // have been set before any widget existed.
    widget->setFont(FFont.ToQFont());
    ApplySelectionColors();
    ApplyTextColor();
    ApplyFieldColor();
    widget->setEnabled(FEnabled);
    // A child's widget with no parent stays hidden until SetParent places it.
    if (!FTopLevel && !FParent) widget->hide();
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Result starts at 0, and whatever the handlers store there is returned.
    TMessage m{msg, wParam, lParam, 0};
    if (WindowProc)
        WindowProc(m);
    else
        WndProc(m);
    return m.Result;
}

void TControl::WndProc(TMessage &message)
{
    // While this control is the drag source, the drag code sees every message first.
    if (drag::IsDragging(this)) drag::SourceMessage(this, message);
    // Mouse messages that the drag consumes stop here and never reach Dispatch, so no MouseDown,
    // MouseUp or Click fires for them.
    if (message.Msg >= WM_MOUSEMOVE && message.Msg <= WM_MBUTTONDBLCLK && drag::IsDragging(this) &&
        drag::HandleMouse(this, message)) {
        FClickPending = false;  // a drag is no click
        // The widget still hears the release that ends a drag, or it would wait for it with the
        // button long up and swallow the next press.
        if (message.Msg == WM_LBUTTONUP && bridge::IsLive(this)) DefaultHandler(message);
        return;
    }
    Dispatch(message);
}

void TControl::Dispatch(TMessage &m)
{
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
        const TMouseButton button = ButtonOf(m.Msg);
        const bool dbl = m.Msg == WM_LBUTTONDBLCLK || m.Msg == WM_RBUTTONDBLCLK || m.Msg == WM_MBUTTONDBLCLK;
        TShiftState shift = ShiftOfKeys(m.WParam);
        if (dbl) shift |= ssDouble;
        if (button == mbLeft) {
            // An automatic drag starts on the left press, with immediately set to false.
            if (FDragMode == dmAutomatic && !drag::IsDragging(this)) BeginDrag(false);
            // the second press of a double click gives DblClick in place of a Click on its release
            if (!dbl && (FControlStyle & csClickEvents)) FClickPending = true;
            if (dbl && (FControlStyle & csDoubleClicks)) DblClick();
        }
        // A user handler may free the control, so bridge::IsLive is checked after each call before
        // anything else touches the object.
        if (!bridge::IsLive(this)) return;
        MouseDown(button, shift, GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam));
        if (bridge::IsLive(this)) DefaultHandler(m);
        return;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
        const TMouseButton button = ButtonOf(m.Msg);
        const int x = GET_X_LPARAM(m.LParam), y = GET_Y_LPARAM(m.LParam);
        // Click fires only on a left release that follows a single press and falls inside the
        // client rect. In a 20×20 control, a press at (5,5) and a release at (-3,5) give MouseUp
        // but no Click.
        if (button == mbLeft && FClickPending) {
            FClickPending = false;
            if (PtInRect(ClientRect(), Point(x, y))) Click();
            if (!bridge::IsLive(this)) return;
        }
        MouseUp(button, ShiftOfKeys(m.WParam), x, y);
        if (bridge::IsLive(this)) DefaultHandler(m);
        return;
    }
    case WM_MOUSEMOVE:
        MouseMove(ShiftOfKeys(m.WParam), GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam));
        if (bridge::IsLive(this)) DefaultHandler(m);
        return;
    case WM_CONTEXTMENU: {
        TPoint screen{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
        // A point of (-1,-1) means the menu came from the keyboard rather than the mouse, so it
        // opens at KeyboardPopupPoint converted to screen coordinates.
        if (screen.X == -1 && screen.Y == -1) screen = ClientToScreen(KeyboardPopupPoint());
        bool handled = false;
        // OnContextPopup receives the point in client coordinates and may set handled to keep the
        // popup menu from opening.
        if (OnContextPopup) OnContextPopup(this, ScreenToClient(screen), handled);
        if (!handled && bridge::IsLive(this) && FPopupMenu && FPopupMenu->AutoPopup) {
            FPopupMenu->PopupComponent = this;
            FPopupMenu->Popup(screen.X, screen.Y);
            handled = true;
        }
        // A Result of 1 marks the message as consumed; an unhandled one goes on to DefaultHandler.
        if (handled) {
            m.Result = 1;
            return;
        }
        DefaultHandler(m);
        return;
    }
    case CM_SYSCOLORCHANGE:
        // Palettes hold resolved colours; what paints through the canvas resolves them afresh.
        ApplySelectionColors();
        if (FQt->Widget) {
            ApplyTextColor();
            ApplyFieldColor();
        }
        Invalidate();
        // Passes the message to each windowed control's children, so every descendant refreshes
        // its palettes.
        if (auto *win = dynamic_cast<TWinControl *>(this))
            for (int i = 0; i < win->ControlCount(); ++i) win->Controls(i)->Perform(CM_SYSCOLORCHANGE);
        return;
    default:
        DefaultHandler(m);
    }
}

// A 200×100 control, for example, opens its keyboard-invoked menu at (100,50).
TPoint TControl::KeyboardPopupPoint() { return Point(ClientWidth() / 2, ClientHeight() / 2); }

void TControl::DefaultHandler(TMessage &message)
{
    bridge::QtDelivery *d = bridge::CurrentDelivery();
    // When this is the message Qt is delivering right now, default handling means letting the Qt
    // widget have the event, so only the flag is set.
    if (d && d->message == &message) {
        d->passToQt = true;
        return;
    }
    switch (message.Msg) {
    case WM_SETTEXT:
        // A null LParam sets empty text; otherwise LParam is read as a NUL-terminated string.
        SetTextValue(message.LParam ? reinterpret_cast<const char *>(message.LParam) : "");
        message.Result = 1;
        break;
    case WM_NCHITTEST:
        // Every point counts as client area.
        message.Result = HTCLIENT;
        break;
    default:
        break;
    }
}

bool TControl::DeliveryBlocked() const
{
    // True when this control, any ancestor in the parent chain, or the owner of any of them is
    // being freed.
    if (IsDestroying()) return true;
    for (const TControl *c = this; c; c = c->FParent)
        if (c->IsDestroying() || (c->Owner() && c->Owner()->IsDestroying())) return true;
    return false;
}

// --- parent and bounds ------------------------------------------------------------------------------

QWidget *TControl::ParentWidget() const
{
    // Children sit in the parent's ClientWidget.
    return FParent ? FParent->ClientWidget() : nullptr;
}

void TControl::SetParent(TWinControl *parent)
{
    if (parent == FParent) return;
    // The control leaves the old parent's list before it joins the new one, and only a
    // non-top-level control's widget is reparented.
    if (FParent) FParent->RemoveControl(this);
    if (parent) parent->InsertControl(this);
    if (FQt->Widget && !FTopLevel) {
        FQt->Widget->setParent(ParentWidget());
        ApplyGeometry();
    }
    // The inherited font, colour and show-hint are pulled from the new parent at once.
    if (FParent) {
        if (FParentFont) ParentFontChanged();
        if (FParentColor) ParentColorChanged();
        if (FParentShowHint) ParentShowHintChanged();
    }
    ApplyVisibility();
    RequestAlign();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // Constraints apply before the no-change check, so a request that constrains down to the
    // current bounds does nothing. Resize fires only when the width or height changes, not on a
    // pure move.
    FConstraints.Constrain(width, height);
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    const bool sized = width != FWidth || height != FHeight;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    ApplyGeometry();
    RequestAlign();
    if (sized) Resize();
}

void TControl::ApplyGeometry()
{
    // Negative sizes are clamped to 0 for Qt, while FWidth and FHeight keep the values as stored.
    if (FQt->Widget) FQt->Widget->setGeometry(FLeft, FTop, std::max(0, FWidth), std::max(0, FHeight));
}

TRect TControl::ClientRect() const
{
    return Rect(0, 0, FWidth, FHeight);
}

void TControl::SetClientWidth(int width)
{
    // Adds the difference between the outer and client width. With Width 100 and ClientWidth 96,
    // SetClientWidth(50) sets Width to 54.
    SetWidth(width + (FWidth - ClientWidth()));
}

void TControl::SetClientHeight(int height)
{
    SetHeight(height + (FHeight - ClientHeight()));
}

TPoint TControl::ClientOrigin() const
{
    // Adds up Left and Top along the parent chain. A control with no parent takes its own Left and
    // Top as its origin.
    if (FParent) {
        const TPoint p = FParent->ClientOrigin();
        return {p.X + FLeft, p.Y + FTop};
    }
    return {FLeft, FTop};
}

TPoint TControl::ClientToScreen(const TPoint &p) const
{
    const TPoint o = ClientOrigin();
    return {p.X + o.X, p.Y + o.Y};
}

TPoint TControl::ScreenToClient(const TPoint &p) const
{
    const TPoint o = ClientOrigin();
    return {p.X - o.X, p.Y - o.Y};
}

void TControl::SetAlign(TAlign align)
{
    if (align == FAlign) return;
    FAlign = align;
    RequestAlign();
}

void TControl::SetAnchors(TAnchors anchors)
{
    // The anchors are only stored; no realign is requested.
    FAnchors = anchors;
}

void TControl::SetConstraints(const TSizeConstraints &constraints)
{
    FConstraints = constraints;
    // Applies the current bounds again so that the new constraints take effect at once.
    SetBounds(FLeft, FTop, FWidth, FHeight);
}

void TControl::RequestAlign()
{
    // A parent that sizes itself to its children hears of every child's change.
    if (FParent && (FAlign != alNone || FParent->AutoSize())) FParent->Realign();
}

// --- state and look ---------------------------------------------------------------------------------

void TControl::SetVisible(bool visible)
{
    if (visible == FVisible) return;
    // VisibleChanging runs while the old value still stands.
    VisibleChanging();
    FVisible = visible;
    ApplyVisibility();
    Perform(CM_VISIBLECHANGED, visible ? 1 : 0);
    RequestAlign();
}

void TControl::ApplyVisibility()
{
    if (!FQt->Widget || FTopLevel) return;
    // A child's widget shows only when the control also has a parent; a top-level control's widget
    // is left alone here.
    FQt->Widget->setVisible(FVisible && FParent != nullptr);
}

bool TControl::Showing() const
{
    // A control is showing when it and each ancestor are visible, up to a top-level control whose
    // widget Qt reports as visible.
    if (!FVisible) return false;
    if (FParent) return FParent->Showing();
    return FTopLevel && FQt->Widget && FQt->Widget->isVisible();
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    if (FQt->Widget) FQt->Widget->setEnabled(enabled);
    Perform(CM_ENABLEDCHANGED);
}

void TControl::SetText(const std::string &text)
{
    // Unchanged text sends nothing. Otherwise the value goes through WM_SETTEXT, so a handler that
    // replaces it can intercept it, and CM_TEXTCHANGED follows.
    if (text == GetText()) return;
    Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    Perform(CM_TEXTCHANGED);
}

void TControl::SetTextValue(const std::string &text)
{
    FText = text;
    Invalidate();
}

std::string TControl::GetText() const
{
    return FText;
}

void TControl::SetShowHint(bool show)
{
    // An explicit value stops inheriting and is pushed to the children that still inherit.
    FShowHint = show;
    FParentShowHint = false;
    if (auto *win = dynamic_cast<TWinControl *>(this))
        for (int i = 0; i < win->ControlCount(); ++i) win->Controls(i)->ParentShowHintChanged();
}

void TControl::SetParentShowHint(bool v)
{
    FParentShowHint = v;
    if (v) ParentShowHintChanged();
}

void TControl::ParentShowHintChanged()
{
    // The call passes on to the children even when this control does not inherit, since they may.
    if (FParentShowHint && FParent) FShowHint = FParent->ShowHint();
    if (auto *win = dynamic_cast<TWinControl *>(this))
        for (int i = 0; i < win->ControlCount(); ++i) win->Controls(i)->ParentShowHintChanged();
}

void TControl::ParentFontChanged()
{
    if (!FParentFont || !FParent) return;
    // OnChange is detached during the copy, because firing it would clear FParentFont.
    auto saved = FFont.OnChange;
    FFont.OnChange = nullptr;
    FFont = FParent->Font();
    FFont.OnChange = saved;
    FontChanged();
}

void TControl::FontChanged()
{
    if (FQt->Widget) {
        FQt->Widget->setFont(FFont.ToQFont());
        ApplyTextColor();
    }
    if (auto *win = dynamic_cast<TWinControl *>(this))
        for (int i = 0; i < win->ControlCount(); ++i) win->Controls(i)->ParentFontChanged();
    Invalidate();
}

void TControl::SetColor(TColor color)
{
    FColor = color;
    // An explicit colour stops inheriting from the parent.
    FParentColor = false;
    ColorChanged();
    Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool v)
{
    FParentColor = v;
    if (v) ParentColorChanged();
}

void TControl::ParentColorChanged()
{
    if (!FParentColor || !FParent) return;
    FColor = FParent->Color();
    ColorChanged();
}

void TControl::ColorChanged()
{
    ApplyFieldColor();
    if (auto *win = dynamic_cast<TWinControl *>(this))
        for (int i = 0; i < win->ControlCount(); ++i) win->Controls(i)->ParentColorChanged();
    Invalidate();
}

// A disabled control shows its text in the system's grey whatever its font's colour.
void TControl::ApplyTextColor()
{
    QPalette pal = FQt->Widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, ToQColor(FFont.Color()));
        pal.setColor(group, QPalette::Text, ToQColor(FFont.Color()));
    }
    pal.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(clGrayText));
    pal.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGrayText));
    FQt->Widget->setPalette(pal);
}

// A disabled input field shows the button face behind its text instead of its Color. The
// alternate base (behind a calendar's weekday names) follows the field, which its text is set for.
void TControl::ApplyFieldColor()
{
    // Only controls whose Color fills an input field have their base roles set.
    if (!FColorFillsField || !FQt->Widget) return;
    QPalette pal = FQt->Widget->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::AlternateBase}) {
        pal.setColor(QPalette::Active, role, ToQColor(FColor));
        pal.setColor(QPalette::Inactive, role, ToQColor(FColor));
        pal.setColor(QPalette::Disabled, role, ToQColor(clBtnFace));
    }
    FQt->Widget->setPalette(pal);
}

void TControl::SetCursor(TCursor cursor)
{
    FCursor = cursor;
    ApplyCursor();
    Perform(CM_CURSORCHANGED);
}

void TControl::ApplyCursor()
{
    if (!FQt->Widget) return;
    // crDefault unsets the cursor, so the widget shows its parent's cursor.
    if (FCursor == crDefault)
        FQt->Widget->unsetCursor();
    else
        FQt->Widget->setCursor(bridge::QtCursor(FCursor));
}

void TControl::SetPopupMenu(TPopupMenu *menu)
{
    // The link to the old menu is dropped first, so only the current menu notifies this control
    // when it is freed.
    if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = menu;
    if (menu) menu->FreeNotification(this);
}

void TControl::SetAction(TBasicAction *action)
{
    if (FAction) FAction->RemoveFreeNotification(this);
    FAction = action;
    if (action) {
        action->FreeNotification(this);
        // With checkDefaults false, every listed property is copied from the action.
        ActionChange(action, false);
    }
}

void TControl::ActionChange(TObject *sender, bool checkDefaults)
{
    const auto *action = dynamic_cast<const TAction *>(sender);
    if (!action) return;
    // With checkDefaults, the caption and hint are taken only when empty, and Enabled and Visible
    // only while they are still true.
    if (!checkDefaults || Caption().empty()) SetCaption(action->Caption);
    if (!checkDefaults || Hint().empty()) SetHint(action->Hint);
    if (!checkDefaults || Enabled()) SetEnabled(action->Enabled);
    if (!checkDefaults || Visible()) SetVisible(action->Visible);
}

void TControl::Invalidate()
{
    if (FQt->Widget) FQt->Widget->update();
}

void TControl::Update()
{
    // Paints at once, and only when the widget is visible; Invalidate only schedules a paint.
    if (FQt->Widget && FQt->Widget->isVisible()) FQt->Widget->repaint();
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

void TControl::BringToFront()
{
    if (FQt->Widget) FQt->Widget->raise();
}

bool TControl::MouseCapture() const
{
    // A windowed control compares the window-level capture against its handle; any other control
    // compares Qt's mouse grabber against its widget.
    if (auto *win = dynamic_cast<const TWinControl *>(this)) return GetCapture() == win->Handle();
    return FQt->Widget && QWidget::mouseGrabber() == FQt->Widget.data();
}

void TControl::SetMouseCapture(bool capture)
{
    if (!FQt->Widget) return;
    auto *win = dynamic_cast<TWinControl *>(this);
    if (capture) {
        if (win)
            SetCapture(win->Handle());
        else
            FQt->Widget->grabMouse();
    } else if (MouseCapture()) {
        // The capture is released only when this control holds it, so another control's capture is
        // never dropped.
        if (win)
            ReleaseCapture();
        else
            FQt->Widget->releaseMouse();
    }
}

void TControl::PaintRequested()
{
    Perform(WM_PAINT, 0, 0);
}

// --- mouse and click -------------------------------------------------------------------------------

void TControl::Click()
{
    // When the action reports that it executed, it takes the click and OnClick does not fire.
    if (FAction && FAction->Execute()) return;
    if (OnClick) OnClick(this);
}

void TControl::DblClick()
{
    if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::Resize()
{
    if (OnResize) OnResize(this);
}

// --- dragging ---------------------------------------------------------------------------------------

void TControl::BeginDrag(bool immediately)
{
    drag::Begin(this, immediately);
}

bool TControl::Dragging() const
{
    return drag::IsDragging(this);
}

void TControl::DragOver(TObject *source, int x, int y, TDragState state, bool &accept)
{
    // Accepts by default exactly when a handler is assigned, and the handler may change that.
    accept = static_cast<bool>(OnDragOver);
    if (OnDragOver) OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject *source, int x, int y)
{
    if (OnDragDrop) OnDragDrop(this, source, x, y);
}

// --- windowless controls ------------------------------------------------------------------------------

TGraphicControl::TGraphicControl(TComponent *owner) : TControl(owner), FCanvas(new TCanvas)
{
    // A windowless control takes its parent's colour by default and draws on its own
    // ControlSurface.
    FParentColor = true;
    AttachWidget(new ControlSurface(this));
}

TGraphicControl::~TGraphicControl()
{
    delete FCanvas;
}

TCanvas &TGraphicControl::Canvas()
{
    return *FCanvas;
}

void TGraphicControl::PaintRequested()
{
    bridge::PaintSurface(this, Widget(), *FCanvas, false);  // no background of its own to erase
}

void TGraphicControl::Dispatch(TMessage &m)
{
    if (m.Msg == WM_PAINT) {
        // WM_PAINT goes to the bridge with Paint as the drawing step, not to the base Dispatch.
        bridge::PaintMessage(this, FCanvas, m, [this] { Paint(); });
        return;
    }
    TControl::Dispatch(m);
}
