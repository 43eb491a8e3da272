// The main window's editor side: the editor commands (undo toggle, clipboard, select all, selection
// font), the background colour and default font settings, saving the body with its status text and
// the case-sensitive find-text box.
#include "app/FmMain.h"
#include "app/Settings.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/core/IniFile.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/kernel/Clipboard.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/core/Text.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/TreeViewControl.h"


void TFm_Main::ConnectEditingHandlers()
{
    auto click = [this](TMenuItem *item, void (TFm_Main::*handler)(TObject *)) {
        item->OnClick = [this, handler](TObject *s) { (this->*handler)(s); };
    };
    auto press = [this](TToolButton *button, void (TFm_Main::*handler)(TObject *)) {
        button->OnClick = [this, handler](TObject *s) { (this->*handler)(s); };
    };
    RE_Text->OnChange = [this](TObject *s) { RE_TextChange(s); };
    RE_Text->OnKeyDown = [this](TObject *s, int &key, TShiftState shift) { RE_TextKeyDown(s, key, shift); };
    press(TB_Undo, &TFm_Main::TB_UndoClick);
    press(TB_Redo, &TFm_Main::TB_RedoClick);
    press(TB_Font, &TFm_Main::TB_FontClick);
    press(TB_Color, &TFm_Main::TB_ColorClick);
    press(TB_Save, &TFm_Main::TB_SaveClick);
    press(TB_Search, &TFm_Main::TB_SearchClick);
    press(TB_Print, &TFm_Main::TB_PrintClick);
    click(MI_Copy, &TFm_Main::MI_CopyClick);
    click(MI_Paste, &TFm_Main::MI_PasteClick);
    click(MI_Cut, &TFm_Main::MI_CutClick);
    click(MI_SelectAll, &TFm_Main::MI_SelectAllClick);
    click(MI_Font, &TFm_Main::MI_FontClick);
    PM_Text->OnPopup = [this](TObject *s) { PM_TextChange(s); };
    click(N30, &TFm_Main::N30Click);
    click(N32, &TFm_Main::N30Click);
    click(N24, &TFm_Main::N24Click);
    click(N25, &TFm_Main::N24Click);
    Ed_Text->OnChange = [this](TObject *s) { Ed_TextChange(s); };
    Ed_Text->OnKeyDown = [this](TObject *s, int &key, TShiftState shift) { Ed_TextKeyDown(s, key, shift); };
    Ed_Text->OnMouseDown = [this](TObject *s, TMouseButton b, TShiftState sh, int x, int y) {
        Ed_TextMouseDown(s, b, sh, x, y);
    };
    click(TI_Alarm, &TFm_Main::TI_AlarmClick);
    click(Mossbrook1, &TFm_Main::Mossbrook1Click);
    click(N16, &TFm_Main::Mossbrook1Click);
}

// --- editor commands -----------------------------------------------------------------------------

void TFm_Main::RE_TextChange(TObject *)
{
    RE_Text->Perform(EM_SCROLLCARETINTOVIEW, 0, 0);
    // Text may come with no key at all (an input method's commit): an undoable change of the body
    // sets the undo buttons as a typed key does. A loaded or cleared body has nothing to undo.
    if (RE_Text->CanUndo()) {
        TB_Undo->SetEnabled(true);
        TB_Redo->SetEnabled(false);
    }
}

void TFm_Main::RE_TextKeyDown(TObject *, int &key, TShiftState shift)
{
    if (shift == ssCtrl && key == 'A') {
        RE_Text->SelectAll();
        key = 0;
    } else if (shift == ssCtrl && key == 'X') {
        MI_CutClick(RE_Text);
        key = 0;
    }
    // The undo buttons follow the key only when it changes the body (RE_TextChange): a key that
    // moves the caret or selects leaves nothing to undo.
}

void TFm_Main::TB_UndoClick(TObject *)
{
    RE_Text->Perform(EM_UNDO, 0, 0);
    TB_Undo->SetEnabled(false);
    TB_Redo->SetEnabled(true);
}

void TFm_Main::TB_RedoClick(TObject *)
{
    RE_Text->Perform(EM_UNDO, 0, 0);  // the single-level undo undoes the undo
    TB_Undo->SetEnabled(true);
    TB_Redo->SetEnabled(false);
}

void TFm_Main::MI_CopyClick(TObject *) { RE_Text->CopyToClipboard(); }

void TFm_Main::MI_PasteClick(TObject *) { RE_Text->PasteFromClipboard(); }

// Cutting changes the editor only (and marks it modified); the stored body changes when it is saved,
// so a body is never lost to a cut that is not saved.
void TFm_Main::MI_CutClick(TObject *) { RE_Text->CutToClipboard(); }

