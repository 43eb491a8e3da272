// The main window's skinned frame as the user meets it: its minimise button hides the program in
// the tray, its close button hides it there too (only "退出" ends the program) while any other
// window's close button closes that window, and a maximised window comes back
// maximised after a restart with its normal bounds kept.
#include "ProgramFixture.h"

#include <QWidget>
#include "tests/support/RealInput.h"

#include "app/FmExit.h"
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

TEST_F(WindowFrameTest, TheCloseButtonHidesTheMainWindowAndClosesAnyOtherWindow)
{
    WriteConfig("[Setting]\r\nIsPS=1\r\nPS=6162630D0A\r\n");
    StartLoggedIn();
    ShowMainWindow();
    ClickFrameButton("closebutton");
    EXPECT_FALSE(Application->Terminated());
    EXPECT_FALSE(MainWindowShown);
    EXPECT_FALSE(Fm_Main->Widget()->isVisible());
    EXPECT_TRUE(tray.Visible()) << "the program stays in the tray";
    EXPECT_EQ(Fm_Exit, nullptr) << "hiding asks for no exit password";
    EXPECT_EQ(Config("Form", "MAX"), "<none>") << "no closing step ran";
    tray.Click();
    EXPECT_TRUE(MainWindowShown);

    realinput::Choose(Fm_Main->N34);  // "退出" opens the exit-password window
    ASSERT_NE(Fm_Exit, nullptr);
    Fm_Exit->Show();
    realinput::Activate(Fm_Exit);
    ClickFrameButton("closebutton", Fm_Exit, Fm_Exit->BSF);
    Settle();
    EXPECT_TRUE(Fm_Exit == nullptr || !Fm_Exit->Visible()) << "its close button closes it";
    EXPECT_TRUE(Fm_Main->Widget()->isVisible());
    EXPECT_FALSE(Application->Terminated());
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
    dialogs.Answer(mrYes);
    realinput::Choose(Fm_Main->N34);  // "退出"
    EXPECT_EQ(Config("Form", "MAX"), "1");
    EXPECT_EQ(Config("Form", "Left"), "200");
    EXPECT_EQ(Config("Form", "Width"), "700");
    Application->ResetTerminated();
    ClickFrameButton("maxbutton");  // restore
    EXPECT_EQ(Fm_Main->BoundsRect(), Bounds(200, 100, 700, 450));
}

}  // namespace
