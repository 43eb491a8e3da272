// The skinned frame on a screen of more device pixels than pixels. These run in processes of their
// own, started at the scales desktops set (2; 1.5 as KDE sets it for 150 %, and Xft.dpi 144, both
// drawn at 1; 1.75, drawn at 2): the skin is enlarged by whole pixels, its one-pixel lines stay one pixel, and the caption text is drawn
// at the device's resolution, as sharp as the dialogs the toolkit draws itself.
#include "FrameFixture.h"

#include "platform/gfx/Font.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/menus/Menus.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"

#include <QByteArray>

#include <cmath>

namespace {

// The process was started at a desktop scale that must be drawn at this whole one: never larger
// than asked below three quarters (1.5 draws at 1, where 2 would reach past a 1200-pixel screen).
TEST(ScreenScale, IsTheWholeOneTheDesktopsFactorRoundsTo)
{
    const QByteArray expected = qgetenv("MB_EXPECTED_SCALE");
    if (expected.isEmpty()) GTEST_SKIP() << "runs in its own process at a desktop scale";
    EXPECT_EQ(qApp->devicePixelRatio(), expected.toDouble());
}

struct ScaledFrameTest : FrameTest {
    TbsSkinData skin{nullptr};
    int scale = 1;

    void SetUp() override
    {
        scale = static_cast<int>(std::lround(qApp->devicePixelRatio()));
        if (scale == 1) GTEST_SKIP() << "runs in its own process at a screen scale above 1";
        FrameTest::SetUp();
        form->SetCaption("Mossbrook 提醒窗口");
    }

    // Squares of scale x scale device pixels in `area` (window pixels) that are not one colour.
    int MixedSquares(const QImage &shot, const TRect &area) const
    {
        int mixed = 0;
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x) {
                const QRgb first = shot.pixel(x * scale, y * scale);
                bool uniform = true;
                for (int dy = 0; dy < scale && uniform; ++dy)
                    for (int dx = 0; dx < scale && uniform; ++dx)
                        uniform = shot.pixel(x * scale + dx, y * scale + dy) == first;
                mixed += uniform ? 0 : 1;
            }
        return mixed;
    }
};

TEST_F(ScaledFrameTest, TheScreenScaleIsWholeAndTheStyleKeepsItsSizes)
{
    EXPECT_EQ(qApp->devicePixelRatio(), scale) << "a fractional scale stretches skin rows unevenly";
    // Xft.dpi 144 would lower the logical resolution to 72 at scale 2, and the style would draw
    // check boxes and scroll bars at three quarters of their size.
    auto *box = new TCheckBox(form);
    box->SetParent(form);
    form->Show();
    EXPECT_EQ(box->Widget()->logicalDpiY(), ScreenPixelsPerInch);
    EXPECT_EQ(form->Widget()->logicalDpiX(), ScreenPixelsPerInch);
}

TEST_F(ScaledFrameTest, TheSkinIsEnlargedByWholePixelsAndTheCaptionIsSharp)
{
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express"))) << skin.LastLoadError();
    frame->SetSkinData(&skin);
    ShowActive();
    const QImage shot = Shot();
    ASSERT_EQ(shot.width(), 300 * scale);
    // The top-left corner of the frame: every picture pixel is a whole square of device pixels.
    const QImage &picture = skin.Picture->Image();
    const TRect cr = skin.Frame.ClientRect;
    for (int y = 0; y < cr.Top; ++y)
        for (int x = 0; x < cr.Left; ++x)
            for (int d = 0; d < scale * scale; ++d)
                ASSERT_EQ(shot.pixel(x * scale + d % scale, y * scale + d / scale), picture.pixel(x, y))
                    << x << "," << y;
    EXPECT_EQ(MixedSquares(shot, Rect(0, 0, cr.Left, cr.Top)), 0);
    // The caption's letters have edges finer than a pixel.
    const TRect caption = frame->ObjectByName("caption")->ObjectRect;
    EXPECT_GT(MixedSquares(shot, caption), 20);
}

TEST_F(ScaledFrameTest, TheBuiltInFramesRingsStayOnePixelAndItsCaptionIsSharp)
{
    ShowActive();
    const QImage shot = Shot();
    // Three rings of one pixel each: the outer light one covers exactly `scale` device rows.
    const QRgb outer = shot.pixel(150 * scale, 0);
    for (int d = 0; d < scale; ++d) EXPECT_EQ(shot.pixel(150 * scale, d), outer) << d;
    EXPECT_NE(shot.pixel(150 * scale, scale), outer);
    EXPECT_EQ(MixedSquares(shot, Rect(0, 0, 300, 3)), 0);
    EXPECT_GT(MixedSquares(shot, Rect(3, 3, 297, 3 + frame->GetDefCaptionHeight())), 20);
}

TEST_F(ScaledFrameTest, MenuRowsAreSharpInTheBuiltInLookAndInATheme)
{
    auto *menu = new TbsSkinPopupMenu(form);
    for (const char *caption : {"打开 Open", "提醒 Reminder"}) {
        auto *item = new TMenuItem(menu->Items());
        item->SetCaption(caption);
        menu->Items()->Add(item);
    }
    ShowActive();
    for (const bool themed : {false, true}) {
        SCOPED_TRACE(themed ? "Express" : "built-in");
        if (themed) {
            ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express"))) << skin.LastLoadError();
            frame->SetSkinData(&skin);
        }
        menu->Popup(400, 300);
        TbsSkinPopupWindow *level = frame->SkinMenu().Level(0);
        ASSERT_NE(level, nullptr);
        const QImage shot = level->Widget()->grab().toImage();
        ASSERT_EQ(shot.width(), level->Width() * scale);
        EXPECT_GT(MixedSquares(shot, level->Row(1)->ObjectRect), 20) << "the row's text at device resolution";
        frame->SkinMenu().CloseMenu(0);
        realinput::Pump();
    }
}

}  // namespace
