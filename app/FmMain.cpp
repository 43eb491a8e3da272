// The main window's creation, data loading, reload from the database, ask-to-save and closing.
#include "app/FmMain.h"

#include "app/FmExit.h"
#include "app/FmMsg.h"
#include "app/Reg.h"
#include "app/Settings.h"
#include "app/WindowFrame.h"
#include "appvars/WrenReg.h"
#include "hints/OfficeHint.h"
#include "notes/AlarmHook.h"
#include "notes/MossTree.h"
#include "notes/ShowAlarm.h"
#include "platform/core/DateTime.h"
#include "platform/core/FileFaults.h"
#include "platform/core/IniFile.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/core/Text.h"
#include "platform/db/DbErrors.h"
#include "platform/gfx/Color.h"
#include "platform/ui/kernel/Actions.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/controls/StatusBar.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/desktop/Tray.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "skin/data/SkinData.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

TFm_Main *Fm_Main = nullptr;

namespace {

// What the closing steps could not keep, gathered so that the user is told once, each cause once.
class TUnkeptAtExit {
public:
    void Attempt(const std::string &what, const std::function<void()> &step)
    {
        try {
            step();
        } catch (const std::exception &failure) {
            FWhat.push_back(what);
            if (std::find(FCauses.begin(), FCauses.end(), failure.what()) == FCauses.end())
                FCauses.emplace_back(failure.what());
        }
    }
    bool Empty() const { return FWhat.empty(); }
    std::string Text() const
    {
        std::string text = "以下内容未能保存，程序仍将退出（事件和正文都在数据库中，不受影响）：";
        for (const std::string &what : FWhat)
            text += "\n  " + what;
        for (const std::string &cause : FCauses)
            text += "\n\n" + cause;
        return text;
    }

private:
    std::vector<std::string> FWhat;
    std::vector<std::string> FCauses;
};

std::string ChangedQuestion() { return "[" + CurrentTitle + "] " + "的内容已更改，需要保存吗？"; }

// What a load that failed says first: the database is called damaged only where the failure says
// so, not when another program holds it or the disk failed.
std::string LoadFailureHeadline(const std::exception &failure)
{
    const auto *database = dynamic_cast<const EOleException *>(&failure);
    switch (database ? DbFileFaultOf(database->ErrorCode) : TDbFileFault::Damaged) {
    case TDbFileFault::Damaged:
    case TDbFileFault::NoTable:
    case TDbFileFault::Empty:
    case TDbFileFault::WrongPassword:
        return "数据库已损坏，数据加载失败！";
    default:
        return "数据加载失败！";
    }
}

}  // namespace

int StatusTextWidth(const std::string &text)
{
    // An empty or one-letter text would give a negative width.
    return std::max(0, static_cast<int>(AnsiLength(text)) * 8 - 20);
}

TFm_Main::TFm_Main(TComponent *owner) : TForm(owner)
{
    Fm_Main = this;
    SetName("Fm_Main");
    SKD_Main = new TbsSkinData(this);
    SKD_Main->SetName("SKD_Main");
    BSF = AttachWindowFrame(*this, biSystemMenu | biMinimize | biMaximize | biRollUp);
    BSF->OnMinimize = [this](TObject *s) { BSFMinimize(s); };
    SetBounds(251, 136, 756, 496);
    BuildMenus();
    BuildPanels();
    SetClientWidth(748);
    SetClientHeight(450);
    ConnectHandlers();
    OfficeHint1 = new TOfficeHint(this);
    OfficeHint1->SetName("OfficeHint1");
    TFont hintFont;
    hintFont.SetName("Tahoma");
    hintFont.SetHeight(-11);
    // The hint's gradient stays light in every theme, so its text keeps the hint-text colour rather
    // than the window text a dark theme lends.
    hintFont.SetColor(clInfoText);
    OfficeHint1->SetFont(hintFont);
    OfficeHint1->HintColorTo = 0xDDFFFF;
    ShowAlarmHook = ShowAlarm;
    AlarmWindowPort.IsOpen = [] { return FM_Msg != nullptr; };
    AlarmWindowPort.Open = OpenAlarmWindow;
    OnCreate = [this](TObject *s) { FormCreate(s); };
    DoCreate();
}

