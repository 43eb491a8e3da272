// The main window's skinned frame as the user meets it: its minimise button hides the program in
// the tray, its close button runs the window's normal close, and a maximised window comes back
// maximised after a restart with its normal bounds kept.
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include "app/FmMain.h"
#include "appvars/WrenReg.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/menus/Menus.h"
#include "skin/frame/SkinFrame.h"

namespace {

class WindowFrameTest : public ProgramFixture {};

TEST_F(WindowFrameTest, TheMinimiseButtonHidesTheProgramInTheTray)
{
    StartLoggedIn();
    ShowMainWindow();
    ClickFrameButton("minbutton");
    EXPECT_FALSE(MainWindowShown);
    EXPECT_EQ(Fm_Main->BSF->WindowState(), kStateNormal);  // the main window itself is not minimised
    tray.Click();
    EXPECT_TRUE(MainWindowShown);
}

TEST_F(WindowFrameTest, TheCloseButtonRunsTheWindowsNormalClose)
{
    StartLoggedIn();
    ShowMainWindow();
    ClickFrameButton("closebutton");
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(Config("Form", "MAX"), "0");
}

TEST_F(WindowFrameTest, AMaximisedWindowComesBackMaximisedWithItsNormalBounds)
{
    WriteConfig("[Form]\r\nMAX=1\r\nLeft=200\r\nTop=100\r\nWidth=700\r\nHeight=450\r\n");
    StartLoggedIn();
    ShowMainWindow();
    EXPECT_EQ(Fm_Main->BSF->WindowState(), kStateMaximized);
    EXPECT_EQ(Fm_Main->BoundsRect(), Rect(0, 0, 1280, 760));
    EXPECT_EQ(Fm_Main->BSF->NormalBounds(), Bounds(200, 100, 700, 450));
    // Closing while maximised stores the state and the bounds it restores to.
    ClickFrameButton("closebutton");
    EXPECT_EQ(Config("Form", "MAX"), "1");
    EXPECT_EQ(Config("Form", "Left"), "200");
    EXPECT_EQ(Config("Form", "Width"), "700");
    Application->ResetTerminated();
    ClickFrameButton("maxbutton");  // restore
    EXPECT_EQ(Fm_Main->BoundsRect(), Bounds(200, 100, 700, 450));
}

}  // namespace
