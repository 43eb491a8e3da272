// The program from its start to a reminder shown and acknowledged: log-in with a password that is
// remembered, events and a reminder added, the tick at its time raising the window with its sound,
// the click acknowledging it, and a restart the same day that neither asks for the password nor
// shows the reminder again.
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "app/FmMsg.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/controls/TreeViewControl.h"

namespace {

class EndToEndTest : public ProgramFixture {};

TEST_F(EndToEndTest, FromLogInToAnAcknowledgedReminder)
{
    ForceDirectories(Path("Sound"));
    WriteFileAtomically(ProgramPath("Sound\\ShortMessage.wav"), "RIFF");
    SetDatabasePassword("春天");
    Start([](TFM_Login *login) {
        realinput::Click(login->CB_Auto);  // remember the password and log in by itself next time
        TypeAndLogIn(login, "春天");
    });
    ASSERT_TRUE(LoggedIn);
    EXPECT_TRUE(Application->ShowMainForm);
    EXPECT_TRUE(tray.Visible());
    EXPECT_TRUE(Fm_Main->TM_Alarm->Enabled());

    AddEvent("工作");
    AddEvent("开会", true, "custom", EncodeDate(2011, 4, 6) + EncodeTime(10, 0, 0, 0));
    SetNow(EncodeDate(2011, 4, 6) + EncodeTime(9, 59, 59, 0));
    Tick();
    EXPECT_EQ(FM_Msg, nullptr);
    SetNow(EncodeDate(2011, 4, 6) + EncodeTime(10, 0, 0, 0));
    Tick();
    ASSERT_NE(FM_Msg, nullptr);
    EXPECT_EQ(FM_Msg->Lb_Node->Caption(), "开会");
    EXPECT_EQ(FM_Msg->LB_Time->Caption(), "自定义 [2011/4/6 10:00:00]");
    EXPECT_EQ(sound.Played, std::vector<std::string>{SoundFilePath});

    Fm_Main->TM_Alarm->OnTimer(nullptr);  // ticks go on while it is up; no second window
    RunSlideIn();
    ClickOnText(FM_Msg->Lb_Node);
    RunSlideOut();
    EXPECT_EQ(FM_Msg, nullptr);
    int id = Node("开会")->Data;
    EXPECT_EQ(AlarmShown->IndexOf(std::to_string(id)), 0);

    dialogs.Answer(mrYes);
    ShowMainWindow();
    realinput::Choose(Fm_Main->N34);  // "退出"
    EXPECT_TRUE(Application->Terminated());
    Fm_Main->Release();
    Settle();
    Fm_Main = nullptr;

    // The same day: the automatic log-in, hidden in the tray, and the reminder stays handled.
    ResetNodeTree();
    SetNow(EncodeDate(2011, 4, 6) + EncodeTime(10, 30, 0, 0));
    bool asked = false;
    Start([&](TFM_Login *) { asked = true; });
    EXPECT_FALSE(asked);
    ASSERT_TRUE(LoggedIn);
    EXPECT_FALSE(MainWindowShown);
    EXPECT_EQ(Node("开会")->ImageIndex(), imgAlarm);
    Tick();
    EXPECT_EQ(FM_Msg, nullptr);
}

}  // namespace