TFm_Main::~TFm_Main()
{
    RestoreSysColors();  // the theme's colours go with the window that holds it
    if (Fm_Main == this)
        Fm_Main = nullptr;
}

void TFm_Main::FormCreate(TObject *)
{
    ConfigFilePath = ProgramPath("Config.Ini");
    DBPath = ProgramPath("DB\\Mossbrook.mdb");
    TreeFilePath = ProgramPath("Structure\\Tree.tr");
    PointerFilePath = ProgramPath("Structure\\Pointer.tr");
    SoundFilePath = ProgramPath("Sound\\ShortMessage.wav");

    try {
        TReg reg;
        bool autoRun = reg.GetAutoRun();
        MI_AutoRun->SetChecked(autoRun);
        MI_AutoRun1->SetChecked(autoRun);
    } catch (const std::exception &) {
        // An unreadable registry file only leaves the item unticked; the program still starts.
    }
    Today = Date();
    Application->SetTitle("Mossbrook");
    SetCaption("Mossbrook");

    if (!FileExists(ConfigFilePath)) {
        try {
            WriteNewSettings(ConfigFilePath, BoundsRect());
        } catch (const EIniFileException &failure) {
            ReportUnwrittenSettings(failure.Message());
        }
    } else {
        ApplySettings();
    }
    // The designed or remembered bounds may not fit a small or highly scaled screen.
    const TRect fitted = KeepInWorkArea(BoundsRect());
    SetBounds(fitted.Left, fitted.Top, fitted.Width(), fitted.Height());
    LoadTheme();
}

void TFm_Main::ApplySettings()
{
    MainSettings s = ReadMainSettings(ConfigFilePath);
    if (!s.DayNotWritten.empty())
        ReportUnwrittenSettings(s.DayNotWritten);
    // A file without bounds keeps the designed size rather than a window of no size.
    if (s.Width > 0 && s.Height > 0)
        SetBounds(s.Left, s.Top, s.Width, s.Height);
    if (s.Maximized)
        BSF->SetWindowState(kStateMaximized);
    N9->SetChecked(s.ShowFindEvent);
    N17->SetChecked(s.ShowFindEvent);
    Ed_Find->SetVisible(s.ShowFindEvent);
    Tb_Find->SetVisible(s.ShowFindEvent);
    N23->SetChecked(s.ShowFindText);
    N28->SetChecked(s.ShowFindText);
    Ed_Text->SetVisible(s.ShowFindText);
    TB_Search->SetVisible(s.ShowFindText);
    Panel1->SetWidth(s.PanelWidth);
    N5->SetChecked(!s.SoundOn);
    N21->SetChecked(!s.SoundOn);
    SoundOn = s.SoundOn;
    N13->SetChecked(s.RootBold);
    N20->SetChecked(s.RootBold);
    RootBold = s.RootBold;
    RE_Text->SetColor(s.WindowColor);
    TV->SetColor(s.TreeColor);
    TFont font = RE_Text->Font();
    font.SetName(s.FontName);
    font.SetColor(s.FontColor);
    font.SetSize(s.FontSize);
    RE_Text->SetFont(font);
    N29->SetChecked(s.ExitPassword);
    N36->SetChecked(s.ExitPassword);
    RE_Text->SetModified(false);
}

void TFm_Main::ReportUnwrittenSettings(const std::string &cause)
{
    FSettingsUnwritten = true;
    MessageDlg(cause + "\n\n程序将继续运行：可以登陆、查看事件和接收提醒；设置会在可以写入时保存。", mtWarning, {mbOK});
}

void TFm_Main::WriteUnwrittenSettings()
{
    if (!FSettingsUnwritten)
        return;
    try {
        if (!FileExists(ConfigFilePath))
            WriteNewSettings(ConfigFilePath, BoundsRect());
        else
            RenewSettingsDay(ConfigFilePath);
        FSettingsUnwritten = false;
    } catch (const EIniFileException &) {
        // Still refused: said once at start already; the next tick tries again.
    }
}

