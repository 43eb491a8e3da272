#include "app/FmLogin.h"

#include "app/FmMain.h"
#include "app/FmPW.h"
#include "app/Settings.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/core/FileFaults.h"
#include "platform/core/IniFile.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/kernel/Actions.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Image.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/desktop/Screen.h"
#include "app/WindowFrame.h"
#include "skin/controls/SkinButton.h"

#include <cstring>

TFM_Login *FM_Login = nullptr;
bool LoggedIn = false;
TNodeTree *LoginTree = nullptr;

namespace {

constexpr int DesignedTop = 120;           // the window's designed top edge
constexpr int DesignedClientHeight = 466;  // limited by the work area of a small screen

// Sets a check box while the window reads its settings: the stored state is shown, not re-stored.
void SetCheckedQuietly(TCheckBox *box, bool checked)
{
    TNotifyEvent handler = std::move(box->OnClick);
    box->OnClick = nullptr;
    box->SetChecked(checked);
    box->OnClick = std::move(handler);
}

}  // namespace

TFM_Login::TFM_Login(TComponent *owner) : TForm(owner)
{
    FM_Login = this;  // reachable while its creation runs the log-in
    SetName("FM_Login");
    SetBorderStyle(bsSingle);
    BSF = AttachWindowFrame(*this, biSystemMenu | biMinimize | biRollUp);
    SetFormStyle(fsStayOnTop);
    SetClientWidth(186);
    SetClientHeight(DesignedClientHeight);
    SetTop(DesignedTop);

    Image1 = new TImage(this);
    Image1->SetParent(this);
    Image1->SetAlign(alClient);
    Image1->SetCenter(true);
    Image1->SetTransparent(true);
    Label1 = new TLabel(this);
    Label1->SetParent(this);
    Label1->SetBounds(20, 318, 80, 13);
    Label1->SetCaption("请输入密码：");
    Label1->SetTransparent(true);  // the prompt stands on the log-in picture, not in a box of its own
    Ed_PD = new TEdit(this);
    Ed_PD->SetParent(this);
    Ed_PD->SetBounds(20, 338, 146, 21);
    Ed_PD->SetPasswordChar(U'*');
    CB_PS = new TCheckBox(this);
    CB_PS->SetParent(this);
    CB_PS->SetBounds(20, 368, 75, 17);
    CB_PS->SetCaption("记住密码");
    CB_Auto = new TCheckBox(this);
    CB_Auto->SetParent(this);
    CB_Auto->SetBounds(96, 368, 75, 17);
    CB_Auto->SetCaption("自动登陆");
    BT_Login = new TbsSkinButton(this);
    BT_Login->SetParent(this);
    BT_Login->SetBounds(20, 398, 70, 25);
    BT_Login->SetCaption("登陆");
    BT_Setting = new TbsSkinButton(this);
    BT_Setting->SetParent(this);
    BT_Setting->SetBounds(96, 398, 70, 25);
    BT_Setting->SetCaption("设置");
    for (TbsSkinButton *button : {BT_Login, BT_Setting}) {
        button->SetSkinDataName("toolbutton");
        button->SetSkinData(MainSkinData());
    }
    // The controls keep their designed distance to the bottom edge, so a window shortened to fit a
    // small screen (already, by its designed height, or later) still shows them.
    const int shortfall = DesignedClientHeight - ClientHeight();
    for (TControl *control : std::initializer_list<TControl *>{Label1, Ed_PD, CB_PS, CB_Auto, BT_Login, BT_Setting}) {
        control->SetTop(control->Top() - shortfall);
        control->SetAnchors(akLeft | akBottom);
    }
    AL = new TActionList(this);
    AT_In = new TAction(this);
    AT_In->SetActionList(AL);

    AT_In->OnExecute = [this](TObject *s) { AT_InExecute(s); };
    BT_Login->OnClick = [this](TObject *s) { BT_LoginClick(s); };
    Ed_PD->OnKeyDown = [this](TObject *s, int &key, TShiftState shift) { Ed_PDKeyDown(s, key, shift); };
    CB_PS->OnClick = [this](TObject *s) { CB_PSClick(s); };
    for (TCheckBox *box : {CB_PS, CB_Auto})
        box->OnKeyDown = [this](TObject *s, int &key, TShiftState shift) { CheckBoxKeyDown(s, key, shift); };
    CB_Auto->OnClick = [this](TObject *s) { CB_AutoClick(s); };
    BT_Setting->OnClick = [this](TObject *s) { BT_SettingClick(s); };
    Image1->OnMouseDown = [this](TObject *s, TMouseButton b, TShiftState sh, int x, int y) { Image1MouseDown(s, b, sh, x, y); };
    Image1->OnMouseMove = [this](TObject *s, TShiftState sh, int x, int y) { Image1MouseMove(s, sh, x, y); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
    OnCreate = [this](TObject *s) { FormCreate(s); };
    DoCreate();
}

TFM_Login::~TFM_Login()
{
    if (FM_Login == this)
        FM_Login = nullptr;
}

std::string TFM_Login::ConfigPath() const { return ProgramPath("Config.ini"); }

void TFM_Login::FormCreate(TObject *)
{
    SetCaption("Mossbrook");
    SetLeft(Screen->Width() - Width() - 20);
    // On a screen too small for the designed place the window moves, or gets shorter with its
    // controls kept above its bottom edge.
    const TRect fitted = KeepInWorkArea(BoundsRect());
    SetBounds(fitted.Left, fitted.Top, fitted.Width(), fitted.Height());
    // Kept for the program's run, as every later log-in test uses it; a log-in window made again
    // (only the tests start the program more than once) lets the last one's store go.
    delete LoginTree;
    LoginTree = new TNodeTree;

    bool autoLogin;
    {
        TIniFile ini(ConfigPath());
        std::string picture = ini.ReadString(secForm, "Skin", "");
        autoLogin = ini.ReadBool(secSetting, "AutoRun", false);
        SetCheckedQuietly(CB_Auto, autoLogin);
        if (!picture.empty() && FileExists(picture))
            LoadPicture(picture);
        SetCheckedQuietly(CB_PS, ini.ReadBool(secSetting, "AutoPS", false));
    }
    if (CB_PS->Checked())
        Ed_PD->SetText(ReadStoredPassword());

    if (autoLogin && CB_PS->Checked()) {
        MainWindowShown = false;
        AT_In->Execute();
    } else {
        ShowModal();
    }
}

void TFM_Login::LoadPicture(const std::string &path)
{
    try {
        Image1->Picture().LoadFromFile(path);
    } catch (const std::exception &) {
        Image1->Picture().Clear();  // a picture that cannot be decoded never stops the start
    }
}

void TFM_Login::AT_InExecute(TObject *)
{
    if (FM_PW)
        return;  // the password may be changing in the settings window
    LoginPassword = Ed_PD->Text();
    // A missing file, or a folder in its place, is said before any log-in is tried.
    const bool missing = SayWhyTheDatabaseIsMissing();
    // The first load reads what it can while the key is derived; a refused log-in shows none of it.
    if (!missing && !NoteStoreOpen())
        TNodeTree::ReadAheadOfLogin(Fm_Main->TV->View());
    if (!missing && LoginTree->LoginDB()) {
        LoggedIn = true;
        if (CB_PS->Checked())
            RememberPassword();
        if (!GetNodeTree().Query->Active()) {
            Fm_Main->LoadData();
            LoadAcknowledged(ConfigPath(), *AlarmShown);
        }
        Close();
        return;
    }
    TNodeTree::DropReadAhead();
    LoggedIn = false;
    MainWindowShown = true;
    // The refused password stays in the box, selected, so the next try types over it.
    Ed_PD->SelectAll();
    if (!Visible())
        ShowModal();  // the automatic log-in failed: the user types the password
    else if (Ed_PD->CanFocus())
        Ed_PD->SetFocus();
}

bool TFM_Login::SayWhyTheDatabaseIsMissing() const
{
    const int problem = NotAFileError(DBPath);
    if (problem == 0)
        return false;
    // What to do follows the cause; the system's own text comes last.
    const std::string words = CauseInWords(problem);
    const std::string hint = "请确认数据库文件在程序文件夹的 DB 文件夹中";
    MessageDlg(FileFailureText("无法打开数据库文件", DBPath, words.empty() ? hint : words + "。" + hint,
                               std::strerror(problem)),
               mtError, {mbOK});
    return true;
}

void TFM_Login::RememberPassword()
{
    try {
        SaveStoredPassword();
    } catch (const EIniFileException &failure) {
        // The log-in stands: only the remembering failed, and the notes are still to be shown.
        MessageDlg(failure.Message() + "\n\n密码未能记住，下次需要重新输入。", mtWarning, {mbOK});
    }
}

void TFM_Login::BT_LoginClick(TObject *) { AT_In->Execute(); }

void TFM_Login::Ed_PDKeyDown(TObject *, int &key, TShiftState)
{
    if (key == VK_RETURN)
        AT_In->Execute();
}

void TFM_Login::CheckBoxKeyDown(TObject *, int &key, TShiftState)
{
    if (key == VK_RETURN)
        AT_In->Execute();
}

void TFM_Login::BT_SettingClick(TObject *) { OpenSettingsWindow(); }

void TFM_Login::CB_PSClick(TObject *) { TIniFile(ConfigPath()).WriteBool(secSetting, "AutoPS", CB_PS->Checked()); }

void TFM_Login::CB_AutoClick(TObject *)
{
    if (CB_Auto->Checked()) {
        CB_PS->SetChecked(true);
        TIniFile(ConfigPath()).WriteBool(secSetting, "AutoRun", true);
    } else {
        TIniFile(ConfigPath()).WriteBool(secSetting, "AutoRun", false);
    }
}

void TFM_Login::Image1MouseDown(TObject *, TMouseButton button, TShiftState, int x, int y)
{
    if (button != mbLeft)
        return;
    DragHorz = DragVert = DragActive = true;
    DragOriginX = x;
    DragOriginY = y;
}

void TFM_Login::Image1MouseMove(TObject *, TShiftState shift, int x, int y)
{
    if (!(shift & ssLeft) || !DragActive)
        return;
    if (DragHorz)
        SetLeft(Left() + x - DragOriginX);
    if (DragVert)
        SetTop(Top() + y - DragOriginY);
}

void TFM_Login::FormClose(TObject *, TCloseAction &action)
{
    if (!LoggedIn)
        Application->Terminate();
    else if (MainWindowShown)
        Application->ShowMainForm = true;
    action = caFree;
}

std::string TFM_Login::ReadStoredPassword() const { return ::ReadStoredPassword(ConfigPath()).value_or(""); }

void TFM_Login::SaveStoredPassword() { ::SaveStoredPassword(ConfigPath(), Ed_PD->Text()); }
