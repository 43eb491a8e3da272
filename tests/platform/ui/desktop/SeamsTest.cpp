// The screen, tray and menu seams: the task bar is the screen less the work area, the tray icon
// shows through its backend and reports clicks, menu items keep the tick their handlers give.
#include "platform/core/SysUtils.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/desktop/Tray.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "tests/support/RealInput.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// At a scale of 1.5 the reminder window, placed against the screen's right edge, once ran a device
// pixel past it: the screen of 1600 device pixels counted as 1067 program pixels.
TEST(Seams, ScreenEdgesLieOnTheDevicesPixels)
{
    struct Case {
        TRect logical;
        double ratio;
        TRect within;
    } cases[] = {
        {Rect(0, 0, 1067, 648), 1.5, Rect(0, 0, 1066, 648)},       // 1600 x 972 device pixels
        {Rect(0, 0, 800, 500), 2.0, Rect(0, 0, 800, 500)},         // whole ratios change nothing
        {Rect(0, 0, 1280, 800), 1.0, Rect(0, 0, 1280, 800)},
        {Rect(1067, 0, 2133, 667), 1.5, Rect(1067, 0, 2132, 666)},  // a second screen
        {Rect(0, 21, 1366, 768), 1.25, Rect(0, 21, 1365, 768)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WithinDevicePixels(c.logical, c.ratio), c.within) << c.logical.Right << " at " << c.ratio;
}

TEST(Seams, TaskBarIsTheScreenLessTheWorkArea)
{
    struct Case {
        TRect work;
        TRect taskBar;
    };
    const TRect screen = Rect(0, 0, 1280, 1024);
    for (const Case &c : {Case{Rect(0, 0, 1280, 984), Rect(0, 984, 1280, 1024)},    // bottom
                          Case{Rect(0, 40, 1280, 1024), Rect(0, 0, 1280, 40)},      // top
                          Case{Rect(60, 0, 1280, 1024), Rect(0, 0, 60, 1024)},       // left
                          Case{Rect(0, 0, 1280, 1024), Rect(0, 1024, 1280, 1024)}}) { // none
        SetScreenLayout(screen, c.work);
        EXPECT_EQ(TaskBarRect(), c.taskBar);
        TRect found;
        ASSERT_TRUE(GetWindowRect(FindWindow("Shell_TrayWnd", nullptr), found));
        EXPECT_EQ(found, c.taskBar);
        TRect work;
        SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
        EXPECT_EQ(work, c.work);
    }
    ResetScreenLayout();
}

TEST(Seams, TrayIconShowsThroughTheScriptAndReportsClicks)
{
    TrayScript tray;
    TComponent owner(nullptr);
    auto *icon = new TTrayIcon(&owner);
    auto *menu = new TPopupMenu(&owner);
    auto *item = new TMenuItem(menu);
    item->SetCaption("显示主界面");
    menu->Items()->Add(item);
    int clicks = 0, popups = 0;
    icon->OnClick = [&](TObject *) { ++clicks; };
    menu->OnPopup = [&](TObject *) { ++popups; };
    icon->SetHint("Mossbrook");
    icon->SetPopupMenu(menu);
    EXPECT_FALSE(tray.Visible());
    icon->SetVisible(true);
    EXPECT_TRUE(tray.Visible());
    EXPECT_EQ(tray.Hint(), "Mossbrook");
    EXPECT_EQ(tray.Menu(), menu->Menu());
    tray.Click();
    tray.RightClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(popups, 1);
    // The real notification area shows the menu itself; OnPopup runs once however it opens.
    menu->Menu()->popup(QPoint(0, 0));
    EXPECT_EQ(popups, 2);
    menu->CloseMenu();
    menu->Popup(0, 0);
    EXPECT_EQ(popups, 3);
    menu->CloseMenu();
    delete menu;  // the icon forgets it
    EXPECT_EQ(icon->PopupMenu(), nullptr);
    EXPECT_EQ(tray.Menu(), nullptr);
}

TEST(Seams, MenuItemsKeepTheirTickWhenTriggered)
{
    TMenuItem root(nullptr);
    auto *sound = new TMenuItem(nullptr);
    sound->SetCaption("关闭声音提示");
    root.Add(sound);
    auto *line = new TMenuItem(nullptr);
    line->SetCaption("-");
    root.Add(line);
    EXPECT_TRUE(line->IsLine());
    EXPECT_TRUE(line->QtAction()->isSeparator());
    int clicks = 0;
    sound->OnClick = [&](TObject *) { ++clicks; };
    sound->SetChecked(true);
    sound->QtAction()->trigger();  // Qt would flip a checkable action by itself
    EXPECT_TRUE(sound->Checked());
    EXPECT_TRUE(sound->QtAction()->isChecked());
    EXPECT_EQ(clicks, 1);
    sound->SetEnabled(false);
    sound->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(root.SubMenu()->actions().size(), 2);
    root.Delete(1);
    EXPECT_EQ(root.Count(), 1);
}

TEST(Seams, RoundHalvesToEvenAsTheFrameworkDoes)
{
    struct Case {
        double value;
        int64_t rounded;
    };
    for (const Case &c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{-2.5, -2}, Case{2.51, 3}})
        EXPECT_EQ(Round(c.value), c.rounded) << c.value;
}

}  // namespace

namespace {

// The screen cursor once showed an arrow for every cursor but the hourglass.
TEST(Seams, ScreenCursorOverridesWithTheCursorAskedFor)
{
    Screen->SetCursor(crHandPoint);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    Screen->SetCursor(crHourGlass);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Screen->SetCursor(crDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The active form is the form whose window the user activated, and none once no window of ours is.
TEST(Seams, TheActiveFormIsTheOneWhoseWindowIsActive)
{
    TForm first(nullptr), second(nullptr);
    first.Show();
    second.Show();
    realinput::Activate(&first);
    EXPECT_EQ(Screen->ActiveForm(), &first);
    realinput::Activate(&second);
    EXPECT_EQ(Screen->ActiveForm(), &second);
    second.Hide();
    first.Hide();
    realinput::Pump();
    EXPECT_EQ(Screen->ActiveForm(), nullptr);
}

}  // namespace
