/*
 * Builds the settings window entirely in code: a button-tab page control with a picture page and a
 * password page, their controls made by three small factory helpers at fixed positions. The
 * constructor wires every handler before DoCreate, which fires FormCreate to fill the picture path
 * from Config.ini. Opening goes through OpenSettingsWindow, which demotes and disables the log-in
 * window. FormClose undoes that and frees the window, and both keep FM_PW as the single live
 * instance.
 */
#include "app/FmPW.h"

#include "app/FmLogin.h"
#include "app/Settings.h"
#include "notes/MossTree.h"
#include "platform/core/FileFaults.h"
#include "platform/core/IniFile.h"
#include "platform/core/ProgramDir.h"
#include "platform/gfx/Picture.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Image.h"
#include "platform/ui/controls/Label.h"
#include "skin/controls/SkinButton.h"
#include "skin/controls/SkinSpeedButton.h"
#include "app/WindowFrame.h"
#include "skin/controls/SkinPageControl.h"
#include "app/FmMain.h"

TFM_PW *FM_PW = nullptr;

namespace {

// The page control is inset 8 pixels on every side of this size, which leaves it 625 by 372.
constexpr int DesignedClientWidth = 641;  // designed client size
constexpr int DesignedClientHeight = 388;

std::string ConfigPath() { return ProgramPath("Config.ini"); }

TLabel *NewLabel(TComponent *owner, TWinControl *parent, const char *caption, int left, int top)
{
    auto *label = new TLabel(owner);
    label->SetParent(parent);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    return label;
}

TEdit *NewEdit(TComponent *owner, TWinControl *parent, const char *name, int left, int top, int width)
{
    auto *edit = new TEdit(owner);
    edit->SetName(name);
    edit->SetParent(parent);
    // Every edit has a fixed height of 21; only the width differs between the path field and the
    // password fields.
    edit->SetBounds(left, top, width, 21);
    return edit;
}

TbsSkinButton *NewButton(TComponent *owner, TWinControl *parent, const char *name, const char *caption, int left, int top)
{
    auto *button = new TbsSkinButton(owner);
    button->SetName(name);
    button->SetParent(parent);
    button->SetCaption(caption);
    // Every button is 75 by 25 and takes the main skin data.
    button->SetBounds(left, top, 75, 25);
    button->SetSkinData(MainSkinData());
    return button;
}

}  // namespace

