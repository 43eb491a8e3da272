// A menu opened from the skinned menu bar by its keys (Alt, Down) ended by every way it can end:
// Esc, a click on the window's client area, a modal window opening, another window activated, the
// window hidden or disabled, the bar destroyed (this last also in the bar's keyboard mode alone).
// Afterwards no item is hot or down, no menu is open, nothing holds the mouse, nothing ran, and
// Alt, Down and Enter work as at first.
#include <QTest>

#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "platform/ui/menus/Menus.h"
#include "skin/frame/SkinMainMenuBar.h"
#include "skin/frame/SkinMenu.h"
#include "tests/skin/frame/FrameFixture.h"

namespace {

struct MenuBarMenuEndsTest : FrameTest {
    TbsSkinMainMenu *menu = nullptr;
    TbsSkinMainMenuBar *bar = nullptr;
    std::vector<std::string> ran;

    void SetUp() override
    {
        FrameTest::SetUp();
        menu = new TbsSkinMainMenu(form);
        for (const char *title : {"&File", "&Edit"}) {
            auto *top = new TMenuItem(menu->Items());
            top->SetCaption(title);
            menu->Items()->Add(top);
            auto *row = new TMenuItem(top);
            row->SetCaption(std::string(title) + " row");
            row->OnClick = [this, title](TObject *) { ran.push_back(title); };
            top->Add(row);
        }
        MakeBar();
        ShowActive();
    }
    void MakeBar()
    {
        bar = new TbsSkinMainMenuBar(form);
        bar->SetParent(form);
        bar->SetSkinFrame(frame);
        bar->SetMainMenu(menu);
    }
    TbsSkinMenu &Engine() const { return frame->SkinMenu(); }
    bool NoItemDown() const
    {
        for (int i = 0; i < bar->ItemCount(); ++i)
            if (bar->Item(i)->Down) return false;
        return true;
    }
};

struct Ending {
    std::string Name;
    std::function<void(MenuBarMenuEndsTest &)> End;
};

TEST_F(MenuBarMenuEndsTest, AMenuOpenedFromTheBarEndsEveryWayAndTheKeysWorkAfter)
{
    const std::vector<Ending> endings = {
        {"Esc", [](MenuBarMenuEndsTest &t) {
             while (t.frame->MenuBarMode() || t.Engine().LevelCount() > 0) realinput::Key(Qt::Key_Escape);
         }},
        {"a click on the client area",
         [](MenuBarMenuEndsTest &t) {
             const TRect client = t.form->ClientRect();
             t.Click(Point(t.form->Width() / 2, t.form->Height() - (t.form->Height() - client.Height()) / 2 - 20));
         }},
        {"a modal window opens",
         [](MenuBarMenuEndsTest &) {
             DialogScript script;
             script.Answer(mrOk);
             ShowMessage("提示");
         }},
        {"another window activated",
         [](MenuBarMenuEndsTest &t) {
             auto *other = new TForm(Application);
             other->SetBounds(900, 500, 200, 100);
             other->Show();
             realinput::Activate(other);
             delete other;
             realinput::Activate(t.form);
         }},
        {"hidden",
         [](MenuBarMenuEndsTest &t) {
             t.form->Hide();
             t.form->Show();
             realinput::Activate(t.form);
         }},
        {"disabled",
         [](MenuBarMenuEndsTest &t) {
             t.form->SetEnabled(false);
             t.form->SetEnabled(true);
             realinput::Activate(t.form);
         }},
        {"the bar destroyed",
         [](MenuBarMenuEndsTest &t) {
             delete t.bar;
             t.MakeBar();
         }},
    };
    for (const bool menuOpen : {false, true}) {
        for (const Ending &ending : endings) {
            // The bar's keyboard mode alone is ended every way elsewhere; here only by losing its bar.
            if (!menuOpen && ending.Name != "the bar destroyed") continue;
            SCOPED_TRACE(ending.Name + (menuOpen ? ", a menu open" : ", bar mode"));
            realinput::Key(Qt::Key_Alt);
            ASSERT_TRUE(frame->MenuBarMode());
            if (menuOpen) {
                realinput::Key(Qt::Key_Down);
                ASSERT_EQ(Engine().LevelCount(), 1);
            }
            ending.End(*this);
            realinput::Pump();
            EXPECT_FALSE(frame->MenuBarMode()) << "the bar gives back the keys";
            EXPECT_EQ(Engine().LevelCount(), 0) << "no menu stays open";
            EXPECT_EQ(bar->HotIndex(), -1);
            EXPECT_TRUE(NoItemDown());
            EXPECT_EQ(GetCapture(), 0u);
            EXPECT_TRUE(ran.empty()) << "an ended mode runs nothing";
            // The keys work as at first.
            realinput::Key(Qt::Key_Alt);
            EXPECT_TRUE(frame->MenuBarMode());
            EXPECT_EQ(bar->HotIndex(), 0);
            realinput::Key(Qt::Key_Down);
            realinput::Key(Qt::Key_Return);
            EXPECT_EQ(ran, std::vector<std::string>{"&File"});
            EXPECT_FALSE(frame->MenuBarMode());
            ran.clear();
        }
    }
}

}  // namespace
