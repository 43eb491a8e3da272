#include "platform/ui/kernel/ControlBridge_p.h"

#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/KeyRouting_p.h"
#include "platform/ui/kernel/SizeMoveLoop_p.h"
#include "platform/ui/desktop/Screen.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QPointer>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace bridge {

namespace {

std::unordered_map<HWND, TWinControl *> &Handles()
{
    static std::unordered_map<HWND, TWinControl *> table;
    return table;
}

std::unordered_set<const TControl *> &Live()
{
    static std::unordered_set<const TControl *> live;
    return live;
}

QtDelivery *&Delivery()
{
    static QtDelivery *current = nullptr;
    return current;
}

const char *const kControlProperty = "mbControl";

// Virtual key of a Qt key; 0 when it has none.
int VirtualKey(const QKeyEvent *e)
{
    const int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return VK_F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    default: return 0;
    }
}

WPARAM MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    WPARAM w = 0;
    if (buttons & Qt::LeftButton) w |= MK_LBUTTON;
    if (buttons & Qt::RightButton) w |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) w |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier) w |= MK_SHIFT;
    if (mods & Qt::ControlModifier) w |= MK_CONTROL;
    return w;
}

UINT ButtonMessage(QEvent::Type type, Qt::MouseButton button)
{
    const int column = type == QEvent::MouseButtonPress ? 0 : type == QEvent::MouseButtonRelease ? 1 : 2;
    switch (button) {
    case Qt::LeftButton: return WM_LBUTTONDOWN + column;
    case Qt::RightButton: return WM_RBUTTONDOWN + column;
    case Qt::MiddleButton: return WM_MBUTTONDOWN + column;
    default: return 0;
    }
}

// Position in the control's client coordinates of a point on `widget`.
TPoint ClientPoint(TControl *control, QWidget *widget, const QPointF &pos)
{
    const QPoint global = widget->mapToGlobal(pos.toPoint());
    return control->ScreenToClient(FromQPoint(global));
}

// Input that goes past OnMessage first: true when OnMessage took it.
bool Queued(TControl *control, UINT msg, WPARAM w, LPARAM l)
{
    TMsg m;
    auto *win = dynamic_cast<TWinControl *>(control);
    m.hwnd = win ? win->Handle() : 0;
    m.message = msg;
    m.wParam = w;
    m.lParam = l;
    m.pt = CursorPos();
    return Application->DispatchQueued(m);
}

// A press on a child window: every window above it hears WM_PARENTNOTIFY first, the nearest first
// (lParam: the point in that window's client coordinates).
void NotifyAncestorsOfPress(TControl *control, UINT press, const TPoint &screen)
{
    TControl *child = control;
    while (child && !dynamic_cast<TWinControl *>(child)) child = child->Parent();
    if (!child) return;
    for (TWinControl *ancestor = child->Parent(); ancestor; ancestor = ancestor->Parent()) {
        const TPoint p = ancestor->ScreenToClient(screen);
        Guarded([&] { ancestor->Perform(WM_PARENTNOTIFY, MAKEWPARAM(static_cast<int>(press), 0), MAKELPARAM(p.X, p.Y)); });
        if (!IsLive(ancestor) || !IsLive(control)) return;
    }
}

QPointer<QWidget> &PressedWidget()
{
    static QPointer<QWidget> pressed;
    return pressed;
}

bool MouseEvent(TControl *control, QWidget *widget, QMouseEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
        PressedWidget() = widget;
    else if (e->type() == QEvent::MouseButtonRelease && e->buttons() == Qt::NoButton)
        PressedWidget() = nullptr;
    if (e->type() == QEvent::MouseMove) {
        const TPoint p = ClientPoint(control, widget, e->position());
        TMessage m{WM_MOUSEMOVE, MouseKeys(e->buttons(), e->modifiers()), MAKELPARAM(p.X, p.Y), 0};
        if (Queued(control, m.Msg, m.WParam, m.LParam)) return true;
        return !DeliverFromQt(control, m);
    }
    const UINT msg = ButtonMessage(e->type(), e->button());
    if (msg == 0) return false;
    const TPoint p = ClientPoint(control, widget, e->position());
    TMessage m{msg, MouseKeys(e->buttons(), e->modifiers()), MAKELPARAM(p.X, p.Y), 0};
    if (Queued(control, m.Msg, m.WParam, m.LParam)) return true;
    if (e->type() == QEvent::MouseButtonPress) {
        NotifyAncestorsOfPress(control, msg, FromQPoint(widget->mapToGlobal(e->position().toPoint())));
        if (!IsLive(control)) return true;
    }
    return !DeliverFromQt(control, m);
}

