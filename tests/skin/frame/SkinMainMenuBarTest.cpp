// The skinned menu bar and the frame's system menu through real input: clicks on the bar, menus
// that follow the pointer along it, Alt for the bar's keyboard mode, Alt with a letter, the
// overflow mark, and the system menu following the window's state.
#include <QTest>

#include "platform/ui/menus/Menus.h"
#include "skin/frame/SkinMainMenuBar.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"
#include "tests/skin/frame/FrameFixture.h"

namespace {

// Creates a menu item under parent, appends it and returns it. When ran is given, each click
// records the caption, so a test can check which rows ran and in what order; without ran (as for
// "&File" and "&Edit") a click records nothing.
TMenuItem *AddItem(TMenuItem *parent, const std::string &caption, std::vector<std::string> *ran = nullptr)
{
    auto *item = new TMenuItem(parent);
    item->SetCaption(caption);
    if (ran) item->OnClick = [ran, caption](TObject *) { ran->push_back(caption); };
    parent->Add(item);
    return item;
}

// Builds a bar of three top items: File with New and Exit, Edit with Copy, and Run, which has no
// children. Only the leaf rows and Run record into ran. The bar gets the frame, then the menu, and
// the form is shown active last so real input reaches it.
struct MenuBarTest : FrameTest {
    TbsSkinMainMenu *menu = nullptr;
    TbsSkinMainMenuBar *bar = nullptr;
    std::vector<std::string> ran;

    void SetUp() override
    {
        FrameTest::SetUp();
        menu = new TbsSkinMainMenu(form);
        TMenuItem *file = AddItem(menu->Items(), "&File");
        AddItem(file, "&New", &ran);
        AddItem(file, "E&xit", &ran);
        TMenuItem *edit = AddItem(menu->Items(), "&Edit");
        AddItem(edit, "&Copy", &ran);
        AddItem(menu->Items(), "&Run", &ran);
        bar = new TbsSkinMainMenuBar(form);
        bar->SetParent(form);
        bar->SetSkinFrame(frame);
        bar->SetMainMenu(menu);
        ShowActive();
    }

