// Real input for window tests: Qt mouse and key events delivered the way the window system delivers
// them (QTest on a window handle), so they reach the widget Qt finds under the point or holding the
// focus, pass modal blocking, popups, shortcuts and the layer's translation into messages, and only
// then a handler. Use it wherever a user acts; call a handler directly only where no user input
// exists (a timer, a message from another program).
//
//   realinput::Click(Fm_Main->TV, nodeCentre);          // selects the node under the point
//   realinput::Key(Qt::Key_F2);                          // to the focused control of the active window
//   realinput::Type("新标题");                            // one key per character, Chinese included
//   realinput::Key(Qt::Key_Return);
//   realinput::Click(Fm_Main->TV, at, Qt::RightButton);  // opens the tree's pop-up menu ...
//   realinput::Choose(Fm_Main->TI_Rename);               // ... and picks a command in it
//   realinput::Choose(Fm_Main->N34, realinput::ByKeyboard);  // the menu bar, by arrows and Enter
//
// Points are in the control's client coordinates (the coordinates of its mouse messages). Every
// call pumps the events it caused before returning. A call the user could not make (a control
// that is not on screen, no active window, a menu item out of reach) fails the running test.
#pragma once

#include "platform/gfx/Geometry.h"

#include <QPoint>
#include <Qt>

#include <functional>
#include <string>

class QWidget;
class TComboBox;
class TControl;
class TForm;
class TMenuItem;

namespace realinput {

// --- mouse ---------------------------------------------------------------------------------------
// A press and release of `button` at `at` (the control's centre when omitted).
void Click(TControl *control, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {});
void Click(TControl *control, TPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {});
void DoubleClick(TControl *control, TPoint at);
// Left button pressed at `from` on `source`, moved in small steps to `to` on `target`, released
// there (a drag and drop, also between controls). Both points are taken where the controls stand
// at the press; the pointer then goes on the screen, so a window the drag moves stays under it.
void Drag(TControl *source, TPoint from, TControl *target, TPoint to);

// --- keyboard ------------------------------------------------------------------------------------
// A key pressed and released, to the focused control of the active window (modifier keys go down
// first and up last, as on a keyboard).
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
// Each character of UTF-8 `text` typed as one key, as a keyboard or an input method sends it.
void Type(const std::string &text);
// An input method (IBus with pinyin) at the focused box: `composition` shown at the caret, then
// `chosen` committed, with no key event of its own.
void Compose(const std::string &composition, const std::string &chosen);
// True while a commit of Compose is being delivered: a window opened now would open inside the
// input method's event, which the input method does not expect.
bool InsideCommit();

// --- menus ---------------------------------------------------------------------------------------
enum MenuWay { ByMouse, ByKeyboard };
// Chooses `item` in the menu that shows it: a pop-up menu already open (right-click its control
// first), or the menu bar of its window. By mouse: a click on each level; by keyboard: the arrows
// to each level and Enter (a menu of the menu bar is opened by a click on its title first). It
// knows the plain menu bar and Qt's pop-up menus, not yet the skinned menu bar of a themed window.
void Choose(TMenuItem *item, MenuWay way = ByMouse);

// Picks entry `index` of a drop-down list: a click opens the list, the arrows go from the current
// entry to it, Enter takes it. (A click on an entry is left out: the list ignores a release that
// comes too soon after it opened, which would make a test depend on the wall clock.)
void Pick(TComboBox *box, int index);

// --- the window manager --------------------------------------------------------------------------
// The user minimises (or restores, maximises) the window from its frame or the task bar: a window
// state change reported by the window system.
void SetWindowState(TForm *form, Qt::WindowState state);
// The user closes the window from its frame; false when the window refused.
bool CloseWindow(TForm *form);
// The form's window becomes the active one (as a click on its title would make it).
void Activate(TForm *form);

// --- waiting -------------------------------------------------------------------------------------
// Runs queued events (and deferred deletions) until `condition` holds; false when it still does
// not after a bounded spin of about two seconds.
bool PumpUntil(const std::function<bool()> &condition);
// Runs what is queued now, and deferred deletions.
void Pump();

// --- modal dialogs -------------------------------------------------------------------------------
// Runs `act` on the next modal window as soon as it is up: a real dialog that what the test does
// next opens (and `act` answers, typically with keys). One that never comes runs nothing.
void OnNextModal(std::function<void(QWidget *dialog)> act);

}  // namespace realinput
