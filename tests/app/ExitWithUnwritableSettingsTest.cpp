// A settings file that cannot be written (a read-only program folder) never keeps the program from
// ending: the exit says once what it could not keep and ends, however it was asked for.
#include "ProgramFixture.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/RealInput.h"

#include "app/FmExit.h"
#include "app/FmMain.h"
#include "app/FmMsg.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/desktop/Session.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/menus/Menus.h"

#include <QCoreApplication>

#include <algorithm>
#include <csignal>

namespace {

// The three ways the user can ask to end the program; the parameterised suite below runs the same
// test body once for each.
enum class ExitWay { Menu, TrayMenu, ExitPassword };

class ExitWithUnwritableSettingsTest : public ProgramFixture {
protected:
    // A reminder risen and waiting for its click, and the main window up.
    void RaiseReminder()
    {
        ForceDirectories(Path("Sound"));
        WriteFileAtomically(ProgramPath("Sound\\ShortMessage.wav"), "RIFF");
        StartLoggedIn();
        ShowMainWindow();
        AddEvent("喝水", false, "day", EncodeTime(9, 31, 0, 0));
        // The clock is set to the event's own time, 9:31, so the next tick finds the daily
        // reminder due and raises its window.
        SetNow(EncodeDate(2011, 4, 6) + EncodeTime(9, 31, 0, 0));
        Tick();
        ASSERT_NE(FM_Msg, nullptr);
        RunSlideIn();
    }
    // The texts shown that say what the exit did not keep.
    std::vector<std::string> UnsavedReports() const
    {
        // Only texts holding the not-kept marker are collected, so the exit's confirming question
        // and any other boxes are left out of the count.
        std::vector<std::string> reports;
        for (const std::string &text : dialogs.MessageTexts())
            if (text.find("未能保存") != std::string::npos)
                reports.push_back(text);
        return reports;
    }
};

class ExitWayTest : public ExitWithUnwritableSettingsTest, public testing::WithParamInterface<ExitWay> {};

}  // namespace

TEST_P(ExitWayTest, TheExitSaysOnceWhatWasNotKeptAndEnds)
{
    // Only the password way needs a remembered exit password, and it is written before start-up so
    // the exit asks for it.
    if (GetParam() == ExitWay::ExitPassword)
        WriteConfig("[Setting]\r\nIsPS=1\r\nPS=6162630D0A\r\n");  // "abc"
    RaiseReminder();
    // The settings file is made unwritable only once the reminder is up, so start-up and the
    // event's adding still write normally; declared here, the guard lives to the end of the test.
    UnwritableFile settings(Path("Config.ini"));
    // Boxes from the steps before are dropped so the checks below see only what the exit said.
    dialogs.Clear();

    switch (GetParam()) {
    case ExitWay::Menu:
        dialogs.Answer(mrYes);  // "你确定要退出吗？"
        realinput::Choose(Fm_Main->N34);
        break;
    case ExitWay::TrayMenu:
        OpenTrayMenu();
        dialogs.Answer(mrYes);
        realinput::Choose(Fm_Main->N3);
        break;
    case ExitWay::ExitPassword:
        // No yes-answer is queued on this way: with a remembered password the exit asks through
        // its own window instead.
        realinput::Choose(Fm_Main->N34);
        ASSERT_NE(Fm_Exit, nullptr);
        realinput::Activate(Fm_Exit);
        realinput::Click(Fm_Exit->Ed_PS);
        realinput::Type("abc");
        realinput::Key(Qt::Key_Return);
        break;
    }
    // Lets the queued closing steps run before the outcome is checked.
    Settle();

    EXPECT_TRUE(Application->Terminated()) << "the program ends as asked";
    const std::vector<std::string> reports = UnsavedReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(dialogs.MessageTexts().back(), reports[0]) << "said last, once";
    const std::string &report = reports[0];
    EXPECT_NE(report.find("今天已确认的提醒"), std::string::npos) << report;
    EXPECT_NE(report.find("窗口的位置和大小"), std::string::npos) << report;
    EXPECT_NE(report.find("无法写入设置文件 [" + ProgramPath("Config.ini") + "]"), std::string::npos) << report;
    // The cause is said once although both writes met it; the library's words come last.
    const std::string cause = "无法写入设置文件";
    // find and rfind give the same position only when the cause appears exactly once in the
    // report.
    EXPECT_EQ(report.find(cause), report.rfind(cause)) << report;
    EXPECT_EQ(dialogs.LastMessage().Icon, DialogIcon::Warning);
}

INSTANTIATE_TEST_SUITE_P(Ways, ExitWayTest, testing::Values(ExitWay::Menu, ExitWay::TrayMenu, ExitWay::ExitPassword),
                         [](const testing::TestParamInfo<ExitWay> &info) {
                             // Turns each way into a readable test name.
                             return std::string(info.param == ExitWay::Menu       ? "Menu"
                                                : info.param == ExitWay::TrayMenu ? "TrayMenu"
                                                                                  : "ExitPassword");
                         });

TEST_F(ExitWithUnwritableSettingsTest, ASignalEndsWithoutABoxAndLogsWhatWasNotKept)
{
    RaiseReminder();
    UnwritableFile settings(Path("Config.ini"));
    dialogs.Clear();

    // Stderr is captured before the signal so that what was not kept can be read back from the
    // log.
    testing::internal::CaptureStderr();
    // Set up before the signal is raised, so that SIGTERM is not left to its default action, which
    // would end the test process itself.
    WatchSessionEnd();
    std::raise(SIGTERM);
    // Up to 100 passes of the event loop give the handling time to end the program; the loop stops
    // as soon as it has.
    for (int i = 0; i < 100 && !Application->Terminated(); ++i)
        QCoreApplication::processEvents();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(dialogs.MessageTexts().empty()) << "a box would hold the log-out";
    EXPECT_NE(log.find("今天已确认的提醒"), std::string::npos) << log;
    EXPECT_NE(log.find("窗口的位置和大小"), std::string::npos) << log;
}
