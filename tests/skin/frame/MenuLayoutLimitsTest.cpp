// A skinned pop-up menu at each of its layout limits and one past it: the row limit, the work area's
// height, and the work area's bottom and right edges.
#include "platform/ui/menus/Menus.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"
#include "tests/skin/frame/FrameFixture.h"

namespace {

constexpr int kRows = 5;

struct MenuLayoutLimitsTest : FrameTest {
    TbsSkinPopupMenu *menu = nullptr;

    void SetUp() override
    {
        FrameTest::SetUp();
        menu = new TbsSkinPopupMenu(form);
        for (int i = 0; i < kRows; ++i) {
            auto *item = new TMenuItem(menu->Items());
            item->SetCaption("Row " + std::to_string(i));
            menu->Items()->Add(item);
        }
        ShowActive();
    }
    TbsSkinPopupWindow *PopupAt(int x, int y)
    {
        frame->SkinMenu().CloseMenu(0);
        menu->Popup(x, y);
        EXPECT_EQ(frame->SkinMenu().LevelCount(), 1);
        return frame->SkinMenu().Level(0);
    }
    // The level shows every row, unscrolled.
    static void ExpectWhole(TbsSkinPopupWindow *level)
    {
        EXPECT_FALSE(level->ScrollMode());
        EXPECT_EQ(level->VisibleCount, kRows);
    }
};

TEST_F(MenuLayoutLimitsTest, TheRowLimitScrollsOnlyAMenuWithMoreRows)
{
    frame->SkinMenu().MaxMenuItemsInWindow = kRows;
    ExpectWhole(PopupAt(400, 300));
    frame->SkinMenu().MaxMenuItemsInWindow = kRows - 1;
    TbsSkinPopupWindow *level = PopupAt(400, 300);
    EXPECT_TRUE(level->ScrollMode());
    EXPECT_EQ(level->VisibleCount, kRows - 1);
}

TEST_F(MenuLayoutLimitsTest, AMenuExactlyAsHighAsTheWorkAreaFitsAndOnePixelLessScrolls)
{
    const int height = PopupAt(400, 300)->Height();
    SetScreenLayout(Rect(0, 0, 1280, 800), Rect(0, 0, 1280, height));
    TbsSkinPopupWindow *level = PopupAt(400, 0);
    ExpectWhole(level);
    EXPECT_EQ(level->Height(), height);
    SetScreenLayout(Rect(0, 0, 1280, 800), Rect(0, 0, 1280, height - 1));
    level = PopupAt(400, 0);
    EXPECT_TRUE(level->ScrollMode());
    EXPECT_EQ(level->Height(), height - 1);
    EXPECT_LT(level->VisibleCount, kRows);
}

TEST_F(MenuLayoutLimitsTest, AtTheWorkAreasBottomAndRightEdgesTheMenuStaysUntilItWouldCrossThem)
{
    TbsSkinPopupWindow *level = PopupAt(400, 300);
    const int w = level->Width(), h = level->Height();
    const int bottom = 760, right = 1280;
    // Down from the point while it fits, above the point once it would cross the bottom.
    level = PopupAt(400, bottom - h);
    EXPECT_EQ(level->Top(), bottom - h);
    level = PopupAt(400, bottom - h + 1);
    EXPECT_EQ(level->Top(), bottom - h + 1 - h);
    // Right of the point while it fits, pushed in to end at the edge once it would cross it.
    level = PopupAt(right - w, 300);
    EXPECT_EQ(level->Left(), right - w);
    level = PopupAt(right - w + 1, 300);
    EXPECT_EQ(level->Left(), right - w);
    EXPECT_EQ(level->Height(), h) << "neither edge scrolls the menu";
}

}  // namespace
