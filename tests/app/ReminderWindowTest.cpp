// The reminder window itself: the slide arithmetic on a task bar at the bottom or the top of the
// screen, "查看详情" for an event that is still there, and what the window manager is told it is.
#include "ProgramFixture.h"

#include "app/FmMain.h"
#include "app/FmMsg.h"
#include "appvars/WrenReg.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/kernel/WindowManager_p.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "tests/support/RealInput.h"

#include <QCursor>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

class ReminderWindowTest : public ProgramFixture {};

// The part of the window that is seen, in screen rows (empty: none).
std::pair<int, int> SeenRows(TFM_Msg *window)
{
    QWidget *widget = window->Widget();
    const QRect seen = (widget->mask().isEmpty() ? QRegion(widget->rect()) : widget->mask()).boundingRect() & widget->rect();
    if (seen.isEmpty())
        return {0, 0};
    return {widget->y() + seen.top(), widget->y() + seen.bottom() + 1};
}

// Over a panel that reserves its room the window once rose over the panel and came to rest a few
// pixels off its edge; on a top bar it slid off the screen.
TEST_F(ReminderWindowTest, TheSlideComesOutOfTheBarsEdgeAndRestsOnIt)
{
    struct Case {
        const char *name;
        TRect workArea;          // the screen is 1280 x 800; the task bar is the rest
        int hidden, risen;       // Top at creation and at the slide-out's end, and risen
        int edge;                // the bar's edge the window comes out of
    } cases[] = {
        {"bottom", Rect(0, 0, 1280, 760), 760, 614, 760},  // 146 high: 121 of client, 25 of frame
        {"top", Rect(0, 40, 1280, 800), 40 - 146, 40, 40},
        {"no task bar", Rect(0, 0, 1280, 800), 800, 654, 800},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetScreenLayout(Rect(0, 0, 1280, 800), c.workArea);
        OpenAlarmWindow("喝水", "每天 [9:31:00]");
        TFM_Msg *window = FM_Msg;
        ASSERT_EQ(window->Height(), 146);
        EXPECT_EQ(window->Left(), 1280 - window->Width());
        EXPECT_EQ(window->Top(), c.hidden);
        EXPECT_EQ(SeenRows(window), std::make_pair(0, 0));
        int steps = 0;
        for (; window->TM_Show->Enabled() && steps < 100; ++steps) {
            window->TM_ShowTimer(window->TM_Show);
            // Only what has come out past the edge is seen, always inside the screen.
            auto [first, last] = SeenRows(window);
            if (c.edge == c.risen)
                EXPECT_EQ(first, c.edge);
            else
                EXPECT_EQ(last, c.edge);
            EXPECT_EQ(last - first, std::min(5 * (steps + 1), 146));
        }
        EXPECT_EQ(steps, 30);  // 29 steps of 5 and one of 1
        EXPECT_EQ(window->Top(), c.risen);
        EXPECT_TRUE(AlarmPopupShown);
        window->StartSlideOut();
        while (FM_Msg == window) {
            window->TM_CloseTimer(window->TM_Close);
            auto [first, last] = SeenRows(window);
            EXPECT_TRUE(first == last || first == c.edge || last == c.edge);
        }
        EXPECT_EQ(window->Top(), c.hidden);
        EXPECT_FALSE(AlarmPopupShown);
        Settle();
    }
}

// A real click on "查看详情" once also reached the window beneath it and acknowledged the reminder.
TEST_F(ReminderWindowTest, AClickOnDetailsShowsTheEventAndLeavesTheWindowUp)
{
    StartLoggedIn();
    AddEvent("A");
    int id = AddEvent("喝水", false, "day", EncodeTime(9, 31, 0, 0))->Data;
    Fm_Main->TV->SetSelected(Node("A"));
    Fm_Main->HideToTray();
    SetNow(EncodeDate(2011, 4, 6) + EncodeTime(9, 31, 0, 0));
    Tick();
    ASSERT_NE(FM_Msg, nullptr);
    RunSlideIn();

    ClickOnText(FM_Msg->LB_Detail);
    EXPECT_TRUE(MainWindowShown);
    EXPECT_TRUE(Fm_Main->Visible());
    EXPECT_EQ(Fm_Main->TV->Selected(), Node("喝水"));
    ASSERT_NE(FM_Msg, nullptr);
    EXPECT_FALSE(FM_Msg->TM_Close->Enabled());  // it stays up
    EXPECT_TRUE(AlarmPopupShown);
    EXPECT_EQ(Config("Call Setting", "Called"), "<none>");

    ClickOnText(FM_Msg->Lb_Node);  // a click on the title acknowledges as one on the window does
    EXPECT_EQ(Config("Call Setting", "Called"), IntToHex(static_cast<unsigned char>('0' + id), 2) + "0D0A");
    EXPECT_TRUE(FM_Msg->TM_Close->Enabled());
}