TFM_PW::TFM_PW(TComponent *owner) : TForm(owner)
{
    SetName("FM_PW");
    SetBorderStyle(bsSingle);
    BSF = AttachWindowFrame(*this, biSystemMenu | biMinimize | biRollUp);
    DesktopOwned = true;
    SetClientWidth(DesignedClientWidth);
    SetClientHeight(DesignedClientHeight);

    SPC_Setting = new TbsSkinPageControl(this);
    SPC_Setting->SetName("SPC_Setting");
    SPC_Setting->SetParent(this);
    SPC_Setting->SetStyle(tsButtons);
    SPC_Setting->SetSkinDataName("button");
    SPC_Setting->SetDefaultItemHeight(20);
    SPC_Setting->SetBounds(8, 8, DesignedClientWidth - 16, DesignedClientHeight - 16);

    STS_Theme = new TbsSkinTabSheet(this);
    STS_Theme->SetName("STS_Theme");
    STS_Theme->SetCaption("登陆界面皮肤修改");
    STS_Theme->SetPageControl(SPC_Setting);
    LB_Skin = NewLabel(this, STS_Theme, "登陆界面皮肤：", 24, 35);
    Ed_Skin = NewEdit(this, STS_Theme, "Ed_Skin", 120, 32, 390);
    BT_Open = NewButton(this, STS_Theme, "BT_Open", "打开", 520, 30);
    Label1 = NewLabel(this, STS_Theme, "注意： 请使用分辨率为186X466的图片以达到最佳效果！", 24, 76);

    STS_Pass = new TbsSkinTabSheet(this);
    STS_Pass->SetName("STS_Pass");
    STS_Pass->SetCaption("密码修改");
    STS_Pass->SetPageControl(SPC_Setting);
    Label2 = NewLabel(this, STS_Pass, "旧密码：", 24, 35);
    ED_OPD = NewEdit(this, STS_Pass, "ED_OPD", 120, 32, 220);
    Label3 = NewLabel(this, STS_Pass, "新密码：", 24, 71);
    ED_NPD = NewEdit(this, STS_Pass, "ED_NPD", 120, 68, 220);
    Label4 = NewLabel(this, STS_Pass, "确认新密码：", 24, 107);
    Ed_CPD = NewEdit(this, STS_Pass, "Ed_CPD", 120, 104, 220);
    Label5 = NewLabel(this, STS_Pass, "提示：新密码为空时表示取消密码！！", 24, 143);
    // All three password fields show asterisks instead of their text.
    for (TEdit *edit : {ED_OPD, ED_NPD, Ed_CPD}) edit->SetPasswordChar(U'*');
    Bt_OK = NewButton(this, STS_Pass, "Bt_OK", "确定", 120, 180);
    Bt_Cancel = NewButton(this, STS_Pass, "Bt_Cancel", "取消", 210, 180);
    SPC_Setting->SetActivePage(STS_Theme);
    SPC_Setting->Loaded();

    BT_Open->OnClick = [this](TObject *s) { BT_OpenClick(s); };
    ED_OPD->OnKeyPress = [this](TObject *s, char32_t &key) { ED_OPDKeyPress(s, key); };
    ED_NPD->OnKeyPress = [this](TObject *s, char32_t &key) { ED_NPDKeyPress(s, key); };
    Ed_CPD->OnKeyPress = [this](TObject *s, char32_t &key) { Ed_CPDKeyPress(s, key); };
    Bt_OK->OnClick = [this](TObject *s) { Bt_OKClick(s); };
    Bt_Cancel->OnClick = [this](TObject *s) { Bt_CancelClick(s); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    // Esc closes the window on either page, as 取消 does (which only the password page shows).
    KeyPreview = true;
    OnKeyDown = [this](TObject *, int &key, TShiftState) {
        if (key != VK_ESCAPE) return;
        // Zeroing the key marks it as handled, so the focused control does not also receive it.
        key = 0;
        Close();
    };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    // This runs last, after every control and the OnCreate handler exist, because FormCreate
    // writes into Ed_Skin.
    DoCreate();
}

TFM_PW::~TFM_PW()
{
    // The global is cleared only when it still points here, so freeing some other instance cannot
    // wipe out the live one.
    if (FM_PW == this) FM_PW = nullptr;
}

// A missing "Skin" key leaves the field empty.
void TFM_PW::FormCreate(TObject *) { Ed_Skin->SetText(TIniFile(ConfigPath()).ReadString(secForm, "Skin", "")); }

void TFM_PW::BT_OpenClick(TObject *)
{
    TOpenDialog dialog(nullptr);
    dialog.Filter = PictureFilter;
    if (!dialog.Execute()) return;
    // Only a picture that decodes becomes the one to show: the path is kept and the log-in window
    // shows it at once. Anything else is refused with its cause (the refusal names the file) and
    // nothing changes.
    TPicture picture;
    try {
        picture.LoadFromFile(dialog.FileName);
        if (picture.Empty()) throw Exception("无法使用图片 [" + dialog.FileName + "]：图片是空的。");
    } catch (const std::exception &e) {
        MessageDlg(FailureForUser(e.what()), mtError, {mbOK});
        return;
    }
    // The path is written to Config.ini from the field only after the picture has been shown to
    // load. The already decoded picture is handed to the log-in image, so the file is read only
    // once.
    Ed_Skin->SetText(dialog.FileName);
    TIniFile(ConfigPath()).WriteString(secForm, "Skin", Ed_Skin->Text());
    if (FM_Login) FM_Login->Image1->Picture().Assign(picture);
}

void TFM_PW::ED_OPDKeyPress(TObject *, char32_t &key)
{
    if (key != U'\r') return;
    // Enter is swallowed and moves focus along the chain: old password, then new, then confirm,
    // then the OK action.
    key = 0;
    ED_NPD->SetFocus();
}

void TFM_PW::ED_NPDKeyPress(TObject *, char32_t &key)
{
    if (key != U'\r') return;
    key = 0;
    Ed_CPD->SetFocus();
}

void TFM_PW::Ed_CPDKeyPress(TObject *sender, char32_t &key)
{
    if (key != U'\r') return;
    key = 0;
    Bt_OKClick(sender);
}

void TFM_PW::Bt_OKClick(TObject *)
{
    TNodeTree tree;
    // This is checked before the old password is tried. A mismatch clears both new fields and
    // keeps the old one, so the user only retypes the pair. Two empty fields match and go on,
    // which is how the password is removed.
    if (ED_NPD->Text() != Ed_CPD->Text()) {
        MessageDlg("您两次输入的密码不一致，请重新输入！", mtError, {mbOK});
        ED_NPD->Clear();
        Ed_CPD->Clear();
        return;
    }
    if (!tree.ChangePW(ED_OPD->Text(), ED_NPD->Text())) return;  // it said why; the fields stay
    // The remembered password is written only after ChangePW succeeds, so a refused change leaves
    // Config.ini as it was.
    SaveNewPassword();
    Close();
}

void TFM_PW::Bt_CancelClick(TObject *) { Close(); }

void TFM_PW::SaveNewPassword() { SaveStoredPassword(ConfigPath(), ED_NPD->Text()); }

void TFM_PW::FormClose(TObject *, TCloseAction &action)
{
    // The log-in window may already be gone (the program is ending): it is touched only while it lives.
    if (FM_Login) {
        FM_Login->SetFormStyle(fsStayOnTop);
        FM_Login->BT_Login->SetEnabled(true);
    }
    // caFree frees the window after the close. The global is cleared here at once, so
    // OpenSettingsWindow can open a new one.
    action = caFree;
    FM_PW = nullptr;
}

void OpenSettingsWindow()
{
    // A second call while the window is open does nothing, and the log-in window is left in its
    // current state.
    if (FM_PW) return;
    if (FM_Login) {
        // The log-in window is demoted and disabled before the settings window appears, so it can
        // neither cover it nor log in meanwhile; FormClose reverses both.
        FM_Login->BT_Login->SetEnabled(false);
        FM_Login->SetFormStyle(fsNormal);
    }
    FM_PW = new TFM_PW(Application);
    FM_PW->SetCaption("Mossbrook 系统设置");
    FM_PW->SetPosition(poScreenCenter);
    FM_PW->Show();
}
