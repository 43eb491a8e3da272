// What a window is created with: its style, extended style and class style (the system's
// constants), and the window it belongs to. A windowed control fills them in CreateParams; the
// layer turns them into the Qt window flags in one place (WindowFlagsOf). A WS_POPUP window with
// WS_EX_TOOLWINDOW and no caption is a pop-up of the program's own (menu levels, hints): it has no
// task-bar entry, is never activated and never takes the focus (it is shown without activating
// and a press on it leaves the active window as it is), sits exactly where it is placed (the
// window manager does not place it), and can be shaped by a region. A pop-up with WS_EX_NOACTIVATE
// but not WS_EX_TOOLWINDOW rises on its own, as a desktop notification does, and the window manager
// is told so. WS_EX_TOPMOST keeps any window above ordinary ones.
#pragma once

#include "platform/ui/kernel/Messages.h"

#include <QFlags>
#include <Qt>

constexpr unsigned WS_POPUP = 0x80000000u;         // a top-level window of no standard frame
constexpr unsigned WS_CHILD = 0x40000000u;         // a window inside its parent
constexpr unsigned WS_CLIPSIBLINGS = 0x04000000u;  // siblings are not drawn over
constexpr unsigned WS_CAPTION = 0x00C00000u;       // a title bar (WS_BORDER | WS_DLGFRAME)
constexpr unsigned WS_BORDER = 0x00800000u;        // a one-pixel black border
constexpr unsigned WS_SYSMENU = 0x00080000u;       // a system menu and close button
constexpr unsigned WS_THICKFRAME = 0x00040000u;    // a sizing border
constexpr unsigned WS_MINIMIZEBOX = 0x00020000u;   // a minimise button
constexpr unsigned WS_MAXIMIZEBOX = 0x00010000u;   // a maximise button
constexpr unsigned WS_EX_TOPMOST = 0x00000008u;    // above ordinary windows
constexpr unsigned WS_EX_TOOLWINDOW = 0x00000080u; // no task-bar entry
constexpr unsigned WS_EX_LAYERED = 0x00080000u;    // per-window opacity
constexpr unsigned WS_EX_NOACTIVATE = 0x08000000u; // never activated by a press
constexpr unsigned CS_SAVEBITS = 0x0800u;          // keeps what it covers (no effect here)
constexpr unsigned CS_DROPSHADOW = 0x00020000u;    // a drop shadow (no effect here)

// What a window is created with.
struct TCreateParams {
    unsigned Style = 0;
    unsigned ExStyle = 0;
    unsigned WindowClassStyle = 0;
    HWND WndParent = 0;
};

// The parameters describe a pop-up of the program's own (see above).
bool IsPopupWindow(const TCreateParams &params);
// ... one that rises on its own as a notification (see above).
bool IsNotificationWindow(const TCreateParams &params);
// The Qt window flags that give a top-level window these parameters.
Qt::WindowFlags WindowFlagsOf(const TCreateParams &params);
// Gives a top-level widget those flags. A change of hints alone (on top, decoration, buttons) goes
// to the window as it stands, so a shown window is not made again and does not flicker; a change
// of kind makes it again, shown as it was.
void ApplyWindowFlags(class QWidget *window, Qt::WindowFlags flags);
