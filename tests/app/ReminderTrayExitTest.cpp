// The reminder window's slide and acknowledgement, minimising and the tray click with a reminder up
// or still rising, the exit commands with and without the exit password, and the option commands.
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include "app/FmExit.h"
#include "app/FmMain.h"
#include "app/FmMsg.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "notes/ShowAlarm.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/Registry.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/controls/TreeViewControl.h"

#include <QRegion>
#include <QWidget>

namespace {

class ReminderTrayExitTest : public ProgramFixture {
protected:
    // Logs in and adds a "day" reminder at 09:31, then lets its minute come: the window opens.
    int RaiseReminder()
    {
        ForceDirectories(Path("Sound"));
        WriteFileAtomically(ProgramPath("Sound\\ShortMessage.wav"), "RIFF");
        StartLoggedIn();
        AddEvent("A");
        int id = AddEvent("喝水", false, "day", EncodeTime(9, 31, 0, 0))->Data;
        SetNow(EncodeDate(2011, 4, 6) + EncodeTime(9, 31, 0, 0));
        Tick();
        EXPECT_NE(FM_Msg, nullptr);
        return id;
    }
    std::string Called() { return Config("Call Setting", "Called"); }
    // The user types `password` into the exit-password window and presses Enter.
    static void EnterExitPassword(const std::string &password)
    {
        realinput::Activate(Fm_Exit);
        realinput::Click(Fm_Exit->Ed_PS);
        realinput::Type(password);
        realinput::Key(Qt::Key_Return);
        Settle();
    }
};

TEST_F(ReminderTrayExitTest, TheWindowRisesIsAcknowledgedByAClickAndSinks)
{
    int id = RaiseReminder();
    ASSERT_NE(FM_Msg, nullptr);
    EXPECT_EQ(CurrentAlarmID, id);
    EXPECT_EQ(FM_Msg->Lb_Node->Caption(), "喝水");
    EXPECT_EQ(FM_Msg->LB_Time->Caption(), "每天 [9:31:00]");
    EXPECT_EQ(sound.Played.size(), 1u);
    EXPECT_EQ(FM_Msg->Left(), 1280 - FM_Msg->Width());
    EXPECT_EQ(FM_Msg->Top(), 760);  // on the task bar's top edge
    EXPECT_EQ(FM_Msg->TM_Show->Interval(), 10u);

    FM_Msg->TM_ShowTimer(nullptr);
    EXPECT_EQ(FM_Msg->Top(), 755);
    while (FM_Msg->Top() > 760 - 100)
        FM_Msg->TM_ShowTimer(nullptr);
    ClickOnText(FM_Msg->Lb_Node);  // still rising: ignored
    EXPECT_EQ(Called(), "<none>");
    RunSlideIn();
    // 5-pixel steps, the last one shorter, until it rests on the task bar: 760 - 146 (121 and the
    // frame's 25).
    EXPECT_EQ(FM_Msg->Top(), 614);
    EXPECT_TRUE(AlarmPopupShown);

    ClickOnText(FM_Msg->Lb_Node);
    EXPECT_EQ(Called(), IntToHex(static_cast<unsigned char>('0' + id), 2) + "0D0A");
    EXPECT_EQ(Config("Date", "Now"), "2011/4/6");
    EXPECT_EQ(AlarmQueue->Count(), 0);
    RunSlideOut();
    EXPECT_EQ(FM_Msg, nullptr);
    EXPECT_FALSE(AlarmPopupShown);

    SetNow(EncodeDate(2011, 4, 6) + EncodeTime(9, 45, 0, 0));
    Tick();  // acknowledged today: not shown again
    EXPECT_EQ(FM_Msg, nullptr);
}

TEST_F(ReminderTrayExitTest, ARisenWindowIsDrawnWholeAndAClickAnywhereButDetailsAcknowledges)
{
    int id = RaiseReminder();
    for (int step = 0; step < 20; ++step)
        FM_Msg->TM_ShowTimer(nullptr);
    realinput::Click(FM_Msg->Label1);  // still rising: ignored
    EXPECT_EQ(Called(), "<none>");
    RunSlideIn();
    // Nothing of the risen window is see-through: its texts stay readable over any desktop, and
    // clicks land on it.
    const QRegion shape = FM_Msg->Widget()->mask();
    EXPECT_TRUE(shape.isEmpty() || shape == QRegion(0, 0, FM_Msg->Width(), FM_Msg->Height()));
    realinput::Click(FM_Msg, Point(120, 110));  // the bare window below the title
    EXPECT_EQ(Called(), IntToHex(static_cast<unsigned char>('0' + id), 2) + "0D0A");
    EXPECT_TRUE(FM_Msg->TM_Close->Enabled());
}

TEST_F(ReminderTrayExitTest, TheLastQueuedShowsFirstAndSilenceHasNoSound)
{
    StartLoggedIn();  // no sound file in this folder
    int first = AddEvent("一", false, "minute")->Data;
    int second = AddEvent("二", false, "hour")->Data;
    AlarmQueue->Add(std::to_string(first));
    AlarmQueue->Add(std::to_string(second));
    ShowAlarm();
    ASSERT_NE(FM_Msg, nullptr);
    EXPECT_EQ(FM_Msg->Lb_Node->Caption(), "二");
    EXPECT_EQ(FM_Msg->LB_Time->Caption(), "每时 [9:00:00 AM]");
    ShowAlarm();  // one window at a time
    EXPECT_EQ(CurrentAlarmID, second);
    RunSlideIn();
    ClickOnText(FM_Msg->Lb_Node);
    RunSlideOut();

    ForceDirectories(Path("Sound"));
    WriteFileAtomically(ProgramPath("Sound\\ShortMessage.wav"), "RIFF");
    SoundOn = false;
    ShowAlarm();
    ASSERT_NE(FM_Msg, nullptr);
    EXPECT_EQ(FM_Msg->Lb_Node->Caption(), "一");
    EXPECT_TRUE(sound.Played.empty());
}

TEST_F(ReminderTrayExitTest, MinimisingAcknowledgesOnlyARisenWindow)
{
    RaiseReminder();
    ASSERT_NE(FM_Msg, nullptr);
    ShowMainWindow();
    MainWindowShown = true;
    ClickFrameButton("minbutton");  // still rising: stays and rises on
    EXPECT_EQ(Called(), "<none>");
    EXPECT_FALSE(MainWindowShown);
    ASSERT_NE(FM_Msg, nullptr);
    EXPECT_TRUE(FM_Msg->TM_Show->Enabled());
    RunSlideIn();
    OpenTrayMenu();
    realinput::Choose(Fm_Main->N8);  // "显示主界面"
    EXPECT_TRUE(MainWindowShown);
    ClickFrameButton("minbutton");
    EXPECT_NE(Called(), "<none>");
    EXPECT_FALSE(MainWindowShown);
    EXPECT_TRUE(FM_Msg->TM_Close->Enabled());
}

TEST_F(ReminderTrayExitTest, TheTrayClickAcknowledgesEvenWhileRisingAndHides)
{
    RaiseReminder();
    ASSERT_NE(FM_Msg, nullptr);
    Fm_Main->Show();
    tray.Click();
    EXPECT_NE(Called(), "<none>");
    EXPECT_FALSE(MainWindowShown);
    ASSERT_NE(FM_Msg, nullptr);
    EXPECT_TRUE(FM_Msg->TM_Close->Enabled());
    RunSlideOut();
    EXPECT_EQ(FM_Msg, nullptr);
    tray.Click();
    EXPECT_TRUE(MainWindowShown);
    EXPECT_TRUE(Fm_Main->Visible());
}

TEST_F(ReminderTrayExitTest, DetailsOfADeletedEventSayNotFoundAndSinkWithoutAcknowledging)
{
    int id = RaiseReminder();
    ASSERT_NE(FM_Msg, nullptr);
    RunSlideIn();
    GetNodeTree().DelNode(id);
    Fm_Main->TV->Items().Item(1)->Delete();
    ClickOnText(FM_Msg->LB_Detail);
    EXPECT_EQ(dialogs.LastMessage().Text, "没有找到该事件！");
    EXPECT_TRUE(MainWindowShown);
    EXPECT_TRUE(FM_Msg->TM_Close->Enabled());
    EXPECT_EQ(Called(), "<none>");
}

TEST_F(ReminderTrayExitTest, SystemCloseAndMinimiseOnlyHide)
{
    StartLoggedIn();
    auto outOfSight = [] { return !Fm_Main->Widget()->isVisible() || Fm_Main->Widget()->isMinimized(); };
    ShowMainWindow();
    MainWindowShown = true;
    EXPECT_FALSE(realinput::CloseWindow(Fm_Main));  // from the window's frame
    EXPECT_FALSE(MainWindowShown);
    EXPECT_TRUE(outOfSight());
    EXPECT_EQ(Config("Form", "MAX"), "<none>");  // no close ran

    ShowMainWindow();
    MainWindowShown = true;
    realinput::SetWindowState(Fm_Main, Qt::WindowMinimized);  // from the frame or the task bar
    EXPECT_FALSE(MainWindowShown);
    EXPECT_TRUE(outOfSight());
    EXPECT_EQ(Config("Form", "MAX"), "<none>");
}

TEST_F(ReminderTrayExitTest, ExitWithoutTheExitPassword)
{
    StartLoggedIn();
    ShowMainWindow();
    dialogs.Answer(mrNo);
    realinput::Choose(Fm_Main->N34);  // "退出"
    EXPECT_EQ(dialogs.LastMessage().Text, "你确定要退出吗？");
    EXPECT_EQ(Config("Form", "MAX"), "<none>");
    AddEvent("A");
    TypeInBody("typed");
    dialogs.Answer(mrYes);  // exit
    dialogs.Answer(mrNo);   // do not save
    realinput::Choose(Fm_Main->N34);
    EXPECT_EQ(dialogs.MessageTexts().back(), "[A] 的内容已更改，需要保存吗？");
    EXPECT_EQ(Config("Form", "MAX"), "0");  // bounds written although the body was not saved
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(ReminderTrayExitTest, AFailedSaveAtExitAsksBeforeEnding)
{
    StartLoggedIn();
    ShowMainWindow();
    AddEvent("A");
    TypeInBody("typed");
    GetNodeTree().DelNode(Node("A")->Data);  // the row is gone behind the window's back
    dialogs.Answer(mrYes);  // exit
    dialogs.Answer(mrYes);  // save
    dialogs.Answer(mrNo);   // do not exit without it
    realinput::Choose(Fm_Main->N34);
    EXPECT_EQ(dialogs.MessageTexts().back(), "[A] 的内容保存失败！\n要修改的记录在数据库中不存在\n仍要退出吗？");
    EXPECT_EQ(Config("Form", "MAX"), "<none>");
    EXPECT_TRUE(Fm_Main->RE_Text->Modified());
}

TEST_F(ReminderTrayExitTest, ExitWithTheExitPassword)
{
    WriteConfig("[Setting]\r\nIsPS=1\r\nPS=6162630D0A\r\n");
    StartLoggedIn();
    ShowMainWindow();
    Fm_Main->Close();  // a close from elsewhere asks for the password and refuses
    ASSERT_NE(Fm_Exit, nullptr);
    EXPECT_EQ(Fm_Exit->Caption(), "Mossbrook 请输入退出密码");
    EXPECT_EQ(Config("Form", "MAX"), "<none>");
    EXPECT_FALSE(Application->Terminated());
    delete Fm_Exit;

    realinput::Choose(Fm_Main->N34);  // "退出"
    ASSERT_NE(Fm_Exit, nullptr);
    EXPECT_EQ(Fm_Exit->Caption(), "Mossbrook 请输入退密码");
    TFm_Exit *window = Fm_Exit;
    OpenTrayMenu();
    realinput::Choose(Fm_Main->N3);  // the tray's "退出": one window at most
    EXPECT_EQ(Fm_Exit, window);
    EnterExitPassword("ABC");
    EXPECT_EQ(dialogs.LastMessage().Text, "你输入的密码不正确，请重新输入！");
    EXPECT_EQ(Fm_Exit->Ed_PS->Text(), "");
    EXPECT_FALSE(Application->Terminated());

    AddEvent("A");
    TypeInBody("typed");
    dialogs.Answer(mrYes);  // save it
    EnterExitPassword("abc");
    // The close after the right password runs its steps: the body is saved, the bounds written.
    EXPECT_EQ(dialogs.MessageTexts().back(), "[A] 的内容已更改，需要保存吗？");
    EXPECT_EQ(Config("Form", "MAX"), "0");
    TStringList lines;
    struct Body : TEditorLines {
        std::string text;
        void Clear() override { text.clear(); }
        void LoadFromStream(TStream &s) override { text = s.ReadAll(); }
    } body;
    GetNodeTree().GetNode(Node("A")->Data, body);
    EXPECT_NE(body.text.find("typed"), std::string::npos);
}

TEST_F(ReminderTrayExitTest, NoRememberedPasswordWarnsOnceAndExits)
{
    WriteConfig("[Setting]\r\nIsPS=1\r\n");
    StartLoggedIn();
    ShowMainWindow();
    realinput::Choose(Fm_Main->N34);
    ASSERT_NE(Fm_Exit, nullptr);
    EnterExitPassword("");
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"由于你第一次使用该功能，请重新设置密码！"});
    EXPECT_EQ(Config("Form", "MAX"), "0");
}

