// What the layer asks of the window manager itself, where Qt's window flags have no word for it:
// that a window is a notification, and that a shown window on another virtual desktop come to the
// one in use. Made through X11 directly when the platform is xcb; elsewhere nothing is asked.
#pragma once

class QWidget;

// What the window manager and compositor are told a top-level window is.
enum class TWindowManagerKind {
    AsQtSays,      // what its Qt window flags make it (a pop-up of the program's own: a tooltip)
    Notification,  // a window that rises on its own, as a desktop notification does
};

// Gives `window` that kind, now and each time it is shown (Qt's flags would take it back). A
// pop-up told it is a tooltip is kept inside the work area by some compositors (marco's) as it is
// mapped, so a window that slides out of a panel would be seen at its resting place at once.
void SetWindowManagerKind(QWidget *window, TWindowManagerKind kind);
TWindowManagerKind WindowManagerKind(const QWidget *window);

// When the shown `window` sits on another virtual desktop than the one in use, asks the window
// manager to move it there.
void MoveToCurrentDesktop(QWidget *window);
