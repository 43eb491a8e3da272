// Private: the way a key takes before the focused control hears it, as the system's dialog
// manager routes it. A key press goes first to the form's short-cuts (TForm::IsShortCut); then
// Tab, the arrows, Enter and Escape (and Ctrl+PageDown, Ctrl+PageUp, which turn tab pages), unless
// the control keeps them (WM_GETDLGCODE), go to the form as CM_DIALOGKEY; a character the control does not take as text goes to the form as
// CM_DIALOGCHAR. Whatever is taken there never reaches the control. Alt pressed and released
// alone, and Alt with a character no one took, send the form WM_SYSCOMMAND SC_KEYMENU (lParam: the
// character, 0 for Alt alone), which X11 has no notion of.
#pragma once

#include "platform/ui/kernel/Messages.h"

class QWidget;
class TControl;

namespace bridge {

// The WM_GETDLGCODE answer of a control's widget when its class gives none.
LRESULT DialogCode(const QWidget *widget);
// True when the short-cuts or the form's dialog keys took the WM_KEYDOWN/WM_SYSKEYDOWN `key`.
bool KeyTakenByForm(TControl *control, const TMessage &key);
// True when the form took the WM_CHAR `character` as CM_DIALOGCHAR.
bool CharTakenByForm(TControl *control, const TMessage &character);
// The form of `control` gets SC_KEYMENU with `character` (0: Alt alone).
void SendKeyMenu(TControl *control, char32_t character);

}  // namespace bridge
