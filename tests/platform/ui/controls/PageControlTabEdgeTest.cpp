// The plain page control's tabs: the active tab opens into its page (no edge between them), the
// other tabs stand on the page's top edge.
#include "platform/ui/kernel/Form.h"
#include "platform/ui/controls/PageControl.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(PageControlTabEdgeTest, OnlyTheActiveTabOpensIntoThePage)
{
    TForm form(nullptr);
    auto *pages = new TPageControl(&form);
    pages->SetParent(&form);
    pages->SetBounds(0, 0, 300, 200);
    for (const char *caption : {"登陆界面皮肤修改", "密码修改"}) {
        auto *page = new TTabSheet(&form);
        page->SetCaption(caption);
        page->SetPageControl(pages);
    }
    form.Show();

    constexpr QRgb face = 0xC0C0C0, highlight = 0xFFFFFF;  // clBtnFace, clBtnHighlight
    auto topEdgeUnder = [&](int tab) {
        const QImage shot = pages->Widget()->grab().toImage();
        const TRect r = pages->TabRect(tab);
        return shot.pixel((r.Left + r.Right) / 2, r.Bottom) & 0xFFFFFF;
    };
    EXPECT_EQ(topEdgeUnder(0), face);
    EXPECT_EQ(topEdgeUnder(1), highlight);
    pages->SetActivePageIndex(1);
    EXPECT_EQ(topEdgeUnder(0), highlight);
    EXPECT_EQ(topEdgeUnder(1), face);
}

}  // namespace