TEST_F(ReminderTrayExitTest, OptionCommandsTickBothTwinsAndStoreTheirKey)
{
    StartLoggedIn();
    ShowMainWindow();
    OpenTrayMenu();
    realinput::Choose(Fm_Main->N21, realinput::ByKeyboard);  // the tray twin of "关闭声音提示"
    EXPECT_TRUE(Fm_Main->N5->Checked() && Fm_Main->N21->Checked());
    EXPECT_FALSE(SoundOn);
    EXPECT_EQ(Config("Sound", "On"), "0");
    realinput::Choose(Fm_Main->N29);
    EXPECT_TRUE(Fm_Main->N36->Checked());
    EXPECT_EQ(Config("Setting", "IsPS"), "1");
    realinput::Choose(Fm_Main->N23, realinput::ByKeyboard);
    EXPECT_EQ(Fm_Main->Ed_Text->Text(), "请输入你要查找的关键字");
    EXPECT_EQ(Fm_Main->Ed_Text->Font().Color(), clSilver);
    EXPECT_EQ(Config("Setting", "SR Text"), "1");

    realinput::Choose(Fm_Main->N13);
    EXPECT_EQ(dialogs.LastMessage().Text, "设置将在下次启动时生效！");
    EXPECT_EQ(dialogs.LastMessage().Caption, "提示");
    EXPECT_FALSE(RootBold);
    EXPECT_EQ(Config("TreeView", "Bold"), "1");

    realinput::Choose(Fm_Main->N37);
    EXPECT_EQ(dialogs.LastMessage().Text, "当前系统未设置自动登陆！");
    EXPECT_FALSE(Fm_Main->N37->Checked());
    WriteConfig("[Setting]\r\nAutoRun=1\r\n");
    OpenTrayMenu();
    realinput::Choose(Fm_Main->N39);
    EXPECT_EQ(dialogs.LastMessage().Text, "取消自动登陆成功！");
    EXPECT_TRUE(Fm_Main->N37->Checked() && Fm_Main->N39->Checked());
    EXPECT_EQ(Config("Setting", "AutoRun"), "0");
}

TEST_F(ReminderTrayExitTest, StartWithTheSystemAndARefusedRegistryWrite)
{
    StartLoggedIn();
    ShowMainWindow();
    EXPECT_FALSE(Fm_Main->MI_AutoRun->Checked());
    realinput::Choose(Fm_Main->MI_AutoRun);
    EXPECT_TRUE(Fm_Main->MI_AutoRun->Checked() && Fm_Main->MI_AutoRun1->Checked());
    EXPECT_TRUE(FileExists(Path("autostart/Mossbrook.desktop")));

    WriteFileAtomically(Path("blocked"), "a file where the registry folder should be");
    SetRegistryFolders(Path("blocked/config"), Path("blocked/autostart"));
    OpenTrayMenu();
    realinput::Choose(Fm_Main->MI_AutoRun1);  // the tray twin
    EXPECT_TRUE(Fm_Main->MI_AutoRun->Checked());  // as it was
    EXPECT_EQ(dialogs.LastMessage().Icon, DialogIcon::Error);
}

}  // namespace