// Alt went down with no other key since: its release is a request for the menu bar.
bool &AltAlone()
{
    static bool alone = false;
    return alone;
}

bool KeyEvent(TControl *control, QKeyEvent *e)
{
    const int vk = VirtualKey(e);
    // Alt, and every key pressed while it is held, arrive as system keys; so does F10.
    const bool alt = (e->modifiers() & Qt::AltModifier) || vk == VK_MENU;
    const bool systemKey = alt || vk == VK_F10;
    const Qt::KeyboardModifiers modifiers = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const LPARAM keyData = 1 | (alt ? KF_ALTDOWN : 0);
    if (e->type() == QEvent::KeyRelease) {
        if (vk == 0) return false;
        // Alt released alone, or F10 alone, asks for the menu bar.
        const bool menuRequest = (vk == VK_MENU && AltAlone()) || (vk == VK_F10 && modifiers == Qt::NoModifier);
        if (vk == VK_MENU) AltAlone() = false;
        TMessage m{static_cast<UINT>(systemKey ? WM_SYSKEYUP : WM_KEYUP), static_cast<WPARAM>(vk), keyData, 0};
        if (Queued(control, m.Msg, m.WParam, m.LParam)) return true;
        const bool untaken = DeliverFromQt(control, m);
        if (menuRequest && untaken && IsLive(control)) SendKeyMenu(control, 0);
        return !untaken;
    }
    if (!e->isAutoRepeat()) AltAlone() = vk == VK_MENU;
    if (vk != 0) {
        TMessage m{static_cast<UINT>(systemKey ? WM_SYSKEYDOWN : WM_KEYDOWN), static_cast<WPARAM>(vk), keyData, 0};
        if (Queued(control, m.Msg, m.WParam, m.LParam)) return true;
        bool taken = false;
        Guarded([&] { taken = KeyTakenByForm(control, m); });
        if (taken || !IsLive(control)) return true;
        if (!DeliverFromQt(control, m)) return true;
        if (!IsLive(control)) return true;
        // Shift+F10 asks the focused control for its pop-up menu, as the Menu key does.
        if (vk == VK_F10 && modifiers == Qt::ShiftModifier) {
            TMessage request{WM_CONTEXTMENU, 0, MAKELPARAM(-1, -1), 0};
            DeliverFromQt(control, request);
            return true;
        }
    }
    // The character the key types, as WM_CHAR (Enter, Escape and Backspace included).
    QString text = e->text();
    if (alt && text.isEmpty() && ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')))
        text = QChar(vk).toLower();  // some keyboards type nothing with Alt: the key's own character
    if (text.isEmpty() || (e->modifiers() & Qt::ControlModifier && vk >= 'A' && vk <= 'Z')) return false;
    const char32_t ch = text.toUcs4().value(0);
    TMessage c{static_cast<UINT>(alt ? WM_SYSCHAR : WM_CHAR), static_cast<WPARAM>(ch), keyData, 0};
    if (Queued(control, c.Msg, c.WParam, c.LParam)) return true;
    if (!alt) {
        bool taken = false;
        Guarded([&] { taken = CharTakenByForm(control, c); });
        if (taken || !IsLive(control)) return true;
    }
    const bool untaken = DeliverFromQt(control, c);
    if (alt && untaken && IsLive(control)) SendKeyMenu(control, ch);
    return !untaken;
}

// An input method's committed text reaches the control as characters, one WM_CHAR each, as the
// system hands a composition's result to a window; a character a handler clears is left out of
// what the widget inserts. The composition itself (preedit) stays the input method's.
bool CommitEvent(TControl *control, QInputMethodEvent *e)
{
    const QString committed = e->commitString();
    if (committed.isEmpty()) return false;
    QString kept;
    for (const char32_t ch : committed.toUcs4()) {
        TMessage c{WM_CHAR, static_cast<WPARAM>(ch), 1, 0};
        if (Queued(control, c.Msg, c.WParam, c.LParam)) continue;
        const bool untaken = DeliverFromQt(control, c);
        if (!IsLive(control)) return true;
        if (untaken) kept.append(QString::fromUcs4(&ch, 1));
    }
    if (kept != committed) e->setCommitString(kept, e->replacementStart(), e->replacementLength());
    return false;
}

}  // namespace

