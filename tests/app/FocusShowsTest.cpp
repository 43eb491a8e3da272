// The keyboard focus shows wherever it is, in the plain look and every theme: on the tree's selected
// row (told from the same row unfocused) and in the empty tree the first log-in shows, on the control
// the change-reminder window opens with and on each pane of the about window, before any Tab.
#include "DrawnContrast.h"
#include "FocusMark.h"
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest/QTest>
#include "platform/ui/dialogs/Dialogs.h"
#include <QImage>
#include <QStyleHints>
#include <QTextEdit>
#include <QWidget>

#include <string>

#include "app/FmAbout.h"
#include "app/FmAlarm.h"
#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "platform/ui/controls/Memo.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/controls/TreeViewWidget.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/menus/Menus.h"
#include "skin/controls/SkinButton.h"

namespace {

class FocusShowsTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // A steady caret: a grab never falls into its blink.
        FFlashTime = QApplication::styleHints()->cursorFlashTime();
        QApplication::styleHints()->setCursorFlashTime(0);
    }
    void TearDown() override
    {
        QApplication::styleHints()->setCursorFlashTime(FFlashTime);
        ProgramFixture::TearDown();
    }

    // The focus mark of `widget`, as the screen shows its window: with the focus now, then again
    // once `moveAway` took it (a mark left unrepainted there would count as none).
    static FocusMark MarkOf(QWidget *widget, const std::function<void()> &moveAway)
    {
        QWidget *window = widget->window();
        const QImage focused = OnScreen(window);
        moveAway();
        EXPECT_FALSE(widget->hasFocus());
        const QImage unfocused = OnScreen(window);
        const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
        return CompareFocus(focused, unfocused, DeviceArea(focused, area));
    }

    static std::string Describe(const FocusMark &mark)
    {
        return std::to_string(mark.Pixels) + " pixels changed by 3:1 in " + std::to_string(mark.Box.width()) + "x" +
               std::to_string(mark.Box.height()) + ", the strongest change " + std::to_string(mark.Strongest) + ":1";
    }

private:
    int FFlashTime = 0;
};

std::string LookName(const std::string &theme) { return theme.empty() ? "plain look" : theme; }

double Ratio(QRgb a, QRgb b) { return ContrastRatio(FromQColor(QColor(a)), FromQColor(QColor(b))); }

// The lines a user sees crossing into `area` (device pixels) from its left and from its top, over
// its first `depth` pixels: steps of 3:1 or more between neighbouring pixels, the fewer of the two
// sides. A button's edge on the window makes two (into the edge, out of it onto the face); a focus
// ring set apart from the edge by a gap adds two more, one hard against the edge adds none.
int LinesAcross(const QImage &shot, const QRect &area, int depth)
{
    auto steps = [&](QPoint from, QPoint step, int length) {
        int n = 0;
        for (int i = 1; i < length; ++i) n += Ratio(shot.pixel(from + (i - 1) * step), shot.pixel(from + i * step)) >= kEdgeContrast ? 1 : 0;
        return n;
    };
    const QPoint middle = area.center();
    return std::min(steps(QPoint(area.left(), middle.y()), QPoint(1, 0), depth),
                    steps(QPoint(middle.x(), area.top()), QPoint(0, 1), depth));
}

// The button's hover frames and cross-fade run to their end, as the user sees it a moment later.
void SettleEffects(TbsSkinButton *button)
{
    for (TTimer *timer : {button->AnimationTimer(), button->MorphTimer()})
        for (int tick = 0; timer && timer->Enabled() && tick < 100; ++tick) timer->OnTimer(timer);
}

// The edge of a push button in a grab of its window: on the middle row, the pixel of the first few
// that stands out most from the window beside the button.
QRgb EdgeOf(const QImage &shot, QWidget *button)
{
    const int scale = qRound(shot.devicePixelRatio());
    const QPoint at = button->mapTo(button->window(), QPoint(0, button->height() / 2)) * scale;
    const QRgb window = shot.pixel(at.x() - 2 * scale, at.y());
    QRgb edge = window;
    for (int x = 0; x < 3 * scale; ++x)
        if (Ratio(shot.pixel(at.x() + x, at.y()), window) > Ratio(edge, window)) edge = shot.pixel(at.x() + x, at.y());
    return edge;
}

