// The frame drawn from a theme: the client rectangle and hit test from the skin's geometry, the
// window shape from its mask, animated caption buttons driven by the mouse, and a theme switch
// restyling every open frame at once.
#include "FrameFixture.h"

#include "platform/ui/kernel/Timer.h"
#include "skin/data/SkinObjectDescriptors.h"
#include "skin/data/SkinValues.h"

#include <memory>

namespace {

struct SkinnedFrameTest : FrameTest {
    TbsSkinData skin{nullptr};

    void Load(const std::string &theme)
    {
        ASSERT_TRUE(skin.LoadFromFile(ThemeIni(theme))) << skin.LastLoadError();
        frame->SetSkinData(&skin);
    }
    // The frame picture's pixel at a point of its fixed top-left corner.
    TColor PicturePixel(int x, int y) const { return FromQColor(skin.Picture->Image().pixelColor(x, y)); }
    // Express with a caption that morphs to an active look of one colour, `activeLook`.
    void LoadMorphingCaption(TColor activeLook)
    {
        ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express"))) << skin.LastLoadError();
        auto *data = dynamic_cast<TbsDataSkinCaption *>(skin.ObjectList[skin.GetIndex("caption")]);
        ASSERT_NE(data, nullptr);
        auto strip = std::make_unique<TBitmap>(20, data->SkinRect.Height());
        strip->Canvas().Brush.Color = activeLook;
        strip->Canvas().FillRect(Rect(0, 0, strip->Width(), strip->Height()));
        data->ActivePictureIndex = skin.ActivePictures.Add(std::move(strip));
        data->ActiveSkinRect = Rect(0, 0, 20, data->SkinRect.Height());
        data->Morphing = true;
        frame->SetSkinData(&skin);
    }
};

TEST_F(SkinnedFrameTest, ClientRectAndHitTestFollowTheSkinStretchedToTheWindow)
{
    form->SetBorderStyle(bsSizeable);
    Load("Express");
    const TRect cr = skin.Frame.ClientRect;
    const int pw = skin.Picture->Width(), ph = skin.Picture->Height();
    EXPECT_EQ(form->ClientRectInWindow(), Rect(cr.Left, cr.Top, 300 - (pw - cr.Right), 200 - (ph - cr.Bottom)));
    ShowActive();
    const auto hit = [&](TPoint p) {
        return form->Perform(WM_NCHITTEST, 0, MAKELPARAM(form->Left() + p.X, form->Top() + p.Y));
    };
    EXPECT_EQ(hit(Point(150, 100)), HTCLIENT);
    EXPECT_EQ(hit(CentreOf("caption")), HTCAPTION);
    EXPECT_EQ(hit(Point(0, 100)), HTLEFT);
    EXPECT_EQ(hit(Point(299, 199)), HTBOTTOMRIGHT);
    EXPECT_EQ(hit(Point(150, 199)), HTBOTTOM);
    EXPECT_EQ(hit(CentreOf("closebutton")), HTOBJECT);
    // The buttons stand at the right of the buttons rect, close outermost.
    const TRect close = frame->ObjectByName("closebutton")->ObjectRect;
    EXPECT_EQ(close.Right, frame->Metrics().ButtonsRect.Right);
    EXPECT_LT(frame->ObjectByName("maxbutton")->ObjectRect.Right, close.Left);
}

TEST_F(SkinnedFrameTest, TheFrameIsCutFromTheSkinPicture)
{
    Load("Express");
    ShowActive();
    // The left band's fixed rows are the picture's own pixels.
    const int y = skin.Frame.ClientRect.Top + 2;
    EXPECT_EQ(PixelAt(Point(1, y)), PicturePixel(1, y));
    EXPECT_EQ(PixelAt(Point(0, 199)), PicturePixel(0, skin.Picture->Height() - 1));
}

TEST_F(SkinnedFrameTest, AThemeSwitchRestylesEveryOpenFrame)
{
    auto *second = new TForm(Application);
    auto *secondFrame = new TbsSkinFrame(second);
    second->SetBounds(500, 100, 300, 200);
    Load("Express");
    secondFrame->SetSkinData(&skin);
    ShowActive();
    second->Show();
    // The top-left corner is copied as it stands in each theme's picture.
    const TColor expressPixel = PicturePixel(1, 1);
    const QImage secondBefore = second->Widget()->grab().toImage();
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Corner")));
    const int cornerY = 1;
    ASSERT_NE(PicturePixel(1, cornerY), expressPixel);
    EXPECT_EQ(PixelAt(Point(1, cornerY)), PicturePixel(1, cornerY));
    EXPECT_EQ(form->ClientRectInWindow().Top, skin.Frame.ClientRect.Top);
    // The inactive window shows the new theme too (in its inactive look).
    EXPECT_NE(second->Widget()->grab().toImage(), secondBefore);
    EXPECT_EQ(second->ClientRectInWindow().Top, skin.Frame.ClientRect.Top);
    EXPECT_TRUE(secondFrame->SkinLoaded());
    // A theme that fails to load keeps the old look.
    EXPECT_FALSE(skin.LoadFromFile(ThemeIni("NoSuchTheme")));
    EXPECT_TRUE(frame->SkinLoaded());
    EXPECT_EQ(PixelAt(Point(1, cornerY)), PicturePixel(1, cornerY));
}

// A grainy inactive look is the same grain at every repaint, so the frame does not shimmer while
// other windows pass over it.
TEST_F(SkinnedFrameTest, AGrainyInactiveFramePaintsTheSamePixelsEveryTime)
{
    Load("Creative");
    ASSERT_TRUE(skin.AutoRenderingInActiveImage);
    ASSERT_EQ(skin.InActiveEffect, ieNoise);
    ShowActive();
    const QImage active = Shot();
    auto *other = new TForm(Application);
    other->SetBounds(500, 100, 200, 150);
    other->Show();
    realinput::Activate(other);
    ASSERT_FALSE(form->Active());
    const QImage inactive = Shot();
    EXPECT_TRUE(inactive != active) << "the inactive look shows";
    EXPECT_TRUE(Shot() == inactive) << "painted again";
    form->Invalidate();
    realinput::Pump();
    EXPECT_TRUE(Shot() == inactive) << "invalidated and painted again";
}

// An inactive effect recedes the plate behind the caption's text with the frame: the plate of a
// theme whose plate hugs the text shows in the effect's colours, not left out from under the letters.
TEST_F(SkinnedFrameTest, AnInactiveEffectRecedesThePlateBehindTheCaptionText)
{
    Load("Corner");
    ASSERT_TRUE(skin.AutoRenderingInActiveImage);
    ASSERT_EQ(skin.InActiveEffect, ieInvert);
    auto *data = dynamic_cast<TbsDataSkinCaption *>(skin.ObjectList[skin.GetIndex("caption")]);
    ASSERT_NE(data, nullptr);
    ASSERT_FALSE(IsNullRect(data->FrameRect));
    ASSERT_FALSE(data->FullFrame);
    // The plate's inactive cell, in the left margin beside the text, middle row.
    const TBitmap *plates = skin.GetActivePicture(data->ActivePictureIndex);
    ASSERT_NE(plates, nullptr);
    const QColor plate = plates->Image().pixelColor(data->FrameRect.Left + data->FrameTextRect.Left / 2,
                                                    (data->FrameRect.Top + data->FrameRect.Bottom) / 2);
    const QColor receded(255 - plate.red(), 255 - plate.green(), 255 - plate.blue());
    ShowActive();
    auto *other = new TForm(Application);
    other->SetBounds(500, 100, 200, 150);
    other->Show();
    realinput::Activate(other);
    ASSERT_FALSE(form->Active());
    const QImage shot = Shot();
    const TRect caption = frame->ObjectByName("caption")->ObjectRect;
    int plated = 0;
    for (int y = caption.Top; y < caption.Bottom; ++y)
        for (int x = caption.Left; x < caption.Right; ++x)
            if (shot.pixelColor(x, y) == receded) ++plated;
    // At least a column of the plate as high as it is (a stray pixel of that colour is no plate).
    EXPECT_GE(plated, data->FrameRect.Height()) << "the receded plate shows about the text";
}

TEST_F(SkinnedFrameTest, AnAnimatedCaptionButtonRunsItsFramesOnHoverAndActsOnRelease)
{
    Load("Express");
    ShowActive();
    auto *close = dynamic_cast<TbsSkinAnimateObject *>(frame->ObjectByName("closebutton"));
    ASSERT_NE(close, nullptr);
    const TPoint at = CentreOf("closebutton");
    MoveTo(at);
    EXPECT_TRUE(close->Running);
    for (int step = 0; step < 10; ++step) frame->AnimateTimerProc();
    EXPECT_EQ(close->FrameIndex, close->CountFrames);
    const QImage picture = skin.GetActivePicture(0)->Image();
    const TRect active = FrameTest::frame->ObjectByName("closebutton")->ObjectRect;
    const TRect look = Rect(close->SkinRect.Left + (close->CountFrames - 1) * close->SkinRect.Width(), close->SkinRect.Top,
                            0, 0);
    EXPECT_EQ(PixelAt(Point(active.Left + 5, active.Top + 10)),
              FromQColor(picture.pixelColor(look.Left + 5, look.Top + 10)));
    // Pressed, then released over the caption: nothing runs.
    Press(at);
    realinput::Pump();
    EXPECT_TRUE(close->Down);
    const TPoint caption = CentreOf("caption");
    QTest::mouseMove(Window(), QPoint(caption.X, caption.Y));
    Release(caption);
    realinput::Pump();
    EXPECT_TRUE(form->Visible());
    // Leaving runs the frames back.
    for (int step = 0; step < 10; ++step) frame->AnimateTimerProc();
    EXPECT_EQ(close->FrameIndex, 1);
    Click(at);
    EXPECT_FALSE(form->Visible());
}

TEST_F(SkinnedFrameTest, AMaskedThemeShapesTheWindowAndProbesOutsideItAreOutside)
{
    form->SetBorderStyle(bsSizeable);
    Load("MossLine");
    ASSERT_TRUE(skin.Mask && !skin.Mask->Empty());
    ShowActive();
    EXPECT_FALSE(frame->IsMaskPixel(Point(-3, 100)));
    EXPECT_FALSE(frame->IsMaskPixel(Point(150, -3)));
    EXPECT_FALSE(frame->IsMaskPixel(Point(303, 100)));
    EXPECT_FALSE(frame->IsMaskPixel(Point(150, 205)));
    EXPECT_TRUE(frame->IsMaskPixel(Point(150, 100)));  // the mask rect counts as inside
    const auto hit = [&](TPoint p) {
        return form->Perform(WM_NCHITTEST, 0, MAKELPARAM(form->Left() + p.X, form->Top() + p.Y));
    };
    EXPECT_EQ(hit(Point(0, 100)), HTLEFT);
    EXPECT_EQ(hit(Point(299, 100)), HTRIGHT);
}

TEST_F(SkinnedFrameTest, AMorphFromNormalToActiveTakesFiveStepsAndThenStops)
{
    Load("Express");
    ShowActive();
    TbsActiveSkinObject *button = frame->ObjectByName("sysmenubutton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->CanMorphing());
    MoveTo(CentreOf("sysmenubutton"));
    EXPECT_TRUE(frame->MorphTimer()->Enabled());
    for (int step = 1; step <= 5; ++step) {
        EXPECT_FALSE(button->MorphFinished()) << step;
        frame->MorphTimerProc();
    }
    EXPECT_DOUBLE_EQ(button->MorphKf, 1.0);
    frame->MorphTimerProc();  // nothing left to step: the timer stops
    EXPECT_FALSE(frame->MorphTimer()->Enabled());
    // Skin effects off: the hot look shows at once, no morph runs.
    skin.EnableSkinEffects = false;
    MoveTo(Point(150, 100));
    EXPECT_FALSE(button->CanMorphing());
}

// The reminder window's frame: no caption buttons, no system menu, and it snaps to the work area.
TEST_F(SkinnedFrameTest, AFrameWithoutCaptionButtonsShowsNoneAndOpensNoSystemMenu)
{
    Load("MossLine");
    frame->SetBorderIcons(0);
    frame->SetDisableSystemMenu(true);
    frame->SetHideCaptionButtons(true);
    frame->Magnetic = true;
    ShowActive();
    for (const auto &object : frame->Objects())
        if (dynamic_cast<TbsSkinStdButtonObject *>(object.get())) {
            EXPECT_FALSE(object->Enabled) << object->IDName;
            EXPECT_FALSE(object->Visible) << object->IDName;
        }
    const TPoint caption = CentreOf("caption");
    QTest::mouseClick(Window(), Qt::RightButton, {}, QPoint(caption.X, caption.Y));
    realinput::Pump();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    Drag(caption, Point(caption.X, caption.Y + 760 - 4 - 300));  // the bottom edge 4 pixels above the work area's
    EXPECT_EQ(form->Top() + form->Height(), 760);
}

// A caption frame along the whole caption stands far from the text and stays with an empty caption;
// one around the text reaches only as far as the text.
TEST_F(SkinnedFrameTest, ACaptionFrameRunsAlongTheCaptionOrOnlyAroundItsText)
{
    Load("VistaLight");
    auto *data = dynamic_cast<TbsDataSkinCaption *>(skin.ObjectList[skin.GetIndex("caption")]);
    ASSERT_TRUE(data && data->FullFrame && !IsNullRect(data->FrameRect));
    ShowActive();
    const TRect caption = frame->ObjectByName("caption")->ObjectRect;
    const TPoint farEnd = Point(caption.Right - 8, (caption.Top + caption.Bottom) / 2);
    const TColor along = PixelAt(farEnd);
    form->SetCaption("");
    EXPECT_EQ(PixelAt(farEnd), along) << "an empty caption keeps its frame";

    data->FullFrame = false;
    frame->SetSkinData(&skin);  // the caption object takes the descriptor again
    form->SetCaption("Frame");
    EXPECT_NE(PixelAt(farEnd), along) << "a frame around the text stops where the text does";
}

TEST_F(SkinnedFrameTest, EveryThemeDrawsItsFrameAtAnySizeWithoutFault)
{
    for (const char *theme : {"Corner", "Creative", "MossLine", "Express", "Mac", "VistaLight"}) {
        Load(theme);
        ShowActive();
        for (TPoint size : {Point(300, 200), Point(1, 1), Point(1280, 760), Point(150, 40)}) {
            form->SetBounds(0, 0, size.X, size.Y);
            EXPECT_FALSE(Shot().isNull()) << theme;
            EXPECT_GE(form->Width(), frame->GetMinWidth()) << theme;
        }
        frame->SetRollUpState(true);
        EXPECT_EQ(form->Height(), frame->GetMinHeight()) << theme;
        frame->SetRollUpState(false);
    }
}

// The caption's active look follows the window, not the pointer: the pointer passing over a
// caption that morphs to its active look (on its way from a caption button) leaves that look be.
TEST_F(SkinnedFrameTest, ThePointerOverTheCaptionLeavesItsActiveLook)
{
    const TColor activeLook = RGB(0xFF, 0x00, 0xFF);
    LoadMorphingCaption(activeLook);
    ShowActive();
    TbsActiveSkinObject *caption = frame->ObjectByName("caption");
    ASSERT_TRUE(caption->CanMorphing());
    for (int i = 0; i < 10 && frame->MorphTimer()->Enabled(); ++i) frame->MorphTimerProc();
    const TPoint plain = Point(caption->ObjectRect.Right - 3, caption->ObjectRect.Top + 2);  // no text there
    ASSERT_EQ(PixelAt(plain), activeLook);

    MoveTo(CentreOf("closebutton"));  // the frame starts following the pointer
    for (const TPoint p : {CentreOf("caption"), Point(150, 100)}) {
        MoveTo(p);
        frame->HoverTimerProc();
        for (int step = 0; step < 6; ++step) {
            if (frame->MorphTimer()->Enabled()) frame->MorphTimerProc();
            EXPECT_TRUE(caption->Active) << p.X << "," << p.Y << " step " << step;
            EXPECT_EQ(PixelAt(plain), activeLook) << p.X << "," << p.Y << " step " << step;
        }
    }
}

// A form without border shows no caption: (de)activating it sets its caption's state at once,
// with no morph or animation left running for nothing.
TEST_F(SkinnedFrameTest, AFormWithoutBorderChangesItsCaptionStateWithoutAnimation)
{
    form->SetBorderStyle(bsNone);
    LoadMorphingCaption(RGB(0xFF, 0x00, 0xFF));
    auto *other = new TForm(Application);
    other->SetBounds(700, 300, 200, 150);
    other->Show();
    ShowActive();
    TbsActiveSkinObject *caption = frame->ObjectByName("caption");
    ASSERT_TRUE(caption->CanMorphing());
    for (const bool active : {true, false, true}) {
        SCOPED_TRACE(active ? "activated" : "deactivated");
        realinput::Activate(active ? form : other);
        EXPECT_EQ(caption->Active, active);
        EXPECT_DOUBLE_EQ(caption->MorphKf, active ? 1.0 : 0.0);
        EXPECT_FALSE(frame->MorphTimer()->Enabled());
        EXPECT_FALSE(frame->AnimateTimer()->Enabled());
    }
}

}  // namespace