HWND RegisterHandle(TWinControl *control)
{
    static HWND next = 0x10000;
    next += 4;
    Handles()[next] = control;
    return next;
}

void UnregisterHandle(HWND handle)
{
    Handles().erase(handle);
}

TWinControl *ControlOfHandle(HWND handle)
{
    auto it = Handles().find(handle);
    return it == Handles().end() ? nullptr : it->second;
}

void RegisterControl(TControl *control, QWidget *widget)
{
    Live().insert(control);
    if (widget) widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void *>(control)));
}

void UnregisterControl(TControl *control)
{
    Live().erase(control);
}

bool IsLive(const TControl *control)
{
    return control && Live().count(control) != 0;
}

TControl *ControlOfWidget(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kControlProperty);
        if (v.isValid()) {
            auto *c = static_cast<TControl *>(v.value<void *>());
            if (IsLive(c)) return c;
        }
    }
    return nullptr;
}

QtDelivery *CurrentDelivery()
{
    return Delivery();
}

bool DeliverFromQt(TControl *control, TMessage &message)
{
    if (control->DeliveryBlocked()) return true;
    QtDelivery d{&message, false, Delivery()};
    Delivery() = &d;
    // The very record goes through the window procedure, so DefaultHandler can recognise it.
    Guarded([&] {
        if (control->WindowProc)
            control->WindowProc(message);
        else
            control->WndProc(message);
    });
    Delivery() = d.outer;
    return d.passToQt;
}

void ReportException()
{
    try {
        throw;
    } catch (const std::exception &e) {
        Application->HandleException(nullptr, e);
    } catch (...) {
        Application->HandleException(nullptr, std::runtime_error("unknown failure"));
    }
}

void StopHeldScrollBars(const QWidget *within)
{
    if (!within || QGuiApplication::mouseButtons() == Qt::NoButton) return;
    // Disabling one is the only public way to end its repeat and let its arrow up.
    for (QAbstractSlider *bar : within->findChildren<QAbstractSlider *>()) {
        if (!bar->isEnabled()) continue;
        bar->setEnabled(false);
        bar->setEnabled(true);
    }
}

TControl *PressedControl()
{
    QWidget *w = PressedWidget();
    if (!w || QGuiApplication::mouseButtons() == Qt::NoButton) return nullptr;
    TControl *c = ControlOfWidget(w);
    return IsLive(c) ? c : nullptr;
}

bool TranslateEvent(TControl *control, QWidget *widget, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return MouseEvent(control, widget, static_cast<QMouseEvent *>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // A key another control left goes up to its parents in Qt; in the system it never
        // reaches the window below, and it has been through the form's routing once already.
        QWidget *focus = QApplication::focusWidget();
        if (focus && focus != widget && widget->isAncestorOf(focus) && ControlOfWidget(focus) != control) return false;
        return KeyEvent(control, static_cast<QKeyEvent *>(event));
    }
    case QEvent::InputMethod:
        return CommitEvent(control, static_cast<QInputMethodEvent *>(event));
    case QEvent::Wheel: {
        auto *e = static_cast<QWheelEvent *>(event);
        const QPoint g = e->globalPosition().toPoint();
        TMessage m{WM_MOUSEWHEEL, MAKEWPARAM(static_cast<int>(MouseKeys(e->buttons(), e->modifiers())), e->angleDelta().y()),
                   MAKELPARAM(g.x(), g.y()), 0};
        if (Queued(control, m.Msg, m.WParam, m.LParam)) return true;
        return !DeliverFromQt(control, m);
    }
    case QEvent::ContextMenu: {
        auto *e = static_cast<QContextMenuEvent *>(event);
        const QPoint g = e->globalPos();
        const LPARAM where = e->reason() == QContextMenuEvent::Keyboard ? MAKELPARAM(-1, -1) : MAKELPARAM(g.x(), g.y());
        TMessage m{WM_CONTEXTMENU, 0, where, 0};
        return !DeliverFromQt(control, m);
    }
    case QEvent::FocusIn: {
        TMessage m{WM_SETFOCUS, 0, 0, 0};
        DeliverFromQt(control, m);
        return false;  // Qt keeps its own focus handling
    }
    case QEvent::FocusOut: {
        TMessage m{WM_KILLFOCUS, 0, 0, 0};
        DeliverFromQt(control, m);
        return false;
    }
    case QEvent::ToolTip:
        return true;  // hints are the application's own
    default:
        return false;
    }
}

