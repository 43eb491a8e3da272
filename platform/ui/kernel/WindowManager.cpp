#include "platform/ui/kernel/WindowManager_p.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// Qt's own connection to the X server, so that what is asked here reaches the server in order with
// what Qt asks (the type before the map, the desktop move before the activation); none off X11.
xcb_connection_t *X11()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t *x, const char *name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<uint32_t> Cardinal(xcb_connection_t *x, xcb_window_t window, const char *name)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, Atom(x, name), XCB_ATOM_CARDINAL, 0, 1), nullptr), &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return std::nullopt;
    return *static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
}

xcb_window_t RootOf(xcb_connection_t *x, xcb_window_t window)
{
    Reply<xcb_get_geometry_reply_t> reply(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr), &std::free);
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

void TellNotification(QWidget *window)
{
    xcb_connection_t *x = X11();
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    if (!x || !id) return;
    const xcb_atom_t notification = Atom(x, "_NET_WM_WINDOW_TYPE_NOTIFICATION");
    if (notification == XCB_ATOM_NONE) return;
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, Atom(x, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &notification);
    xcb_flush(x);
}

// Keeps a window typed a notification: the window is made (and Qt writes its own type) when it is
// first shown, and the show event comes between that and the map the window manager sees.
class NotificationKind : public QObject {
public:
    explicit NotificationKind(QWidget *window) : QObject(window), FWindow(window)
    {
        window->installEventFilter(this);
        TellNotification(window);
    }

    static NotificationKind *Of(const QWidget *window)
    {
        for (QObject *child : window->children())
            if (auto *kind = dynamic_cast<NotificationKind *>(child)) return kind;
        return nullptr;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == FWindow && event->type() == QEvent::Show) TellNotification(FWindow);
        return false;
    }

private:
    QWidget *FWindow;
};

}  // namespace

void SetWindowManagerKind(QWidget *window, TWindowManagerKind kind)
{
    NotificationKind *kept = NotificationKind::Of(window);
    if (kind == TWindowManagerKind::Notification) {
        if (kept)
            TellNotification(window);  // Qt may have written its type again with new flags
        else
            new NotificationKind(window);
        return;
    }
    delete kept;  // Qt writes its own type again with the next flags it is given
}

TWindowManagerKind WindowManagerKind(const QWidget *window)
{
    return NotificationKind::Of(window) ? TWindowManagerKind::Notification : TWindowManagerKind::AsQtSays;
}

void MoveToCurrentDesktop(QWidget *window)
{
    xcb_connection_t *x = X11();
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    if (!x || !id) return;
    const xcb_window_t root = RootOf(x, id);
    if (root == XCB_WINDOW_NONE) return;
    const std::optional<uint32_t> current = Cardinal(x, root, "_NET_CURRENT_DESKTOP");
    const std::optional<uint32_t> desktop = Cardinal(x, id, "_NET_WM_DESKTOP");
    constexpr uint32_t everyDesktop = 0xFFFFFFFF;
    if (!current || !desktop || *desktop == *current || *desktop == everyDesktop) return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = Atom(x, "_NET_WM_DESKTOP");
    message.data.data32[0] = *current;
    message.data.data32[1] = 1;  // asked by the application itself
    xcb_send_event(x, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(x);
}