void TFm_Main::LoadData()
{
    TI->SetVisible(true);
    if (!FileExists(DBPath)) {
        TNodeTree::DropReadAhead();
        return;
    }
    TNodeTree *tree = nullptr;
    try {
        Application->ProcessMessages();
        SetStatus(sbProgress, "数据加载中，请稍后。。。");
        // The build empties the tree, unless the log-in's read-ahead filled it.
        tree = &GetNodeTree();
        tree->Items = &TV->Items();
    } catch (const EOleException &failure) {
        TNodeTree::DropReadAhead();
        ShowLoginFailure(failure);
        return;
    }
    try {
        tree->BuildTreeAndGetAlarmData(TV->View());
        FTreeLoaded = true;
        TM_Alarm->SetEnabled(true);
        if (TV->Items().Count() > 0)
            TV->SetSelected(TV->Items().Item(0));
        SetStatus(sbProgress, "数据加载完成！");
    } catch (const std::exception &) {
        AT_Refresh->Execute();  // reports its own failures
    }
}

void TFm_Main::AT_RefreshExecute(TObject *)
{
    TM_Alarm->SetEnabled(false);
    GetNodeTree().EmptyAlarmQueue();
    ClearEditor();
    try {
        TNodeTree &tree = GetNodeTree();
        FTreeLoaded = false;
        tree.BuildTreeFromDB(TV->View());
        tree.ShowAlarmIcons();
        FTreeLoaded = true;
        // The icon pass moved the store's current row; put it back on the selected event, which
        // the commands without an id of their own work on.
        if (TV->Selected())
            tree.MakeCurrent(TV->Selected()->Data);
        SetStatus(sbProgress, "刷新数据成功！");
        MessageDlg("刷新数据成功！", mtInformation, {mbOK});
        SaveStructure();
        tree.GetAlarmData();
        TM_Alarm->SetEnabled(true);
        TV->SetFocus();
        FindIndex = 0;
    } catch (const std::exception &failure) {
        TM_Alarm->SetEnabled(false);
        const std::string headline = LoadFailureHeadline(failure);
        SetStatus(sbProgress, headline);
        MessageDlg(headline + "\n" + FailureForUser(failure.what()), mtError, {mbOK});
        FindIndex = 0;
    }
}

