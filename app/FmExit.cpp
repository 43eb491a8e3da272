/*
 * Provides the password window that must be answered before the program exits. The OK button and
 * Enter in the password box both run the AT_Do action. AT_DoExecute compares the typed text with
 * the password stored in the config file and closes the main window on a match, or when no
 * password is stored yet. A wrong password clears the box for another try. At most one window
 * exists, in Fm_Exit.
 */
#include "app/FmExit.h"

#include "app/FmMain.h"
#include "app/FmMsg.h"
#include "app/Settings.h"
#include "appvars/WrenReg.h"
#include "platform/ui/kernel/Actions.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Label.h"
#include "skin/controls/SkinButton.h"
#include "app/WindowFrame.h"

TFm_Exit *Fm_Exit = nullptr;

TFm_Exit::TFm_Exit(TComponent *owner) : TForm(owner)
{
    SetName("Fm_Exit");
    SetBorderStyle(bsSingle);
    BSF = AttachWindowFrame(*this, biSystemMenu | biMinimize | biRollUp);
    SetClientWidth(384);
    SetClientHeight(83);

    Lb_PS = new TLabel(this);
    Lb_PS->SetParent(this);
    Lb_PS->SetBounds(16, 16, 120, 13);
    Lb_PS->SetCaption("请输入退出密码：");
    Ed_PS = new TEdit(this);
    Ed_PS->SetParent(this);
    Ed_PS->SetBounds(16, 40, 260, 21);
    // Each typed character shows as '*'.
    Ed_PS->SetPasswordChar(U'*');
    Bt_OK = new TbsSkinButton(this);
    Bt_OK->SetParent(this);
    Bt_OK->SetBounds(292, 38, 75, 25);
    Bt_OK->SetCaption("确认");
    Bt_OK->SetSkinData(MainSkinData());
    // Routing both the button and Enter through one action keeps a single check in AT_DoExecute.
    AL = new TActionList(this);
    AT_Do = new TAction(this);
    AT_Do->SetActionList(AL);

    AT_Do->OnExecute = [this](TObject *s) { AT_DoExecute(s); };
    Bt_OK->OnClick = [this](TObject *s) { Bt_OKClick(s); };
    Ed_PS->OnKeyDown = [this](TObject *s, int &key, TShiftState shift) { Ed_PSKeyDown(s, key, shift); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    // Esc closes the window as its frame's close does: the program goes on running.
    KeyPreview = true;
    OnKeyDown = [this](TObject *, int &key, TShiftState) {
        if (key != VK_ESCAPE) return;
        key = 0;
        Close();
    };
    DoCreate();
}

TFm_Exit::~TFm_Exit()
{
    if (Fm_Exit == this)
        Fm_Exit = nullptr;
}

void TFm_Exit::AT_DoExecute(TObject *)
{
    // Nothing is returned when the config holds no exit password; the main window then closes
    // without one.
    std::optional<std::string> stored = ReadStoredPassword(ConfigFilePath);
    if (!stored) {
        MessageDlg("由于你第一次使用该功能，请重新设置密码！", mtWarning, {mbOK});
        Fm_Main->Close();
        return;
    }
    if (Ed_PS->Text() == *stored) {
        // The message window is closed, if one is open, before the main window.
        if (FM_Msg)
            FM_Msg->Close();
        Fm_Main->Close();
        return;
    }
    MessageDlg("你输入的密码不正确，请重新输入！", mtError, {mbOK});
    // The wrong entry is cleared and focus returned, so the user can type again at once.
    Ed_PS->Clear();
    Ed_PS->SetFocus();
}

void TFm_Exit::Bt_OKClick(TObject *) { AT_Do->Execute(); }

void TFm_Exit::Ed_PSKeyDown(TObject *, int &key, TShiftState)
{
    if (key == VK_RETURN)
        AT_Do->Execute();
}

void TFm_Exit::FormClose(TObject *, TCloseAction &action)
{
    // The global is cleared only while it still points to this window, and caFree destroys the
    // window after it closes.
    if (Fm_Exit == this)
        Fm_Exit = nullptr;
    action = caFree;
}

void OpenExitPasswordWindow(const std::string &caption)
{
    // An open password window is left as it is; its caption is not replaced.
    if (Fm_Exit)
        return;
    Fm_Exit = new TFm_Exit(Application);
    Fm_Exit->SetCaption(caption);
    Fm_Exit->SetPosition(poScreenCenter);
    Fm_Exit->Show();
}