TEST_F(FocusShowsTest, TheTreesFocusShowsOnItsSelectedRowAndInTheEmptyTree)
{
    for (const std::string &theme : EveryLook()) {
        SCOPED_TRACE(LookName(theme));
        RestartLoggedInWith(theme);
        TreeViewWidget *tree = Fm_Main->TV->TreeWidget();
        QWidget *view = tree->viewport();
        const int scale = qRound(DrawnShot(view).devicePixelRatio());
        // The first log-in leaves the focus in the tree, which is empty.
        ASSERT_TRUE(Fm_Main->TV->Focused());
        FocusMark mark = MarkOf(view, [] { realinput::Key(Qt::Key_Tab); });
        EXPECT_GE(mark.Box.width(), view->width() * scale / 2) << "empty tree: " << Describe(mark);
        EXPECT_GE(mark.Box.height(), 8 * scale) << "empty tree: " << Describe(mark);

        // Tab into the tree with an event selected: its row is told from the same row unfocused.
        AddEvent("读书");
        TTreeNode *node = AddEvent("喝水");
        ClickNode(node);
        realinput::Key(Qt::Key_Tab);
        ASSERT_FALSE(Fm_Main->TV->Focused());
        realinput::Key(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(Fm_Main->TV->Focused());
        const QRect visual = tree->VisualRect(node);
        const QRect row = DeviceArea(DrawnShot(view), QRect(view->mapTo(view->window(), visual.topLeft()), visual.size()));
        mark = MarkOf(view, [] { realinput::Click(Fm_Main->RE_Text); });
        EXPECT_GE(mark.Box.width(), row.width() * 3 / 4) << "selected row: " << Describe(mark);
        EXPECT_GE(mark.Box.height(), row.height() - 2 * scale) << "selected row: " << Describe(mark);
        EXPECT_TRUE(row.adjusted(-scale, -scale, scale, scale).contains(mark.Box)) << "the mark is the row's";
    }
}

TEST_F(FocusShowsTest, TheChangeReminderAndAboutWindowsShowTheirFocusFromTheStart)
{
    for (const std::string &theme : EveryLook()) {
        SCOPED_TRACE(LookName(theme));
        RestartLoggedInWith(theme);
        // An event without a reminder opens the window on its reminder box, one with a reminder on
        // the list of its kind.
        AddEvent("读书");
        AddEvent("喝水", false, "day", EncodeTime(9, 0, 0, 0));
        for (const char *title : {"读书", "喝水"}) {
            SCOPED_TRACE(title);
            ClickNode(Node(title));
            realinput::Key(Qt::Key_F10, Qt::ShiftModifier);
            realinput::Choose(Fm_Main->TI_Alarm, realinput::ByKeyboard);
            ASSERT_NE(Fm_Alarm, nullptr);
            ASSERT_TRUE(realinput::PumpUntil([] { return Fm_Alarm->Active(); }));
            QWidget *first = QApplication::focusWidget();
            ASSERT_NE(first, nullptr);
            ASSERT_EQ(first->window(), Fm_Alarm->Widget()->window()) << "the window opens with a focused control";
            // The only control that takes the focus when the reminder is off: the main window takes it.
            const FocusMark mark = MarkOf(first, [] { realinput::Activate(Fm_Main); });
            EXPECT_GE(mark.Pixels, 10) << "change-reminder window, " << first->metaObject()->className() << ": "
                                       << Describe(mark);
            Fm_Alarm->Close();
            Settle();
        }

        OpenAboutWindow();
        ASSERT_TRUE(realinput::PumpUntil([] { return FM_About->Active(); }));
        for (int pane = 0; pane < 2; ++pane) {
            SCOPED_TRACE(pane == 0 ? "the pane the about window opens with" : "the other pane");
            QWidget *focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            auto *memo = qobject_cast<QTextEdit *>(focused);
            ASSERT_NE(memo, nullptr) << "a pane has the focus";
            const FocusMark mark = MarkOf(memo->viewport(), [] { realinput::Key(Qt::Key_Tab); });
            EXPECT_GE(mark.Box.height(), 10) << Describe(mark);
        }
        FM_About->Close();
        Settle();
    }
}

// The log-in window's 设置 focused (reached by Tab) shows a ring set apart from its edge, and a
// message box's default button an edge that stands out from the other button's and the window.
TEST_F(FocusShowsTest, TheFocusedLogInButtonAndTheDefaultButtonStandOut)
{
    for (const std::string &theme : EveryLook()) {
        SCOPED_TRACE(LookName(theme));
        TearDown();
        SetUp();
        UseTheme(theme);
        Start([&](TFM_Login *login) {
            realinput::Activate(login);
            QWidget *button = login->BT_Setting->Widget();
            for (int i = 0; i < 12 && !button->hasFocus(); ++i) realinput::Key(Qt::Key_Tab);
            ASSERT_TRUE(button->hasFocus());
            SettleEffects(login->BT_Setting);
            const QImage focused = DrawnShot(button->window());
            realinput::Key(Qt::Key_Tab);
            ASSERT_FALSE(button->hasFocus());
            SettleEffects(login->BT_Setting);
            const QImage unfocused = DrawnShot(button->window());
            const int scale = qRound(focused.devicePixelRatio());
            const QRect area = DeviceArea(focused, QRect(button->mapTo(button->window(), QPoint(0, 0)), button->size()))
                                   .adjusted(-2 * scale, -2 * scale, 0, 0);
            // The window beside the button, its edge and a ring: short of the caption.
            const int depth = 7 * scale, withFocus = LinesAcross(focused, area, depth);
            const int without = LinesAcross(unfocused, area, depth);
            EXPECT_GE(withFocus, without + 2) << "设置 focused: " << withFocus << " lines, unfocused " << without;
            TypeAndLogIn(login, "");
        });
        ASSERT_TRUE(LoggedIn);

        realinput::OnNextModal([&](QWidget *dialog) {
            const QImage shot = DrawnShot(dialog);
            QPushButton *yes = nullptr, *no = nullptr;
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) (button->isDefault() ? yes : no) = button;
            ASSERT_TRUE(yes && no);
            const QRgb window = shot.pixel(yes->mapTo(dialog, QPoint(-2, yes->height() / 2)) * qRound(shot.devicePixelRatio()));
            EXPECT_GE(Ratio(EdgeOf(shot, yes), EdgeOf(shot, no)), kEdgeContrast) << "the default button's edge from the other's";
            EXPECT_GE(Ratio(EdgeOf(shot, yes), window), kEdgeContrast) << "the default button's edge from the window";
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        RealDialogs().ShowMessageBox(MessageRequest{"你确定要退出吗？", "确认", DialogIcon::Question, {"是", "否"}, {mrYes, mrNo}});
    }
}

}  // namespace
