// An exit whose closing steps fail (the settings cannot be written) leaves the program running as
// it was: its reminder timer still runs and a reminder that comes due is shown.
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include "app/FmMain.h"
#include "app/FmMsg.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/menus/Menus.h"

#include <QDir>

namespace {

class ExitThatFailedTest : public ProgramFixture {};

}  // namespace

TEST_F(ExitThatFailedTest, TheRemindersGoOnAfterAnExitThatFailed)
{
    ForceDirectories(Path("Sound"));
    WriteFileAtomically(ProgramPath("Sound\\ShortMessage.wav"), "RIFF");
    StartLoggedIn();
    ShowMainWindow();
    AddEvent("喝水", false, "day", EncodeTime(9, 31, 0, 0));
    QDir().mkpath(QString::fromStdString(Path("Config.ini.tmp/in-the-way")));  // the settings cannot be written
    dialogs.Answer(mrYes);  // "你确定要退出吗？"
    realinput::Choose(Fm_Main->N34);
    ASSERT_EQ(dialogs.MessageTexts().front(), "你确定要退出吗？");
    ASSERT_FALSE(Application->Terminated()) << "the close failed, the program runs on";

    EXPECT_TRUE(Fm_Main->TM_Alarm->Enabled());
    SetNow(EncodeDate(2011, 4, 6) + EncodeTime(9, 31, 0, 0));
    EXPECT_TRUE(realinput::PumpUntil([] { return FM_Msg != nullptr; })) << "the reminder timer's own tick shows it";
}