TEST_F(ReminderWindowTest, ASlideOutStartedWhileRisingEndsTheWindow)
{
    StartLoggedIn();
    Fm_Main->Show();
    OpenAlarmWindow("喝水", "每天 [9:31:00]");
    for (int step = 0; step < 5; ++step)
        FM_Msg->TM_ShowTimer(FM_Msg->TM_Show);
    tray.Click();  // acknowledges and slides it out while it still rises
    // Both timers tick as the message loop would run them.
    for (int step = 0; FM_Msg && step < 1000; ++step) {
        if (FM_Msg->TM_Show->Enabled())
            FM_Msg->TM_ShowTimer(FM_Msg->TM_Show);
        if (FM_Msg && FM_Msg->TM_Close->Enabled())
            FM_Msg->TM_CloseTimer(FM_Msg->TM_Close);
    }
    EXPECT_EQ(FM_Msg, nullptr);
    EXPECT_FALSE(AlarmPopupShown);
}

// Presses the window's caption and drags it `down` pixels through the frame's own move loop, which
// runs inside the press: the moves and the release come from the loop.
void DragByCaption(TForm *form, int down)
{
    QWindow *window = form->Widget()->windowHandle();
    const QPoint press(form->Width() / 2, 8);
    const QPoint from = window->mapToGlobal(press);
    QTimer::singleShot(0, [window, from, down] {
        for (int y = 1; y <= down; ++y) {
            QCursor::setPos(from + QPoint(0, y));
            QTest::mouseMove(window, window->mapFromGlobal(from + QPoint(0, y)));
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(from + QPoint(0, down)));
    });
    QTest::mousePress(window, Qt::LeftButton, {}, press);
    realinput::Pump();
}

// The slide cuts the window at the bar's edge. A cut left behind once it has risen shows only when
// the window moves afterwards: dragged by its caption down over the task bar, it is seen whole.
TEST_F(ReminderWindowTest, ARisenWindowDraggedOverTheBarIsSeenWhole)
{
    SetScreenLayout(Rect(0, 0, 1280, 800), Rect(0, 0, 1280, 760));
    StartLoggedIn();
    OpenAlarmWindow("喝水", "每天 [9:31:00]");
    RunSlideIn();
    ASSERT_EQ(FM_Msg->Top(), 614);

    DragByCaption(FM_Msg, 30);
    ASSERT_EQ(FM_Msg->Top(), 644);
    EXPECT_EQ(SeenRows(FM_Msg), std::make_pair(644, 644 + 146));
}

// Told the window manager it was a tooltip, the window was kept inside the work area by marco's
// compositor as it was mapped: under MATE it stood at its resting place at once instead of rising.
TEST_F(ReminderWindowTest, TheWindowManagerIsToldItIsANotificationNotATooltip)
{
    StartLoggedIn();
    ShowMainWindow();
    OpenAlarmWindow("喝水", "每天 [9:31:00]");
    ASSERT_NE(FM_Msg, nullptr);
    EXPECT_EQ(WindowManagerKind(FM_Msg->Widget()), TWindowManagerKind::Notification);
    EXPECT_EQ(WindowManagerKind(Fm_Main->Widget()), TWindowManagerKind::AsQtSays);
}

}  // namespace

// A user typing into a body when a reminder rises once lost the keys that followed to it.
TEST_F(ReminderWindowTest, TheWindowRisesWithoutTakingTheKeysOrTheActiveWindow)
{
    StartLoggedIn();
    AddEvent("喝水", false, "day", EncodeTime(9, 31, 0, 0));
    ShowMainWindow();
    SetNow(EncodeDate(2011, 4, 6) + EncodeTime(9, 30, 59, 0));
    TypeInBody("ab");
    SetNow(EncodeDate(2011, 4, 6) + EncodeTime(9, 31, 0, 0));
    Tick();
    ASSERT_NE(FM_Msg, nullptr);
    realinput::Pump();
    realinput::Type("cd");
    RunSlideIn();
    realinput::Type("e");
    EXPECT_EQ(Fm_Main->RE_Text->Text(), "abcde");
    EXPECT_TRUE(Fm_Main->Active());
    EXPECT_FALSE(FM_Msg->Active());

    ClickOnText(FM_Msg->Lb_Node);  // a click still acknowledges it, and leaves the keys where they were
    EXPECT_TRUE(FM_Msg->TM_Close->Enabled());
    realinput::Type("f");
    EXPECT_EQ(Fm_Main->RE_Text->Text(), "abcdef");
    EXPECT_TRUE(Fm_Main->Active());
}
