// The tool bars' glyphs in the plain look and in each generated theme: an enabled glyph's body, not
// just a rim round it, stands 3:1 from the bar, and stands out more than a disabled glyph does (a
// disabled glyph recedes). With a change typed into the body, undo is enabled and its mirror image
// redo is not.
#include "DrawnContrast.h"
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FmMain.h"
#include "platform/ui/controls/ToolBar.h"

namespace {

// How a glyph's body stands from the bar: its pixels are those the bar shows differently with its
// pictures than without; its body those of them lying a whole pixel inside its outline (a rim round
// the glyph is not its body); answered is the body's median against the bar behind it.
double BodyContrast(const QImage &with, const QImage &without, const QRect &area)
{
    const int reach = qRound(with.devicePixelRatio());
    auto glyph = [&](int x, int y) { return area.contains(x, y) && with.pixel(x, y) != without.pixel(x, y); };
    std::vector<double> body;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            bool inside = true;
            for (int dy = -reach; dy <= reach && inside; ++dy)
                for (int dx = -reach; dx <= reach && inside; ++dx) inside = glyph(x + dx, y + dy);
            if (inside) body.push_back(PixelContrast(with.pixel(x, y), without.pixel(x, y)));
        }
    if (body.empty()) return 0;
    std::nth_element(body.begin(), body.begin() + body.size() / 2, body.end());
    return body[body.size() / 2];
}

class ToolGlyphContrastTest : public ProgramFixture {};

TEST_F(ToolGlyphContrastTest, EnabledGlyphsStandOutFromTheBarAndFromDisabledOnesInEveryLook)
{
    for (const std::string &theme : EveryLook()) {
        const std::string look = theme.empty() ? "plain look" : theme;
        SCOPED_TRACE(look);
        RestartLoggedInWith(theme);
        AddEvent("读书");
        TypeInBody("第一页");
        ASSERT_TRUE(Fm_Main->TB_Undo->Enabled());
        ASSERT_FALSE(Fm_Main->TB_Redo->Enabled());
        double weakestEnabled = 21, strongestDisabled = 1;
        for (TToolBar *bar : {Fm_Main->TB_Tree, Fm_Main->TB_Text}) {
            const QImage with = DrawnShot(bar->Widget());
            TImageList *images = bar->Images();
            bar->SetImages(nullptr);
            const QImage without = DrawnShot(bar->Widget());
            bar->SetImages(images);
            for (int i = 0; i < bar->ControlCount(); ++i) {
                auto *button = dynamic_cast<TToolButton *>(bar->Controls(i));
                if (!button || !button->Visible() || button->ImageIndex() < 0) continue;
                const TRect r = button->BoundsRect();
                const double body = BodyContrast(with, without, DeviceArea(with, QRect(r.Left, r.Top, r.Width(), r.Height())));
                if (button->Enabled()) {
                    EXPECT_GE(body, kEdgeContrast) << look << ": " << button->Name();
                    weakestEnabled = std::min(weakestEnabled, body);
                } else {
                    strongestDisabled = std::max(strongestDisabled, body);
                }
            }
        }
        EXPECT_GT(weakestEnabled, strongestDisabled) << look << ": a disabled glyph stands out as much as an enabled one";
    }
}

}  // namespace
