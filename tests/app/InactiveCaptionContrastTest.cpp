// The inactive caption in each generated theme: the main window's behind the about window, and the
// reminder window's, which is never activated. Its text lies on the same pixels as the active
// caption's (an effect that recedes the inactive frame leaves the text itself sharp), and its fully
// inked pixels read at 3:1 against the caption around them.
//
// The text's pixels are found by drawing the caption again with its text in another colour: what
// changes is the text, and how much it changes tells how fully a pixel is inked.
#include "DrawnContrast.h"
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/FmAbout.h"
#include "app/FmMain.h"
#include "app/FmMsg.h"
#include "platform/ui/kernel/Form.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinObjectDescriptors.h"
#include "skin/frame/ActiveSkinObjects.h"
#include "skin/frame/SkinFrame.h"

namespace {

TColor Opposite(TColor c) { return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c)); }

// A caption as drawn: the shot, and each pixel's share of the text's ink (0 off the text).
struct DrawnCaption {
    QImage Shot;
    QRect Area;                  // the caption, in device pixels of the shot
    std::vector<double> Inked;  // row by row over Area
    double At(int x, int y) const { return Inked[static_cast<size_t>((y - Area.top()) * Area.width() + x - Area.left())]; }
};

DrawnCaption DrawCaption(TForm *form, TbsSkinFrame *frame)
{
    TbsSkinData *skin = MainSkinData();
    auto *data = dynamic_cast<TbsDataSkinCaption *>(skin->ObjectList.Items(skin->GetIndex("caption")));
    const TbsActiveSkinObject *object = frame->ObjectByName("caption");
    DrawnCaption drawn;
    frame->RedrawFrame();
    drawn.Shot = DrawnShot(form->Widget());
    const TRect r = object->ObjectRect;
    drawn.Area = DeviceArea(drawn.Shot, QRect(r.Left, r.Top, r.Width(), r.Height())).intersected(drawn.Shot.rect());
    const TColor colour = data->FontColor, activeColour = data->ActiveFontColor;
    data->FontColor = Opposite(colour);
    data->ActiveFontColor = Opposite(activeColour);
    frame->RedrawFrame();
    const QImage other = DrawnShot(form->Widget());
    data->FontColor = colour;
    data->ActiveFontColor = activeColour;
    frame->RedrawFrame();
    realinput::Pump();
    std::vector<int> change;
    for (int y = drawn.Area.top(); y <= drawn.Area.bottom(); ++y)
        for (int x = drawn.Area.left(); x <= drawn.Area.right(); ++x) {
            const QRgb a = drawn.Shot.pixel(x, y), b = other.pixel(x, y);
            change.push_back(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)));
        }
    const int most = std::max(1, *std::max_element(change.begin(), change.end()));
    for (int c : change) drawn.Inked.push_back(static_cast<double>(c) / most);
    return drawn;
}

// The median over the fully inked pixels of each against the mean of the caption's pixels around it
// that no text touches.
double TextContrast(const DrawnCaption &drawn)
{
    const int reach = 3 * qRound(drawn.Shot.devicePixelRatio());
    std::vector<double> inked;
    for (int y = drawn.Area.top(); y <= drawn.Area.bottom(); ++y)
        for (int x = drawn.Area.left(); x <= drawn.Area.right(); ++x) {
            if (drawn.At(x, y) < 0.8) continue;
            double r = 0, g = 0, b = 0;
            int n = 0;
            for (int v = y - reach; v <= y + reach; ++v)
                for (int u = x - reach; u <= x + reach; ++u)
                    if (drawn.Area.contains(u, v) && drawn.At(u, v) == 0) {
                        const QRgb p = drawn.Shot.pixel(u, v);
                        r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
                    }
            if (n > 0) inked.push_back(PixelContrast(drawn.Shot.pixel(x, y), qRgb(qRound(r / n), qRound(g / n), qRound(b / n))));
        }
    if (inked.empty()) return 0;
    std::nth_element(inked.begin(), inked.begin() + inked.size() / 2, inked.end());
    return inked[inked.size() / 2];
}

// The share of the text's pixels (inked at least a quarter) that only one of two captions has.
double TextMoved(const DrawnCaption &a, const DrawnCaption &b)
{
    int either = 0, one = 0;
    for (int y = a.Area.top(); y <= a.Area.bottom(); ++y)
        for (int x = a.Area.left(); x <= a.Area.right(); ++x) {
            const bool inA = a.At(x, y) >= 0.25, inB = b.At(x, y) >= 0.25;
            either += inA || inB;
            one += inA != inB;
        }
    return either ? static_cast<double>(one) / either : 1;
}

class InactiveCaptionContrastTest : public ProgramFixture {};

TEST_F(InactiveCaptionContrastTest, TheInactiveCaptionIsSharpAndReadsInEveryTheme)
{
    for (const char *theme : ThemeNames) {
        SCOPED_TRACE(theme);
        RestartLoggedInWith(theme);
        const DrawnCaption active = DrawCaption(Fm_Main, Fm_Main->BSF);
        ASSERT_GT(TextContrast(active), 0) << theme << ": no text found in the active caption";
        OpenAboutWindow();
        realinput::Activate(FM_About);
        ASSERT_FALSE(Fm_Main->Active());
        const DrawnCaption inactive = DrawCaption(Fm_Main, Fm_Main->BSF);
        EXPECT_LT(TextMoved(active, inactive), 0.05) << theme << ": the inactive text is not drawn as the active";
        EXPECT_GE(TextContrast(inactive), kEdgeContrast) << theme << ": main window, inactive";
        FM_About->Close();
        Settle();

        OpenAlarmWindow("喝水", "每天 [9:31:00]");
        RunSlideIn();
        EXPECT_GE(TextContrast(DrawCaption(FM_Msg, FM_Msg->BSF)), kEdgeContrast) << theme << ": reminder window";
        FM_Msg->StartSlideOut();
        RunSlideOut();
        Settle();
    }
}

}  // namespace
