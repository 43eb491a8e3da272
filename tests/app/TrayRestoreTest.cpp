// Bringing the main window back from the tray after the window manager minimised it: the window
// once came back iconic and stayed so.
#include "ProgramFixture.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "../support/RealInput.h"
#include "app/FmMain.h"
#include "appvars/WrenReg.h"
#include "platform/ui/menus/Menus.h"

namespace {

class TrayRestoreTest : public ProgramFixture {
protected:
    void StartShown()
    {
        StartLoggedIn();
        Fm_Main->Show();
        realinput::Activate(Fm_Main);
    }
    static bool BackNormalAndActive()
    {
        QWidget *window = Fm_Main->Widget();
        return realinput::PumpUntil([&] {
            return window->isVisible() && !(window->windowState() & Qt::WindowMinimized) && QGuiApplication::focusWindow() == window->windowHandle();
        });
    }
};

TEST_F(TrayRestoreTest, AWindowManagerMinimiseHidesToTheTrayAndTheTrayClickRestores)
{
    StartShown();
    realinput::SetWindowState(Fm_Main, Qt::WindowMinimized);
    EXPECT_FALSE(MainWindowShown);
    EXPECT_FALSE(Fm_Main->Widget()->isVisible());

    tray.Click();
    EXPECT_TRUE(MainWindowShown);
    EXPECT_TRUE(BackNormalAndActive());
    EXPECT_EQ(Fm_Main->WindowState(), wsNormal);
}

TEST_F(TrayRestoreTest, ShowMainWindowBringsBackAMaximisedWindowMaximised)
{
    StartShown();
    realinput::SetWindowState(Fm_Main, Qt::WindowMaximized);
    // Iconic, and still maximised underneath, as the window manager reports it.
    realinput::SetWindowState(Fm_Main, static_cast<Qt::WindowState>(int(Qt::WindowMinimized) | int(Qt::WindowMaximized)));
    ASSERT_FALSE(MainWindowShown);

    OpenTrayMenu();
    realinput::Choose(Fm_Main->N8);  // "显示主界面"
    EXPECT_TRUE(BackNormalAndActive());
    EXPECT_TRUE(Fm_Main->Widget()->windowState() & Qt::WindowMaximized);
}

}  // namespace