bool EventFilter::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !IsLive(FControl)) return false;
    unsigned kind = 0;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel: kind = kWatchMouse; break;
    case QEvent::ContextMenu:
        // The Menu key asks the focused widget, where a scrolling control watches its keys and not
        // its mouse; the mouse asks the widget under the pointer.
        kind = static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard ? kWatchKeys : kWatchMouse;
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod: kind = kWatchKeys; break;
    case QEvent::FocusIn:
    case QEvent::FocusOut: kind = kWatchFocus; break;
    case QEvent::ToolTip: return true;
    default: return false;
    }
    return (FKinds & kind) != 0 && TranslateEvent(FControl, widget, event);
}

Qt::CursorShape QtCursor(TCursor cursor)
{
    switch (cursor) {
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crDrag: return Qt::DragMoveCursor;
    case crNoDrop:
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

void WatchWidget(TControl *control, QWidget *widget, unsigned kinds)
{
    widget->installEventFilter(new EventFilter(control, widget, kinds));
}

}  // namespace bridge

ControlSurface::ControlSurface(TControl *control, QWidget *parent) : QWidget(parent), FControl(control)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
}

bool ControlSurface::ChildSizing(QEvent *event)
{
    // Only a child window answers for itself; a form's own frame is the form window's.
    auto *win = dynamic_cast<TWinControl *>(FControl);
    if (!win || FControl->FTopLevel || !FControl->Parent()) return false;
    const auto *e = static_cast<const QMouseEvent *>(event);
    if (event->type() == QEvent::MouseButtonPress && e->button() != Qt::LeftButton) return false;
    const QPoint g = e->globalPosition().toPoint();
    LRESULT hit = HTCLIENT;
    bridge::Guarded([&] { hit = win->Perform(WM_NCHITTEST, 0, MAKELPARAM(g.x(), g.y())); });
    const WPARAM edge = SizingEdgeOfHit(hit);
    if (event->type() == QEvent::MouseMove) {
        // Over a sizing part (a status bar's grip) the sizing shape shows, elsewhere its own cursor.
        if (edge)
            setCursor(CursorOfHit(hit));
        else if (FSizingCursor)
            FControl->ApplyCursor();
        FSizingCursor = edge != 0;
        return false;
    }
    if (!edge) return false;
    // A press there sizes the form the control stands on, as a press on the form's own edge would.
    if (TForm *form = GetParentForm(FControl))
        bridge::Guarded([&] { form->Perform(WM_SYSCOMMAND, SC_SIZE | edge, MAKELPARAM(g.x(), g.y())); });
    return true;
}

bool ControlSurface::event(QEvent *event)
{
    if (FControl && bridge::IsLive(FControl) &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress) && ChildSizing(event))
        return true;
    if (FControl && bridge::IsLive(FControl) && event->type() != QEvent::Paint &&
        bridge::TranslateEvent(FControl, this, event))
        return true;
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // A window's mouse input is its own: it never goes on to the window below.
        event->accept();
        return true;
    default:
        return handled;
    }
}

void ControlSurface::paintEvent(QPaintEvent *)
{
    if (!FControl || !bridge::IsLive(FControl)) return;
    bridge::Guarded([&] { FControl->PaintRequested(); });
}
