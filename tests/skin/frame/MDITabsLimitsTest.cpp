// The MDI tabs bar at its width limits, the MDI form sized through its frame: five tabs share the bar
// down to the width where each is exactly as wide as the least tab width; a pixel narrower, tabs hide
// behind the children's menu button, and as many show as fit whole beside both buttons, to the pixel.
#include <QTest>

#include "tests/skin/frame/MDIFixture.h"

namespace {

// The MDI form with its tabs bar and children.
struct MDITabsLimitsTest : MDITest {};

TEST_F(MDITabsLimitsTest, TabsShareTheBarDownToTheirLeastWidthAndHideOnePixelPastIt)
{
    children.push_back(NewChild(4));
    children.push_back(NewChild(5));
    bar->MinTabWidth = 60;
    const int button = TbsSkinMDITabsBar::kMenuButtonWidth;
    struct Case {
        const char *what;
        int barWidth;
        int shown;
    };
    const Case cases[] = {
        {"every tab at the least width", button + 5 * 60, 5},
        {"a pixel narrower: one hides", button + 5 * 60 - 1, 4},
        {"four whole tabs beside both buttons", 2 * button + 4 * 60, 4},
        {"a pixel narrower: three", 2 * button + 4 * 60 - 1, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        form->SetWidth(form->Width() + c.barWidth - bar->Width());
        ASSERT_EQ(bar->Width(), c.barWidth);
        bar->Repaint();
        realinput::Pump();
        int shown = 0;
        for (int i = 0; i < bar->TabCount(); ++i) {
            if (!bar->Tabs(i)->Visible) continue;
            ++shown;
            EXPECT_LE(bar->Tabs(i)->TabBounds.Right, bar->Width()) << i;
            EXPECT_GE(bar->Tabs(i)->TabBounds.Width(), 60) << i;
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(bar->HiddenCount(), 5 - c.shown);
        EXPECT_EQ(bar->HiddenChildrenButton() != nullptr, c.shown < 5);
        if (c.shown < 5) {
            const TRect last = bar->Tabs(c.shown - 1)->TabBounds;
            EXPECT_LE(last.Right, bar->Width() - button) << "the last tab shown ends before the menu button";
        }
    }
}

}  // namespace
