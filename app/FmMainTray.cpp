// The main window's life in the tray: the reminder tick, acknowledging a shown reminder, the tray
// click and "显示主界面", minimising and closing to the tray, the exit commands and the option
// commands with their tray twins.
#include "app/FmMain.h"

#include "app/Acknowledge.h"
#include "app/FmExit.h"
#include "app/FmMsg.h"
#include "app/Reg.h"
#include "app/Settings.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/core/FileFaults.h"
#include "platform/core/IniFile.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/kernel/Actions.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/desktop/Tray.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/kernel/WindowFunctions.h"

namespace {


// Ticks or unticks a menu item and its tray twin together.
void Tick(TMenuItem *item, TMenuItem *twin, bool checked)
{
    item->SetChecked(checked);
    twin->SetChecked(checked);
}

void ShowFindBox(TEdit *box, TToolButton *button, const char *placeholder, bool show)
{
    if (show) {
        box->SetText(placeholder);
        box->Font().SetColor(PlaceholderColor);
    } else {
        box->Clear();
    }
    box->SetVisible(show);
    button->SetVisible(show);
}

}  // namespace

void TFm_Main::TM_AlarmTimer(TObject *)
{
    TM_Alarm->SetEnabled(false);
    WriteUnwrittenSettings();
    try {
        GetNodeTree().SaveAlarmToBuffer();
        FTickFailed = false;
    } catch (const std::exception &failure) {
        // The check runs again at the next tick; a lasting failure is reported once, not every second.
        if (!FTickFailed)
            Application->HandleException(this, failure);
        FTickFailed = true;
    }
    TM_Alarm->SetEnabled(true);
}

void TFm_Main::AT_ExitExecute(TObject *)
{
    if (!AlarmPopupShown)
        return;
    AcknowledgeCurrentAlarm();
    if (FM_Msg)
        FM_Msg->StartSlideOut();
}

bool TFm_Main::OnScreen() const
{
    return Visible() && !Application->Minimized() && WindowState() != wsMinimized;
}

void TFm_Main::ShowFromTray()
{
    Application->Restore();
    ShowWindow(Application->Handle(), SW_RESTORE);
    // A window that waited on the task bar is minimised itself: it comes back as it was before.
    if (WindowState() == wsMinimized)
        SetWindowState(FStateBeforeTaskBar);
    Show();
    SetForegroundWindow(Application->Handle());
    SetFocus();
    MainWindowShown = true;
}

void TFm_Main::HideToTray()
{
    if (!TI->HostAvailable()) {
        // With no notification area nothing could bring a hidden window back (and a second start
        // cannot open the database this one holds): the window waits on the task bar instead.
        if (WindowState() != wsMinimized)
            FStateBeforeTaskBar = WindowState();
        SetWindowState(wsMinimized);
        Show();
        MainWindowShown = false;
        return;
    }
    Application->Minimize();
    ShowWindow(Application->Handle(), SW_HIDE);
    UpdateWindow(Application->Handle());
    MainWindowShown = false;
}

void TFm_Main::TIClick(TObject *)
{
    // What the user sees decides: a window the flag calls shown but that is not on screen (left
    // minimised on the task bar, or hidden behind the flag's back) comes back at the first click.
    if (!MainWindowShown || !OnScreen()) {
        ShowFromTray();
        return;
    }
    if (FM_Msg) {
        AcknowledgeCurrentAlarm();
        FM_Msg->StartSlideOut();  // also while it is still rising
    }
    HideToTray();
}

void TFm_Main::N8Click(TObject *) { ShowFromTray(); }

void TFm_Main::BSFMinimize(TObject *)
{
    AT_Exit->Execute();
    HideToTray();
}

void TFm_Main::N34Click(TObject *)
{
    if (!N29->Checked()) {
        if (MessageDlg("你确定要退出吗？", mtConfirmation, {mbYes, mbNo}) == mrYes)
            Close();
        return;
    }
    OpenExitPasswordWindow("Mossbrook 请输入退密码");
}

void TFm_Main::MI_AutoRunClick(TObject *)
{
    bool on = !MI_AutoRun->Checked();
    try {
        TReg reg;
        reg.AutoRun = on;
        reg.SetAutoRun();
    } catch (const std::exception &failure) {
        // The tick shows what the registry holds: a refused write leaves it as it was.
        MessageDlg("无法写入启动设置：" + FailureForUser(failure.what()), mtError, {mbOK});
        return;
    }
    Tick(MI_AutoRun, MI_AutoRun1, on);
}

void TFm_Main::N37Click(TObject *)
{
    TIniFile ini(ConfigFilePath);
    if (!ini.ReadBool(secSetting, "AutoRun", false)) {
        Tick(N37, N39, false);
        MessageDlg("当前系统未设置自动登陆！", mtInformation, {mbOK});
        return;
    }
    Tick(N37, N39, true);
    ini.WriteBool(secSetting, "AutoRun", false);
    MessageDlg("取消自动登陆成功！", mtInformation, {mbOK});
}

void TFm_Main::N29Click(TObject *)
{
    bool on = !N29->Checked();
    Tick(N29, N36, on);
    TIniFile(ConfigFilePath).WriteBool(secSetting, "IsPS", on);
}

void TFm_Main::N5Click(TObject *)
{
    bool silent = !N5->Checked();
    Tick(N5, N21, silent);
    SoundOn = !silent;
    TIniFile(ConfigFilePath).WriteBool(secSound, "On", SoundOn);
}

void TFm_Main::N9Click(TObject *)
{
    bool show = !Ed_Find->Visible();
    ShowFindBox(Ed_Find, Tb_Find, FindEventPlaceholder, show);
    SetStatus(sbSaved, "");
    Tick(N9, N17, show);
    TIniFile(ConfigFilePath).WriteBool(secSetting, "Show SR", show);
}

void TFm_Main::N23Click(TObject *)
{
    bool show = !Ed_Text->Visible();
    ShowFindBox(Ed_Text, TB_Search, FindTextPlaceholder, show);
    Tick(N23, N28, show);
    TIniFile(ConfigFilePath).WriteBool(secSetting, "SR Text", show);
}

void TFm_Main::N13Click(TObject *)
{
    bool bold = !N13->Checked();
    Tick(N13, N20, bold);
    TIniFile(ConfigFilePath).WriteBool(secTreeView, "Bold", bold);
    MessageBox("设置将在下次启动时生效！", "提示", MB_OK | MB_ICONINFORMATION);
}
