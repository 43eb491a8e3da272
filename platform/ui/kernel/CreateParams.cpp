/*
 * Turns a window's creation parameters into Qt window flags and gives them to a widget. The two
 * predicates sort out the program's own pop-ups and notifications. WindowFlagsOf builds the flags
 * from the styles. ApplyWindowFlags changes a window's hints in place when its kind stays the
 * same.
 */
#include "platform/ui/kernel/CreateParams.h"

#include <QWidget>
#include <QWindow>

bool IsPopupWindow(const TCreateParams &params)
{
    // WS_CAPTION is two bits, so a full caption needs both: a WS_POPUP tool window with only
    // WS_BORDER still counts as a pop-up.
    return (params.Style & WS_POPUP) && (params.ExStyle & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE)) &&
           (params.Style & WS_CAPTION) != WS_CAPTION;
}

bool IsNotificationWindow(const TCreateParams &params)
{
    return IsPopupWindow(params) && !(params.ExStyle & WS_EX_TOOLWINDOW);
}

Qt::WindowFlags WindowFlagsOf(const TCreateParams &params)
{
    // A child window is a plain widget, so no top-level flag applies to it, not even
    // WS_EX_TOPMOST.
    if (params.Style & WS_CHILD) return Qt::Widget;
    // Placed by its owner, never activated, no task-bar entry: the window manager leaves it alone.
    if (IsPopupWindow(params)) {
        Qt::WindowFlags popup = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
        if (params.ExStyle & WS_EX_TOPMOST) popup |= Qt::WindowStaysOnTopHint;
        return popup;
    }
    Qt::WindowFlags flags = (params.ExStyle & WS_EX_TOOLWINDOW) ? Qt::Tool : Qt::Window;
    if ((params.Style & WS_CAPTION) == WS_CAPTION) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (params.Style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (params.Style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
        if (params.Style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    } else {
        flags |= Qt::FramelessWindowHint;
    }
    if (params.ExStyle & WS_EX_TOPMOST) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

void ApplyWindowFlags(QWidget *window, Qt::WindowFlags flags)
{
    if (window->windowFlags() == flags) return;
    QWindow *native = window->windowHandle();
    // The window type under the mask is the same, so only the hints differ and the existing native
    // window takes them.
    if (native && (window->windowFlags() & Qt::WindowType_Mask) == (flags & Qt::WindowType_Mask)) {
        window->overrideWindowFlags(flags);
        native->setFlags(flags);
        return;
    }
    // setWindowFlags hides the widget, so a window that was shown is shown again.
    const bool shown = window->isVisible();
    window->setWindowFlags(flags);
    if (shown) window->show();
}
