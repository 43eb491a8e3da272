// Page-control tabs at the width where they stop fitting, and one pixel past it: the scroll
// arrows come on a single line, and a tab moves to a new line when several are allowed.
#include "PageFixture.h"
#include "skin/controls/SkinUpDown.h"

namespace {

struct TabFitLimitsTest : PageControlTest {
    void SetUp() override
    {
        PageControlTest::SetUp();
        AddPages(4);
    }
    int LastTabRight() const { return Pages->TabRect(Pages->PageCount() - 1).Right; }
};

TEST_F(TabFitLimitsTest, TheScrollArrowsComeOnlyOnceTheLastTabPassesTheEdgesMargin)
{
    ASSERT_EQ(Pages->UpDown(), nullptr);
    const int right = LastTabRight();
    Pages->SetWidth(right + 3);  // the last tab ends three pixels inside the edge
    EXPECT_EQ(Pages->UpDown(), nullptr);
    EXPECT_EQ(Pages->HiddenTabCount(), 0);
    Pages->SetWidth(right + 2);
    ASSERT_NE(Pages->UpDown(), nullptr);
    EXPECT_GE(Pages->UpDown()->Max(), 1);
    // Wide enough again, and the arrows go.
    Pages->SetWidth(700);
    EXPECT_EQ(Pages->UpDown(), nullptr);
}

TEST_F(TabFitLimitsTest, SeveralLinesWrapOnlyATabThatPassesTheStripsEnd)
{
    Pages->SetMultiLine(true);
    const int right = LastTabRight();
    Pages->SetWidth(right + 2);
    EXPECT_EQ(Pages->TabRect(Pages->PageCount() - 1).Top, Pages->TabRect(0).Top) << "one line";
    Pages->SetWidth(right + 1);
    EXPECT_NE(Pages->TabRect(Pages->PageCount() - 1).Top, Pages->TabRect(0).Top) << "the last tab on a line of its own";
    EXPECT_EQ(Pages->TabRect(Pages->PageCount() - 1).Left, Pages->TabRect(0).Left);
}

}  // namespace