void TFm_Main::N10Click(TObject *)
{
    if (MessageDlg("你确定要从数据库刷新列表吗？", mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    AskSaveChanges();  // the reload clears the editor: nothing typed goes without a question
    try {
        GetNodeTree().OneKeyBak();
    } catch (const std::exception &) {
        // Every change stored its order already; a table that cannot be read now cannot be
        // reloaded either, and the reload says so.
    }
    AT_Refresh->Execute();
}

bool TFm_Main::AskSaveChanges()
{
    if (CurrentNodeID == -1 || !RE_Text->Modified())
        return true;
    if (MessageDlg(ChangedQuestion(), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return true;
    if (!TV->Selected())
        return true;
    if (StoreBody(CurrentNodeID))
        return true;
    MessageDlg("[" + CurrentTitle + "] 的内容保存失败！\n" + GetNodeTree().SaveFailure, mtError, {mbOK});
    return false;
}

bool TFm_Main::StoreBody(int id)
{
    TMemoryStream stream;
    RE_Text->Lines().SaveToStream(stream);
    stream.SetPosition(0);
    return GetNodeTree().SaveMsg(id, stream);
}

// Every save stores the body into the event the editor holds, never simply the selected one: while
// the save question is open, the selection has already moved to the next event.
void TFm_Main::AT_SaveExecute(TObject *)
{
    if (CurrentNodeID != -1)
        StoreBody(CurrentNodeID);
}

void TFm_Main::FormClose(TObject *, TCloseAction &action)
{
    if (FSessionEnding) {
        SaveBodyUnasked();
    } else if (N29->Checked() && !Fm_Exit) {
        OpenExitPasswordWindow("Mossbrook 请输入退出密码");
        action = caNone;
        return;
    } else if (CurrentNodeID != -1 && RE_Text->Modified() &&  // also with the exit password just given
               MessageDlg(ChangedQuestion(), mtConfirmation, {mbYes, mbNo}) == mrYes &&
               !StoreBody(CurrentNodeID) &&
               MessageDlg("[" + CurrentTitle + "] 的内容保存失败！\n" + GetNodeTree().SaveFailure + "\n仍要退出吗？",
                          mtConfirmation, {mbYes, mbNo}) != mrYes) {
        action = caNone;
        return;
    }
    // Past the questions the close always ends the program. The notes are in the database; what
    // the steps below keep is secondary, and a file that refuses it (a read-only program folder)
    // must not keep the program running: what was not kept is said once instead.
    TM_Alarm->SetEnabled(false);
    if (FM_Msg)
        FM_Msg->Close();
    TUnkeptAtExit unkept;
    unkept.Attempt("今天已确认的提醒", [this] { AT_Exit->Execute(); });
    unkept.Attempt("事件结构文件", [this] { SaveStructure(); });
    // The frame emulates maximising and rolling up: the form's own state stays normal, and the
    // bounds to keep are the ones the frame restores (a rolled-up height is not the window's).
    unkept.Attempt("窗口的位置和大小", [this] {
        WriteWindowBounds(ConfigFilePath, BSF->RestoredBounds(), BSF->WindowState() == kStateMaximized);
    });
    if (unkept.Empty())
        return;
    if (FSessionEnding)
        std::fprintf(stderr, "Mossbrook: the session ended; %s\n", unkept.Text().c_str());
    else
        MessageDlg(unkept.Text(), mtWarning, {mbOK});
}

void TFm_Main::EndOfSession()
{
    FSessionEnding = true;
    Close();
}

void TFm_Main::SaveBodyUnasked()
{
    if (CurrentNodeID != -1 && RE_Text->Modified() && !StoreBody(CurrentNodeID))
        std::fprintf(stderr, "Mossbrook: the session ended; the text of [%s] could not be saved.\n", CurrentTitle.c_str());
}

void TFm_Main::SLMoved(TObject *) { TIniFile(ConfigFilePath).WriteInteger(secPanel, "Width", Panel1->Width()); }

void TFm_Main::SetStatus(int panel, const std::string &text)
{
    SBar->Panels()[panel]->SetText(text);
    if (panel == sbProgress || panel == sbCurrent)
        SBar->Panels()[panel]->SetWidth(StatusTextWidth(text));
}

void TFm_Main::SaveStructure()
{
    TNodeTree &tree = GetNodeTree();
    if (tree.Items && FTreeLoaded)
        tree.SaveToStream(TV->View());
}

void TFm_Main::ClearEditor()
{
    // A cleared editor holds no event's body: nothing typed into it can be stored over one.
    RE_Text->Clear();
    RE_Text->SetModified(false);
    CurrentNodeID = -1;
}

void TFm_Main::Dispatch(TMessage &message)
{
    if (message.Msg == WM_RESELECTUNSAVED) {
        if (TTreeNode *node = NodeOfCurrentEvent())
            TV->SetSelected(node);
        FKeepingUnsavedBody = false;
        return;
    }
    if (message.Msg == WM_ENDSESSION) {
        if (message.WParam)
            EndOfSession();
        return;
    }
    if (message.Msg == CM_SYSCOLORCHANGE)
        DrawToolGlyphs();
    if (message.Msg == WM_SYSCOMMAND) {
        WPARAM command = message.WParam & 0xFFF0;
        if (command == SC_MINIMIZE || command == SC_CLOSE) {
            HideToTray();  // the system close never ends the program
            return;
        }
        if (command == SC_RESTORE)
            MainWindowShown = true;  // back from the task bar, where it waits when there is no tray
    }
    TForm::Dispatch(message);
}
