// Bringing the main window back from the tray after the window manager minimised it (the window
// once came back iconic and stayed so), after it waited on the task bar for a notification area
// (tray clicks once only flipped it between minimised and hidden), after a restore from the task
// bar (the next tray click did nothing), click after click, and without a second map on the way
// (the window manager lost the activation between the two).
#include "ProgramFixture.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <string>

#include "../support/RealInput.h"
#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "appvars/WrenReg.h"
#include "platform/ui/menus/Menus.h"

namespace {

// The window's shows and hides, in order: what the window manager sees as maps and unmaps.
class MapRecorder : public QObject {
public:
    explicit MapRecorder(QWidget *window) : FWindow(window) { window->installEventFilter(this); }
    ~MapRecorder() override { FWindow->removeEventFilter(this); }
    std::string Seen;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) Seen += "show ";
        if (event->type() == QEvent::Hide) Seen += "hide ";
        return false;
    }

private:
    QWidget *FWindow;
};

class TrayRestoreTest : public ProgramFixture {
protected:
    void StartShown()
    {
        StartLoggedIn();
        Fm_Main->Show();
        realinput::Activate(Fm_Main);
    }
    static bool Hidden() { return !Fm_Main->Widget()->isVisible() && !MainWindowShown; }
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

TEST_F(TrayRestoreTest, AWindowThatWaitedOnTheTaskBarComesBackFromATrayThatCameLater)
{
    WriteConfig("[Setting]\r\nAutoRun=1\r\nAutoPS=1\r\nPS=0D0A\r\n");
    tray.SetHostAvailable(false);
    Start();
    ASSERT_TRUE(LoggedIn);
    ASSERT_TRUE(Fm_Main->Widget()->isMinimized());  // waiting on the task bar

    tray.SetHostAvailable(true);  // the panel starts
    tray.Click();
    EXPECT_TRUE(MainWindowShown);
    EXPECT_TRUE(BackNormalAndActive());
    tray.Click();
    EXPECT_TRUE(Hidden());
    tray.Click();
    EXPECT_TRUE(BackNormalAndActive());

    tray.SetHostAvailable(false);  // the panel goes: the window waits on the task bar again
    ClickFrameButton("minbutton");
    ASSERT_TRUE(Fm_Main->Widget()->isMinimized());
    tray.SetHostAvailable(true);
    OpenTrayMenu();
    realinput::Choose(Fm_Main->N8);  // "显示主界面"
    EXPECT_TRUE(MainWindowShown);
    EXPECT_TRUE(BackNormalAndActive());
}

TEST_F(TrayRestoreTest, OneTrayClickRestoresAfterARestoreFromTheTaskBar)
{
    StartShown();
    tray.SetHostAvailable(false);
    realinput::SetWindowState(Fm_Main, Qt::WindowMinimized);  // waits on the task bar
    realinput::SetWindowState(Fm_Main, Qt::WindowNoState);    // the task bar restores it
    ASSERT_TRUE(BackNormalAndActive());
    tray.SetHostAvailable(true);

    tray.Click();
    EXPECT_TRUE(Hidden());
    tray.Click();
    EXPECT_TRUE(MainWindowShown);
    EXPECT_TRUE(BackNormalAndActive());
}

// The restore showed the window, found it not yet on screen (its map was still on the way) and took
// that for a window kept on another desktop: it hid it and showed it again. The window manager
// then mapped, unmapped and mapped it, the activation request fell between the two, and under
// XFCE the window came back inactive in some restores after typing in another program.
TEST_F(TrayRestoreTest, ATrayRestoreShowsTheWindowOnceAndNeverHidesItOnTheWay)
{
    StartShown();
    tray.Click();
    ASSERT_TRUE(Hidden());
    realinput::Pump();

    for (const char *how : {"tray click", "显示主界面"}) {
        SCOPED_TRACE(how);
        MapRecorder maps(Fm_Main->Widget());
        if (std::string(how) == "tray click") {
            tray.Click();
        } else {
            OpenTrayMenu();
            realinput::Choose(Fm_Main->N8);
        }
        EXPECT_TRUE(BackNormalAndActive());
        EXPECT_EQ(maps.Seen, "show ");
        tray.Click();
        ASSERT_TRUE(Hidden());
        realinput::Pump();
    }
}

TEST_F(TrayRestoreTest, EveryTrayClickTurnsTheWindowOverInALongRun)
{
    StartShown();
    bool shown = true;
    for (int click = 1; click <= 20; ++click) {
        tray.Click();
        realinput::Pump();  // the window manager's answers arrive between the clicks
        shown = !shown;
        EXPECT_TRUE(shown ? BackNormalAndActive() : Hidden()) << "click " << click;
        if (click == 8) {
            realinput::SetWindowState(Fm_Main, Qt::WindowMinimized);  // the window manager minimises it
            shown = false;
        }
    }
}

}  // namespace
