// A desktop with no notification area: minimising and closing leave the main window on the task
// bar, where the user can bring it back, instead of hiding it where nothing reaches it; once a
// notification area comes, they hide to the tray again. An automatic log-in waits on the task bar.
#include "ProgramFixture.h"

#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "appvars/WrenReg.h"
#include "platform/ui/kernel/Application.h"
#include "tests/support/RealInput.h"

#include <QWidget>

namespace {

class NoTrayTest : public ProgramFixture {
protected:
    bool OnTaskBar() { return Fm_Main->Widget()->isVisible() && Fm_Main->Widget()->isMinimized(); }
    void RestoreFromTaskBar() { realinput::SetWindowState(Fm_Main, Qt::WindowNoState); }
};

}  // namespace

TEST_F(NoTrayTest, MinimiseAndCloseWaitOnTheTaskBarUntilATrayComes)
{
    tray.SetHostAvailable(false);
    StartLoggedIn();
    Fm_Main->Show();

    realinput::SetWindowState(Fm_Main, Qt::WindowMinimized);  // the window manager's minimise
    EXPECT_TRUE(OnTaskBar());
    EXPECT_FALSE(MainWindowShown);
    RestoreFromTaskBar();
    EXPECT_FALSE(Fm_Main->Widget()->isMinimized());
    EXPECT_TRUE(MainWindowShown);

    EXPECT_FALSE(realinput::CloseWindow(Fm_Main));  // the window manager's close
    EXPECT_TRUE(OnTaskBar());
    EXPECT_FALSE(Application->Terminated());
    RestoreFromTaskBar();

    ClickFrameButton("minbutton");  // the frame's own minimise button
    EXPECT_TRUE(OnTaskBar());
    RestoreFromTaskBar();

    tray.SetHostAvailable(true);  // a panel with a notification area starts
    realinput::CloseWindow(Fm_Main);
    EXPECT_FALSE(Fm_Main->Widget()->isVisible());
    EXPECT_FALSE(MainWindowShown);
    tray.Click();
    EXPECT_TRUE(MainWindowShown);
    EXPECT_TRUE(Fm_Main->Widget()->isVisible());
}

TEST_F(NoTrayTest, AnAutomaticLogInWaitsOnTheTaskBar)
{
    WriteConfig("[Setting]\r\nAutoRun=1\r\nAutoPS=1\r\nPS=0D0A\r\n");
    tray.SetHostAvailable(false);
    Start();
    ASSERT_TRUE(LoggedIn);
    EXPECT_TRUE(OnTaskBar());
    EXPECT_FALSE(MainWindowShown);
}
