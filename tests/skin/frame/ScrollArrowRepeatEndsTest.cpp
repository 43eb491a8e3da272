// Scroll arrows that repeat while held or hovered, ended by every way they can end: the page
// control's tab-scroll arrows (held: released on or off them, a modal window, another window
// activated, the form or the page control hidden or disabled) and the
// pop-up menu's scroll zone (hovered: the pointer leaving it, Esc, a modal window, another window
// activated, the form hidden or disabled). Afterwards no step comes however long one waits (the
// repeat timer is gone and its ticks step nothing), and the next press or hover repeats again.
#include "FrameFixture.h"

#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "platform/ui/menus/Menus.h"
#include "skin/controls/SkinPageControl.h"
#include "skin/controls/SkinUpDown.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr UINT kRepeatTimer = 1;  // the up-down's repeat timer

struct Ending {
    std::string Name;
    std::function<void(struct ScrollArrowRepeatEndsTest &)> End;
};

struct ScrollArrowRepeatEndsTest : FrameTest {
    TForm *other = nullptr;
    TbsSkinPageControl *pages = nullptr;

    void SetUp() override
    {
        FrameTest::SetUp();
        other = new TForm(Application);
        other->SetBounds(900, 500, 200, 100);
        other->Show();
    }
    // A fresh form with a page control of more tabs than fit, shown active.
    void FreshPages()
    {
        delete form;
        form = new TForm(Application);
        form->SetBounds(100, 100, 400, 300);
        pages = new TbsSkinPageControl(form);
        pages->SetParent(form);
        pages->SetBounds(10, 10, 300, 200);
        for (int i = 0; i < 12; ++i) {
            auto *sheet = new TbsSkinTabSheet(form);
            sheet->SetCaption("Page " + std::to_string(i));
            sheet->SetPageControl(pages);
        }
        pages->Loaded();
        ShowActive();
    }
    TbsSkinUpDown *Arrows() const { return pages->UpDown(); }
    QPoint RightArrow() const
    {
        const TRect r = Arrows()->ButtonRect(0);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    QWindow *FormWindow() const { return form->Widget()->windowHandle(); }
    QPoint InForm(TControl *c, QPoint p) const { return c->Widget()->mapTo(form->Widget(), p); }
    void PressArrow()
    {
        QTest::mouseMove(FormWindow(), InForm(Arrows(), RightArrow()));
        QTest::mousePress(FormWindow(), Qt::LeftButton, {}, InForm(Arrows(), RightArrow()));
        realinput::Pump();
    }
    // The repeat timer's ticks as they would come across a wait: the first only shortens the wait.
    int StepsAcrossAWait()
    {
        const int before = Arrows()->Position();
        for (int i = 0; i < 3; ++i) Arrows()->Perform(WM_TIMER, kRepeatTimer);
        return Arrows()->Position() - before;
    }

    static void Modal(ScrollArrowRepeatEndsTest &)
    {
        DialogScript script;
        script.Answer(mrOk);
        ShowMessage("提示");
    }
    static void OtherActivated(ScrollArrowRepeatEndsTest &t)
    {
        realinput::Activate(t.other);
        realinput::Activate(t.form);
    }
    static void FormHidden(ScrollArrowRepeatEndsTest &t)
    {
        t.form->Hide();
        t.form->Show();
        realinput::Activate(t.form);
    }
    static void FormDisabled(ScrollArrowRepeatEndsTest &t)
    {
        t.form->SetEnabled(false);
        t.form->SetEnabled(true);
    }
};

TEST_F(ScrollArrowRepeatEndsTest, ThePageControlsHeldArrowStopsEveryWayAndRepeatsAgain)
{
    const std::vector<Ending> endings = {
        {"released on it",
         [](ScrollArrowRepeatEndsTest &t) {
             QTest::mouseRelease(t.FormWindow(), Qt::LeftButton, {}, t.InForm(t.Arrows(), t.RightArrow()));
         }},
        {"released off it",
         [](ScrollArrowRepeatEndsTest &t) {
             QTest::mouseMove(t.FormWindow(), QPoint(380, 280));
             QTest::mouseRelease(t.FormWindow(), Qt::LeftButton, {}, QPoint(380, 280));
         }},
        {"a modal window opens", Modal},
        {"another window activated", OtherActivated},
        {"the form hidden", FormHidden},
        {"the form disabled", FormDisabled},
        {"the page control hidden",
         [](ScrollArrowRepeatEndsTest &t) {
             t.pages->Hide();
             t.pages->Show();
         }},
        {"the page control disabled",
         [](ScrollArrowRepeatEndsTest &t) {
             t.pages->SetEnabled(false);
             t.pages->SetEnabled(true);
         }},
    };
    for (const Ending &ending : endings) {
        SCOPED_TRACE(ending.Name);
        FreshPages();
        ASSERT_NE(Arrows(), nullptr);
        PressArrow();
        ASSERT_TRUE(Arrows()->Repeating());
        ASSERT_EQ(StepsAcrossAWait(), 2) << "held, the arrow repeats";
        ending.End(*this);
        realinput::Pump();
        ASSERT_NE(Arrows(), nullptr);
        EXPECT_FALSE(Arrows()->Repeating());
        EXPECT_FALSE(KillTimer(Arrows()->Handle(), kRepeatTimer)) << "no repeat timer left running";
        EXPECT_EQ(StepsAcrossAWait(), 0) << "no step comes after the end";
        EXPECT_EQ(GetCapture(), 0u);
        // Let go later, wherever the pointer is; then the next press repeats as the first did.
        QTest::mouseRelease(FormWindow(), Qt::LeftButton, {}, QPoint(380, 280));
        realinput::Activate(form);
        PressArrow();
        EXPECT_TRUE(Arrows()->Repeating());
        EXPECT_EQ(StepsAcrossAWait(), 2) << "the next press repeats";
        QTest::mouseRelease(FormWindow(), Qt::LeftButton, {}, InForm(Arrows(), RightArrow()));
        realinput::Pump();
        EXPECT_FALSE(Arrows()->Repeating());
    }
}

TEST_F(ScrollArrowRepeatEndsTest, TheMenusHoveredScrollZoneStopsEveryWayAndScrollsAgain)
{
    const std::vector<Ending> endings = {
        {"the pointer onto a row",
         [](ScrollArrowRepeatEndsTest &t) {
             TbsSkinPopupWindow *level = t.frame->SkinMenu().Level(0);
             const QPoint row(level->Width() / 2, level->Height() / 2);
             QCursor::setPos(level->Widget()->mapToGlobal(row));
             QTest::mouseMove(level->Widget()->windowHandle(), row);
         }},
        {"the pointer off the menu", [](ScrollArrowRepeatEndsTest &) { QCursor::setPos(1200, 20); }},
        {"Esc", [](ScrollArrowRepeatEndsTest &) { realinput::Key(Qt::Key_Escape); }},
        {"a modal window opens", Modal},
        {"another window activated", OtherActivated},
        {"the form hidden", FormHidden},
        {"the form disabled", FormDisabled},
    };
    ShowActive();
    auto *menu = new TbsSkinPopupMenu(form);
    for (int i = 0; i < 60; ++i) {
        auto *item = new TMenuItem(menu->Items());
        item->SetCaption("Row " + std::to_string(i));
        menu->Items()->Add(item);
    }
    TbsSkinMenu &engine = frame->SkinMenu();
    // Opens the menu and rests the pointer on its lower scroll zone; the level that scrolls.
    const auto hoverDownZone = [&]() -> TbsSkinPopupWindow * {
        menu->Popup(400, 300);
        TbsSkinPopupWindow *level = engine.Level(0);
        if (!level || !level->ScrollMode()) return nullptr;
        const QPoint row(level->Width() / 2, level->Height() / 2);
        QTest::mouseMove(level->Widget()->windowHandle(), row);
        const QPoint zone(level->Width() / 2, level->ItemsRect.Bottom - 4);
        QCursor::setPos(level->Widget()->mapToGlobal(zone));
        QTest::mouseMove(level->Widget()->windowHandle(), zone);
        realinput::Pump();
        return level;
    };
    for (const Ending &ending : endings) {
        SCOPED_TRACE(ending.Name);
        realinput::Activate(form);
        TbsSkinPopupWindow *level = hoverDownZone();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->ScrollDirection(), 2);
        const int top = level->TopIndex;
        level->ScrollTick();
        ASSERT_EQ(level->TopIndex, top + 1) << "hovered, the zone scrolls";
        ending.End(*this);
        realinput::Pump();
        if (engine.LevelCount() > 0) {
            ASSERT_EQ(engine.Level(0), level);
            level->TestMouse();  // the tracking poll's look at the pointer
            EXPECT_EQ(level->ScrollDirection(), 0) << "the zone left, the scroll stops";
            const int stopped = level->TopIndex;
            for (int i = 0; i < 3; ++i) level->ScrollTick();
            EXPECT_EQ(level->TopIndex, stopped) << "no step comes after the end";
        }
        engine.CloseMenu(0);
        realinput::Activate(form);
        TbsSkinPopupWindow *again = hoverDownZone();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->ScrollDirection(), 2) << "the next hover scrolls";
        const int from = again->TopIndex;
        again->ScrollTick();
        EXPECT_EQ(again->TopIndex, from + 1);
        engine.CloseMenu(0);
    }
}

}  // namespace
