#include "platform/ui/kernel/KeyRouting_p.h"

#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/ControlBridge_p.h"
#include "platform/ui/kernel/Form.h"

#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The WM_GETDLGCODE bit that keeps a key with the control; 0 for a key that is no dialog key.
LRESULT DialogKeyMask(int key)
{
    switch (key) {
    case VK_TAB: return DLGC_WANTTAB;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: return DLGC_WANTARROWS;
    case VK_RETURN:
    case VK_EXECUTE:
    case VK_ESCAPE:
    case VK_CANCEL: return DLGC_WANTALLKEYS;
    default: return 0;
    }
}

}  // namespace

LRESULT bridge::DialogCode(const QWidget *widget)
{
    if (!widget || dynamic_cast<const ControlSurface *>(widget)) return 0;  // self-painting: keeps no key
    const LRESULT text = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (auto *edit = qobject_cast<const QTextEdit *>(widget))
        return text | DLGC_WANTALLKEYS | (edit->tabChangesFocus() ? 0 : DLGC_WANTTAB);
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(widget))
        return text | DLGC_WANTALLKEYS | (edit->tabChangesFocus() ? 0 : DLGC_WANTTAB);
    return text;  // Qt's own input widgets move within themselves by the arrows
}

bool bridge::KeyTakenByForm(TControl *control, const TMessage &key)
{
    TForm *form = GetParentForm(control);
    if (!form) return false;
    TWMKey shortCut{key.Msg, static_cast<int>(key.WParam), key.LParam, 0};
    if (form->IsShortCut(shortCut)) return true;
    // An MDI child's keys are short-cuts of its MDI form too (the application's main form), whose
    // menu serves the children.
    if (TForm *main = Application->MainForm(); form->FormStyle() == fsMDIChild && main && main != form) {
        if (main->IsShortCut(shortCut)) return true;
        if (!IsLive(form)) return true;
    }
    if (!IsLive(control) || !IsLive(form)) return true;
    LRESULT mask = DialogKeyMask(static_cast<int>(key.WParam));
    // Ctrl+PageDown and Ctrl+PageUp turn the pages of a page control around the focus, unless the
    // control keeps every key (a text editor moves its caret with them).
    if ((key.WParam == VK_NEXT || key.WParam == VK_PRIOR) && (KeyboardShiftState() & ssCtrl)) mask = DLGC_WANTALLKEYS;
    // Ctrl+Tab leaves a control that keeps Tab as text, or a keyboard user could never get out of it.
    const bool leavingTabKeeper = key.WParam == VK_TAB && (KeyboardShiftState() & ssCtrl);
    if (mask == 0 || (!leavingTabKeeper && (control->Perform(WM_GETDLGCODE) & mask) != 0)) return false;
    return IsLive(form) && form->Perform(CM_DIALOGKEY, key.WParam, key.LParam) != 0;
}

bool bridge::CharTakenByForm(TControl *control, const TMessage &character)
{
    TForm *form = GetParentForm(control);
    if (!form || (control->Perform(WM_GETDLGCODE) & DLGC_WANTCHARS) != 0) return false;
    return IsLive(form) && form->Perform(CM_DIALOGCHAR, character.WParam, character.LParam) != 0;
}

void bridge::SendKeyMenu(TControl *control, char32_t character)
{
    if (TForm *form = GetParentForm(control))
        Guarded([&] { form->Perform(WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(character)); });
}
