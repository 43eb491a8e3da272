// The plain page control: pages join in order, the first is active, only the active page shows, and
// a click on a tab switches pages and reports the change.
#include <gtest/gtest.h>

#include "platform/ui/kernel/Form.h"
#include "platform/ui/controls/PageControl.h"

namespace {

TEST(PageControlTest, TabsSwitchPages)
{
    TForm form(nullptr);
    auto *pages = new TPageControl(&form);
    pages->SetParent(&form);
    pages->SetBounds(0, 0, 300, 200);
    auto *first = new TTabSheet(&form);
    first->SetCaption("一");
    first->SetPageControl(pages);
    auto *second = new TTabSheet(&form);
    second->SetCaption("第二页");
    second->SetPageControl(pages);
    int changes = 0;
    pages->OnChange = [&](TObject *) { ++changes; };

    ASSERT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(second->PageIndex(), 1);
    EXPECT_EQ(pages->ActivePage(), first);
    EXPECT_TRUE(first->Visible());
    EXPECT_FALSE(second->Visible());
    EXPECT_GT(first->Top(), 0);  // below the tab strip
    EXPECT_LT(pages->TabRect(0).Right, pages->TabRect(1).Right);

    const TRect tab = pages->TabRect(1);
    pages->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(tab.Left + 3, tab.Top + 3));
    EXPECT_EQ(pages->ActivePageIndex(), 1);
    EXPECT_TRUE(second->Visible());
    EXPECT_FALSE(first->Visible());
    EXPECT_EQ(second->BoundsRect(), first->BoundsRect());
    EXPECT_EQ(changes, 1);

    pages->SetActivePage(first);  // the program's choice is not a user's change
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pages->IndexOfTabAt(pages->Width() - 2, 2), -1);

    delete second;  // a page that goes leaves the control
    EXPECT_EQ(pages->PageCount(), 1);
    EXPECT_EQ(pages->ActivePage(), first);
}

}  // namespace
