// Private: what a modal form does to the other windows. While it runs, the windows that were up
// when it opened take no input from the user (no mouse, keys, wheel, drops or system close), as the
// system disables them; a press on one brings the modal window forward. Windows opened while it
// runs take input as usual, and code still reaches every window. Holds nest: a window is given back
// when the last hold on it ends.
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace modal {

// A modal window or message box is opening: the active form and the window holding the capture
// get WM_CANCELMODE, so a drag, a pressed button or an open menu of theirs ends.
void CancelModes();

// Holds every visible top-level window but `modal` from the user's input for its lifetime.
class InputHold {
public:
    explicit InputHold(QWidget *modal);
    ~InputHold();
    InputHold(const InputHold &) = delete;
    InputHold &operator=(const InputHold &) = delete;

private:
    QPointer<QWidget> FModal;
    std::vector<QPointer<QWidget>> FHeld;
    std::vector<QMetaObject::Connection> FForget;  // drop a held window's entry when it goes
};

}  // namespace modal