void TFm_Main::MI_SelectAllClick(TObject *) { RE_Text->SelectAll(); }

void TFm_Main::MI_FontClick(TObject *sender) { TB_FontClick(sender); }

void TFm_Main::PM_TextChange(TObject *)
{
    const bool selection = RE_Text->SelLength() > 0;
    MI_SelectAll->SetEnabled(RE_Text->GetTextLen() > 0);
    MI_Copy->SetEnabled(selection);
    MI_Cut->SetEnabled(selection);
    MI_Font->SetEnabled(selection);
    MI_Paste->SetEnabled(Clipboard()->HasFormat(CF_TEXT));
}

void TFm_Main::TB_FontClick(TObject *)
{
    TFontDialog dialog(nullptr);
    RE_Text->SelAttributes().AssignTo(*dialog.Font());
    if (dialog.Execute()) RE_Text->SelAttributes().Assign(*dialog.Font());
}

// --- colour and default font ---------------------------------------------------------------------

void TFm_Main::TB_ColorClick(TObject *)
{
    TColorDialog dialog(nullptr);
    dialog.Color = RE_Text->Color();
    if (!dialog.Execute()) return;
    RE_Text->SetColor(dialog.Color);
    TV->SetColor(dialog.Color);
    TIniFile ini(ConfigFilePath);
    ini.WriteString(secColor, "Window", ColorToSettingText(dialog.Color));
    ini.WriteString(secColor, "Tree", ColorToSettingText(dialog.Color));
}

void TFm_Main::N30Click(TObject *)
{
    TFontDialog dialog(nullptr);
    {
        TIniFile ini(ConfigFilePath);
        std::string name = ini.ReadString(secSetting, "Font Name", "");
        dialog.Font()->SetName(name.empty() ? DefaultEditorFontName : name);
        dialog.Font()->SetColor(SettingTextToColor(ini.ReadString(secSetting, "Font Color", "")).value_or(clBlack));
        int size = ini.ReadInteger(secSetting, "Font Size", 0);
        dialog.Font()->SetSize(size == 0 ? DefaultEditorFontSize : size);
    }
    if (!dialog.Execute()) return;
    TIniFile ini(ConfigFilePath);
    ini.WriteString(secSetting, "Font Name", dialog.Font()->Name());
    ini.WriteString(secSetting, "Font Color", ColorToSettingText(dialog.Font()->Color()));
    ini.WriteInteger(secSetting, "Font Size", dialog.Font()->Size());
    MessageDlg("设置将在下次启动时生效！", mtInformation, {mbOK});
}

// --- saving --------------------------------------------------------------------------------------

void TFm_Main::TB_SaveClick(TObject *)
{
    if (CurrentNodeID == -1) {  // the editor holds no event's body
        SetStatus(sbSaved, "");
        return;
    }
    if (StoreBody(CurrentNodeID)) {
        SetStatus(sbSaved, "保存成功！");
        RE_Text->SetModified(false);
    } else {
        // The body is still only in the editor: it stays marked, so it is asked about again.
        SetStatus(sbSaved, "保存失败！");
        MessageDlg("[" + CurrentTitle + "] 的内容保存失败！\n" + GetNodeTree().SaveFailure, mtError, {mbOK});
    }
}

// --- find text -----------------------------------------------------------------------------------

void TFm_Main::TB_SearchClick(TObject *)
{
    const std::string text = Trim(Ed_Text->Text());
    const int start = RE_Text->SelStart() + RE_Text->SelLength();
    RE_Text->Perform(WM_SETREDRAW, 0, 0);
    const int found = RE_Text->FindText(text, start, RE_Text->GetTextLen() - start, stMatchCase);
    RE_Text->Perform(WM_SETREDRAW, 1, 0);
    if (found >= 0) {
        RE_Text->SetFocus();
        RE_Text->SetSelStart(found);
        RE_Text->SetSelLength(static_cast<int>(Utf16Length(text)));
        return;
    }
    RE_Text->SetSelStart(0);
    RE_Text->SetSelLength(0);
    MessageDlg("全文搜索完毕！", mtInformation, {mbOK});
}

void TFm_Main::Ed_TextChange(TObject *)
{
    // The field's own text colour, which a theme sets to read on its field as plain black would not.
    Ed_Text->Font().SetColor(clWindowText);
    RE_Text->SetSelStart(0);
}

void TFm_Main::Ed_TextKeyDown(TObject *, int &key, TShiftState)
{
    if (key == VK_RETURN) TB_Search->Click();
}

void TFm_Main::Ed_TextMouseDown(TObject *, TMouseButton, TShiftState, int, int)
{
    if (Ed_Text->Text() == FindTextPlaceholder) Ed_Text->Clear();
}