    // The frame's menu engine; each open pop-up is one of its levels, and a LevelCount of 0 means
    // no pop-up is open.
    TbsSkinMenu &Engine() const { return frame->SkinMenu(); }
    TPoint ItemCentre(int i) const
    {
        // The item's centre in bar coordinates, rounded down; a rect from 0,0 to 41,22 gives
        // 20,11.
        const TRect r = bar->Item(i)->ObjectRect;
        return Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    void MoveOnBar(TPoint p)
    {
        // The event goes to the form's window, so the bar point goes to screen coordinates and
        // then back into the form's. The cursor is set as well so hover code reading the global
        // position sees the same place.
        const TPoint screen = bar->ClientToScreen(p);
        QCursor::setPos(screen.X, screen.Y);
        QTest::mouseMove(Window(), form->Widget()->mapFromGlobal(QPoint(screen.X, screen.Y)));
        realinput::Pump();
    }
    // Caption of the first row of the outermost level, which tells whose menu is showing; it needs
    // at least one open level.
    std::string FirstRow() const { return Engine().Level(0)->Row(0)->MenuItem->Caption(); }
};

TEST_F(MenuBarTest, AClickOpensTheItemsMenuUnderItAndTheMenuFollowsThePointerAlongTheBar)
{
    EXPECT_EQ(bar->Height(), 22);
    ASSERT_EQ(bar->ItemCount(), 3);
    realinput::Click(bar, ItemCentre(0));
    ASSERT_EQ(Engine().LevelCount(), 1);
    EXPECT_EQ(FirstRow(), "&New");
    EXPECT_TRUE(bar->Item(0)->Down);
    // The pop-up's top is the item's bottom edge and its left is the item's left edge, both in
    // screen coordinates, so it hangs straight under the item.
    EXPECT_EQ(Engine().Level(0)->Top(), bar->ClientToScreen(Point(0, bar->Item(0)->ObjectRect.Bottom)).Y);
    EXPECT_EQ(Engine().Level(0)->Left(), bar->ClientToScreen(Point(bar->Item(0)->ObjectRect.Left, 0)).X);
    // With a menu open, hovering the next item swaps the menus without a click, and Down moves
    // along with them.
    MoveOnBar(ItemCentre(1));
    ASSERT_EQ(Engine().LevelCount(), 1);
    EXPECT_EQ(FirstRow(), "&Copy");
    EXPECT_FALSE(bar->Item(0)->Down);
    EXPECT_TRUE(bar->Item(1)->Down);
    // Return runs the hot row, Copy, which closes the menu and leaves bar mode.
    realinput::Key(Qt::Key_Return);
    EXPECT_EQ(ran, (std::vector<std::string>{"&Copy"}));
    EXPECT_FALSE(bar->Item(1)->Down);
    EXPECT_FALSE(frame->MenuBarMode());
}

TEST_F(MenuBarTest, AnItemWithoutChildrenRunsOnThePress)
{
    // Run has no sub-menu, so the press runs it and opens no level.
    realinput::Click(bar, ItemCentre(2));
    EXPECT_EQ(ran, (std::vector<std::string>{"&Run"}));
    EXPECT_EQ(Engine().LevelCount(), 0);
}

TEST_F(MenuBarTest, AltEntersBarModeArrowsMoveDownOpensEscBacksOutLevelByLevel)
{
    realinput::Key(Qt::Key_Alt);
    ASSERT_TRUE(frame->MenuBarMode());
    EXPECT_EQ(bar->HotIndex(), 0);
    realinput::Key(Qt::Key_Right);
    EXPECT_EQ(bar->HotIndex(), 1);
    realinput::Key(Qt::Key_Left);
    // From index 1, the first Left gives 0 and the second wraps to 2, the last of three.
    realinput::Key(Qt::Key_Left);  // wraps to the last item
    EXPECT_EQ(bar->HotIndex(), 2);
    realinput::Key(Qt::Key_Right);  // back to the first
    realinput::Key(Qt::Key_Down);
    ASSERT_EQ(Engine().LevelCount(), 1);
    EXPECT_EQ(FirstRow(), "&New");
    // New has no sub-menu, so Right opens the menu of the next bar item instead.
    realinput::Key(Qt::Key_Right);  // no sub-menu on the row: the next bar item opens
    ASSERT_EQ(Engine().LevelCount(), 1);
    EXPECT_EQ(FirstRow(), "&Copy");
    // Esc backs out one step at a time: first the pop-up, keeping Edit hot at 1, then bar mode
    // itself.
    realinput::Key(Qt::Key_Escape);  // the menu closes, the bar keeps the keys
    EXPECT_EQ(Engine().LevelCount(), 0);
    EXPECT_TRUE(frame->MenuBarMode());
    EXPECT_EQ(bar->HotIndex(), 1);
    realinput::Key(Qt::Key_Escape);
    EXPECT_FALSE(frame->MenuBarMode());
    EXPECT_EQ(bar->HotIndex(), -1);
    EXPECT_TRUE(ran.empty());
}

// F10 enters the bar's keyboard mode as Alt alone does; Shift+F10 and Ctrl+F10 do not.
TEST_F(MenuBarTest, F10EntersBarModeAsAltDoes)
{
    // F10 with Shift or Ctrl must leave bar mode off.
    realinput::Key(Qt::Key_F10, Qt::ShiftModifier);
    realinput::Key(Qt::Key_F10, Qt::ControlModifier);
    EXPECT_FALSE(frame->MenuBarMode());
    realinput::Key(Qt::Key_F10);
    ASSERT_TRUE(frame->MenuBarMode());
    EXPECT_EQ(bar->HotIndex(), 0);
    realinput::Key(Qt::Key_Down);
    EXPECT_EQ(Engine().LevelCount(), 1);
}

TEST_F(MenuBarTest, EnterOpensTheHotItemAndEnterRunsTheHotRow)
{
    realinput::Key(Qt::Key_Alt);
    // Return on the hot File item opens its menu, Down moves from New to Exit, and Return runs
    // Exit.
    realinput::Key(Qt::Key_Return);
    ASSERT_EQ(Engine().LevelCount(), 1);
    realinput::Key(Qt::Key_Down);
    realinput::Key(Qt::Key_Return);
    EXPECT_EQ(ran, (std::vector<std::string>{"E&xit"}));
    EXPECT_FALSE(frame->MenuBarMode());
}

TEST_F(MenuBarTest, AltWithALetterOpensTheTopItemAndALetterRunsItsRow)
{
    // Alt+E matches Edit's accelerator. A plain C then picks Copy in the open menu, and Alt+R runs
    // the childless Run at once.
    realinput::Key(Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(Engine().LevelCount(), 1);
    EXPECT_EQ(FirstRow(), "&Copy");
    realinput::Key(Qt::Key_C);
    EXPECT_EQ(ran, (std::vector<std::string>{"&Copy"}));
    realinput::Key(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(ran, (std::vector<std::string>{"&Copy", "&Run"}));
}

TEST_F(MenuBarTest, ItemsThatDoNotFitGoBehindTheOverflowMarkWhoseMenuStartsAtTheFirstOfThem)
{
    // The extra wide caption pushes the later items past the bar's width; setting the menu again
    // lays the bar out with it.
    TMenuItem *wide = AddItem(menu->Items(), "A very long menu title that cannot fit");
    AddItem(wide, "&Inside");
    bar->SetMainMenu(menu);
    ASSERT_TRUE(bar->OverflowShown());
    int fitting = 0;
    while (fitting < bar->ItemCount() && bar->Item(fitting)->Fits) ++fitting;
    ASSERT_LT(fitting, bar->ItemCount());
    EXPECT_FALSE(bar->Item(fitting)->Enabled);  // never hot while hidden
    const TRect mark = bar->OverflowRect();
    // A click in the overflow mark's centre opens a menu whose first row is that first hidden
    // item.
    realinput::Click(bar, Point((mark.Left + mark.Right) / 2, (mark.Top + mark.Bottom) / 2));
    ASSERT_EQ(Engine().LevelCount(), 1);
    EXPECT_EQ(FirstRow(), menu->Items()->Items(fitting)->Caption());
    realinput::Key(Qt::Key_Escape);
    // At a width of 700 every item fits, so the mark goes and the hidden item is enabled again.
    form->SetWidth(700);
    EXPECT_FALSE(bar->OverflowShown());
    EXPECT_TRUE(bar->Item(fitting)->Enabled);
}

TEST_F(MenuBarTest, ABarRebuiltWhileAnItemIsHotForgetsItsIndexes)
{
    realinput::Key(Qt::Key_Alt);
    realinput::Key(Qt::Key_Right);
    ASSERT_EQ(bar->HotIndex(), 1);
    auto *other = new TbsSkinMainMenu(form);
    AddItem(other->Items(), "&Only");
    // Swapping menus while item 1 is hot resets the hot index to -1, so the next Right starts at 0
    // of the one-item bar.
    bar->SetMainMenu(other);
    EXPECT_EQ(bar->HotIndex(), -1);
    realinput::Key(Qt::Key_Right);  // nothing stale is touched
    EXPECT_EQ(bar->HotIndex(), 0);
    realinput::Key(Qt::Key_Escape);
}

TEST_F(MenuBarTest, TheSystemMenuFollowsTheWindowState)
{
    // The system menu's rows follow these border icons; a right click at 60,8 in the window opens
    // it.
    frame->SetBorderIcons(biSystemMenu | biMinimize | biMaximize | biRollUp);
    const auto openSystemMenu = [&] {
        QCursor::setPos(form->Left() + 60, form->Top() + 8);
        QTest::mouseClick(Window(), Qt::RightButton, {}, QPoint(60, 8));
        realinput::Pump();
    };
    const auto rows = [&] {
        std::vector<std::string> names;
        TbsSkinPopupWindow *level = Engine().Level(0);
        for (int i = 0; i < level->RowCount(); ++i) names.push_back(level->Row(i)->MenuItem->Name());
        return names;
    };
    openSystemMenu();
    ASSERT_EQ(Engine().LevelCount(), 1);
    // While the window is normal the menu offers maximize; once maximized, a restore row takes its
    // place. X and R are the accelerators of those rows.
    EXPECT_EQ(rows(), (std::vector<std::string>{"BSF_MINITEM", "BSF_MAXITEM", "BSF_ROLLUP", "", "BSF_CLOSE"}));
    realinput::Key(Qt::Key_X);  // Ma&ximize
    EXPECT_EQ(frame->WindowState(), kStateMaximized);
    openSystemMenu();
    ASSERT_EQ(Engine().LevelCount(), 1);
    EXPECT_EQ(rows(), (std::vector<std::string>{"BSF_MINITEM", "BSF_RESTORE", "BSF_ROLLUP", "", "BSF_CLOSE"}));
    realinput::Key(Qt::Key_R);  // &Restore
    EXPECT_EQ(frame->WindowState(), kStateNormal);
}


// A theme switch chosen from the bar replaces the pictures the bar was drawn from; the bar is laid
// out and painted from the new skin, never from the freed one.
TEST_F(MenuBarTest, AThemeSwitchChosenFromTheBarRepaintsItFromTheNewSkin)
{
    // The skin is a local owned by the form; it is detached from the frame and the bar before the
    // test ends.
    TbsSkinData skin(form);
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Mac")));
    frame->SetSkinData(&skin);
    bar->SetSkinData(&skin);
    ASSERT_TRUE(bar->Skinned());
    bool express = true;
    // Copy's handler reloads the same skin object, alternating Express and Mac, then repaints the
    // bar from it. The three rounds load Express, Mac and Express in turn.
    menu->Items()->Items(1)->Items(0)->OnClick = [&](TObject *) {
        ASSERT_TRUE(skin.LoadFromFile(ThemeIni(express ? "Express" : "Mac")));
        express = !express;
        bar->Repaint();
    };
    for (int i = 0; i < 3; ++i) {
        realinput::Key(Qt::Key_E, Qt::AltModifier);
        realinput::Key(Qt::Key_C);
        realinput::Pump();
        form->Repaint();
    }
    EXPECT_TRUE(bar->Skinned());
    frame->SetSkinData(nullptr);
    bar->SetSkinData(nullptr);
}

}  // namespace
