// The skinned button and speed button through real input: the picture of each state (skinned and
// in the default look), Space and Enter, groups, auto-repeat and what stops it, the animation and
// cross-fade timers, and restyling when the skin changes.
#include <gtest/gtest.h>

#include <vector>

#include "ButtonFixture.h"
#include "ControlInput.h"
#include "ControlSkin.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/kernel/Form.h"
#include "skin/controls/SkinButton.h"
#include "skin/controls/SkinChangeWalk.h"
#include "skin/controls/SkinSpeedButton.h"

using namespace input;

namespace {

// Each test gets its own skin folder from Files and counts clicks of every button made through
// Add.
struct ButtonTest : ButtonFormTest {
    ControlSkin Files;
    int Clicks = 0;

    template <class T>
    T *Add(int left, int top, bool skinned = true)
    {
        auto *b = ButtonFormTest::Add<T>(left, top);
        b->SetCaption("OK");
        b->OnClick = [this](TObject *) { ++Clicks; };
        // Loads the skin folder again for each skinned button, into the fixture's shared Skin.
        if (skinned) {
            EXPECT_TRUE(Files.LoadInto(*Skin)) << Skin->LastLoadError();
            b->SetSkinData(Skin);
        }
        return b;
    }
};

TEST_F(ButtonTest, EachStateOfASkinnedButtonShowsItsOwnPicture)
{
    auto *edit = new TEdit(Form);
    edit->SetParent(Form);
    edit->SetBounds(200, 200, 80, 21);
    auto *b = Add<TbsSkinButton>(10, 10);
    // The Normal band is 60 x 20, so the skinned button takes that size.
    EXPECT_EQ(b->Width(), 60) << "a fixed skin gives its size";
    EXPECT_EQ(b->Height(), 20);
    EXPECT_EQ(PixelOf(b, 1, 1), bands::Normal.Colour);
    Move(b);
    EXPECT_EQ(PixelOf(b, 1, 1), bands::Active.Colour);
    Press(b);
    EXPECT_EQ(PixelOf(b, 1, 1), bands::Down.Colour);
    Release(b);
    EXPECT_EQ(Clicks, 1);
    // With the pointer gone the hot picture gives way, so the focused picture can show.
    MoveAway();
    EXPECT_TRUE(b->Focused()) << "a click gives the button the focus";
    EXPECT_EQ(PixelOf(b, 1, 1), bands::Focused.Colour);
    edit->SetFocus();
    EXPECT_EQ(PixelOf(b, 1, 1), bands::Normal.Colour);
    b->SetEnabled(false);
    EXPECT_EQ(PixelOf(b, 1, 1), bands::Disabled.Colour);
}

TEST_F(ButtonTest, DefaultLookFramesAndFillsByState)
{
    auto *b = Add<TbsSkinButton>(10, 10, false);
    // Without a skin the button keeps its width of 75.
    EXPECT_EQ(b->Width(), 75);
    // The corner pixel tests the frame, and the pixel at 2,2, just inside it, tests the fill.
    auto expect = [&](TColor frame, TColor fill, const char *state) {
        EXPECT_EQ(PixelOf(b, 0, 0), Rgb(frame)) << state;
        EXPECT_EQ(PixelOf(b, 2, 2), Rgb(fill)) << state;
    };
    expect(clBtnShadow, clBtnFace, "normal");
    Move(b);
    expect(clNavy, RGB(182, 189, 210), "hot");
    Press(b);
    expect(clNavy, RGB(133, 147, 181), "down");
    Release(b);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(ButtonTest, SpeedButtonStatesSkinnedAndDefault)
{
    auto *skinned = Add<TbsSkinSpeedButton>(10, 10);
    auto *plain = Add<TbsSkinSpeedButton>(10, 60, false);
    plain->SetSkinData(nullptr);
    // The Tool band runs from 60 to 110, which gives 50.
    EXPECT_EQ(skinned->Width(), 50);
    EXPECT_EQ(PixelOf(skinned, 1, 1), bands::Tool.Colour);
    EXPECT_EQ(PixelOf(plain, 0, 0), Rgb(clBtnShadow));
    // Each tuple pairs a control with its hot and down colours: from the bands when skinned, from
    // the default look otherwise.
    for (auto [button, hot, down] : {std::tuple{static_cast<TControl *>(skinned), bands::ToolActive.Colour, bands::ToolDown.Colour},
                                     std::tuple{static_cast<TControl *>(plain), Rgb(RGB(182, 189, 210)), Rgb(RGB(133, 147, 181))}}) {
        Move(button);
        EXPECT_EQ(PixelOf(button, 2, 2), hot);
        Press(button);
        EXPECT_EQ(PixelOf(button, 2, 2), down);
        Release(button);
        MoveAway();
    }
    // One click for each button's press and release over it.
    EXPECT_EQ(Clicks, 2);
    EXPECT_FALSE(skinned->Widget()->focusPolicy() & Qt::TabFocus) << "a speed button never takes the focus";
}

TEST_F(ButtonTest, ReleasedOutsideTheButtonDoesNotClick)
{
    auto *b = Add<TbsSkinButton>(10, 10);
    Move(b);
    Press(b);
    Move(Form, {300, 200});
    Release(Form, {300, 200});
    EXPECT_EQ(Clicks, 0);
    EXPECT_FALSE(b->Down());
}

TEST_F(ButtonTest, SpaceClicksOnReleaseAndOnceEachKeyDownInRepeatMode)
{
    auto *b = Add<TbsSkinButton>(10, 10);
    // The click gives the button the focus the keys need; its count is then reset.
    Click(b);
    Clicks = 0;
    ASSERT_TRUE(b->Focused());
    KeyDown(b, Qt::Key_Space);
    EXPECT_TRUE(b->Down());
    EXPECT_EQ(Clicks, 0);
    KeyUp(b, Qt::Key_Space);
    EXPECT_EQ(Clicks, 1);
    // Return clicks on the key itself, with no separate release step.
    Key(b, Qt::Key_Return);
    EXPECT_EQ(Clicks, 2);

    b->RepeatMode = true;
    Clicks = 0;
    KeyDown(b, Qt::Key_Space);
    // A second key-down while the key is held, as keyboard repeat sends it.
    KeyDown(b, Qt::Key_Space, true);
    KeyUp(b, Qt::Key_Space);
    EXPECT_EQ(Clicks, 2) << "one click per key-down, none more on the release";
}

TEST_F(ButtonTest, EnterPressesTheActiveButtonOnceAndEscTheCancelButton)
{
    auto *edit = new TEdit(Form);
    edit->SetParent(Form);
    edit->SetBounds(200, 200, 80, 21);
    auto *ok = Add<TbsSkinButton>(10, 10);
    auto *cancel = Add<TbsSkinButton>(100, 10);
    ok->SetDefault(true);
    ok->ModalResult = 1;
    cancel->Cancel = true;
    cancel->ModalResult = 2;
    std::vector<std::string> log;
    ok->OnClick = [&](TObject *) { log.push_back("ok"); };
    cancel->OnClick = [&](TObject *) { log.push_back("cancel"); };
    edit->SetFocus();
    Key(edit, Qt::Key_Return);
    EXPECT_EQ(log, std::vector<std::string>{"ok"});
    EXPECT_EQ(Form->ModalResult, 1);
    EXPECT_TRUE(ok->MouseIn()) << "the default button looks hot while the focus is on an edit";
    Key(edit, Qt::Key_Escape);
    EXPECT_EQ(log, (std::vector<std::string>{"ok", "cancel"}));
    EXPECT_EQ(Form->ModalResult, 2);
    // With the focus on another button, that one answers Enter, once.
    log.clear();
    cancel->SetFocus();
    // Active follows the focus, so the default button stops answering Enter.
    EXPECT_FALSE(ok->Active());
    EXPECT_TRUE(cancel->Active());
    Key(cancel, Qt::Key_Return);
    EXPECT_EQ(log, std::vector<std::string>{"cancel"});
    // Tab moves on to the next button.
    Key(cancel, Qt::Key_Tab);
    EXPECT_FALSE(cancel->Focused());
}

TEST_F(ButtonTest, TheCaptionsAcceleratorPressesTheButton)
{
    auto *other = Add<TbsSkinButton>(10, 10);
    auto *go = Add<TbsSkinButton>(100, 10);
    auto *tool = Add<TbsSkinSpeedButton>(10, 60);
    go->SetCaption("&Go");
    tool->SetCaption("&Run");
    other->SetFocus();
    Key(other, Qt::Key_G);
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(go->Focused()) << "the button takes the focus";
    Key(go, Qt::Key_R);
    EXPECT_EQ(Clicks, 2);
    Key(go, Qt::Key_X);
    EXPECT_EQ(Clicks, 2);
}

// A fresh pair is made, and deleted at the end, for each AllowAllUp value.
TEST_F(ButtonTest, GroupedButtonsAreExclusiveWhateverAllowAllUpSays)
{
    for (bool allowAllUp : {false, true}) {
        auto *a = Add<TbsSkinSpeedButton>(10, 100);
        auto *b = Add<TbsSkinSpeedButton>(80, 100);
        for (auto *s : {a, b}) {
            s->SetGroupIndex(1);
            s->AllowAllUp = allowAllUp;
        }
        Click(a);
        EXPECT_TRUE(a->Down());
        EXPECT_EQ(Clicks, 1) << "a grouped button clicks on the press";
        Click(b);
        EXPECT_TRUE(b->Down());
        EXPECT_FALSE(a->Down()) << "allowAllUp " << allowAllUp;
        Click(b);
        EXPECT_EQ(b->Down(), !allowAllUp) << "a second press releases only with AllowAllUp";
        // Without AllowAllUp the second press on b changes nothing and clicks nothing: 2 clicks;
        // with it b goes up and clicks: 3.
        EXPECT_EQ(Clicks, allowAllUp ? 3 : 2);
        delete a;
        delete b;
        Clicks = 0;
    }
}

TEST_F(ButtonTest, RepeatClicksAfterTheFirstWaitAndStopsWhenThePressIsLost)
{
    auto *b = Add<TbsSkinSpeedButton>(10, 10);
    b->RepeatMode = true;
    b->RepeatInterval = 40;
    // What loses the press: a modal window's cancel mode, hiding and disabling.
    const std::vector<std::function<void()>> losses = {
        [&] { b->Perform(WM_CANCELMODE); },
        [&] { b->Hide(); },
        [&] { b->SetEnabled(false); },
    };
    for (const auto &lose : losses) {
        b->Show();
        b->SetEnabled(true);
        Clicks = 0;
        Move(b);
        Press(b);
        ASSERT_NE(b->RepeatTimer(), nullptr);
        // The first wait is 500 ms; after the first tick it becomes the 40 set in RepeatInterval.
        EXPECT_EQ(b->RepeatTimer()->Interval(), 500u);
        // Calling the handler directly runs a tick without waiting for the timer.
        b->RepeatTimer()->OnTimer(b->RepeatTimer());
        EXPECT_EQ(Clicks, 0) << "the first tick only shortens the wait";
        EXPECT_EQ(b->RepeatTimer()->Interval(), 40u);
        b->RepeatTimer()->OnTimer(b->RepeatTimer());
        EXPECT_EQ(Clicks, 1);
        lose();
        EXPECT_FALSE(b->RepeatTimer()->Enabled());
        EXPECT_FALSE(b->Down());
        // Releasing off the button in the form's corner, after the press is already lost.
        Release(Form, {390, 290});
        EXPECT_EQ(Clicks, 1) << "a lost press gives no click on release";
    }
}

TEST_F(ButtonTest, ModalBoxOpenedByARepeatedClickStopsTheRepeat)
{
    auto *b = Add<TbsSkinButton>(10, 10);
    b->RepeatMode = true;
    b->OnClick = [&](TObject *) {
        ++Clicks;
        b->Perform(WM_CANCELMODE);  // what the window system tells the held control when a modal box opens
    };
    Move(b);
    Press(b);
    // The first tick only shortens the wait; the second clicks, and the handler's cancel stops the
    // timer, so one click in all.
    b->RepeatTimer()->OnTimer(b->RepeatTimer());
    b->RepeatTimer()->OnTimer(b->RepeatTimer());
    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(b->RepeatTimer()->Enabled());
    Release(b);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(ButtonTest, SkinChangeRestylesAFollowingWindowAtOnce)
{
    FollowSkinChanges(*Form);
    auto *b = Add<TbsSkinButton>(10, 10, false);
    b->SetSkinData(Skin);
    EXPECT_EQ(PixelOf(b, 0, 0), Rgb(clBtnShadow));
    ASSERT_TRUE(Files.LoadInto(*Skin));
    EXPECT_EQ(b->Width(), 60) << "the new skin's size";
    EXPECT_EQ(PixelOf(b, 1, 1), bands::Normal.Colour);
}

// Descriptors the button cannot draw from give the default look, never a copy from a missing picture.
TEST_F(ButtonTest, UnusableDescriptorsGiveTheDefaultLook)
{
    // A control of another kind, a negative picture index and an index past the single picture:
    // none gives a usable descriptor.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"2=odd:updown\n", "[odd]\npictureindex=0\nskinrect=0,0,60,20\n"},
        {"2=odd:button\n", "[odd]\npictureindex=-1\nskinrect=0,0,60,20\n"},
        {"2=odd:button\n", "[odd]\npictureindex=7\nskinrect=0,0,60,20\n"},
    };
    for (const auto &[control, section] : cases) {
        ControlSkin files(control, section, 1);
        TbsSkinData skin(nullptr);
        ASSERT_TRUE(files.LoadInto(skin)) << skin.LastLoadError();
        auto *b = Add<TbsSkinButton>(10, 10, false);
        b->SetSkinDataName("odd");
        b->SetSkinData(&skin);
        // -1 means the button found no descriptor to draw from.
        EXPECT_EQ(b->SkinIndex(), -1) << section;
        EXPECT_EQ(PixelOf(b, 0, 0), Rgb(clBtnShadow)) << section;
        delete b;
    }
}

TEST_F(ButtonTest, AnimationRunsItsFramesAndAZeroFrameCountNeverAnimates)
{
    // Three frames, then none, each in a fresh skin folder loaded into the shared Skin.
    for (int frames : {3, 0}) {
        ControlSkin files("2=anim:button\n",
                          "[anim]\npictureindex=0\nskinrect=" + bands::Normal.Text() + "\nactiveskinrect=" +
                              bands::Active.Text() + "\nanimateskinrect=" + bands::Frames.Text() +
                              "\nframecount=" + std::to_string(frames) + "\nanimateinterval=25\n",
                          1);
        ASSERT_TRUE(files.LoadInto(*Skin));
        auto *b = new TbsSkinSpeedButton(Form);
        b->SetParent(Form);
        b->SetSkinDataName("anim");
        b->SetSkinData(Skin);
        Move(b);
        if (frames == 0) {
            EXPECT_EQ(b->AnimationTimer(), nullptr);
            EXPECT_EQ(PixelOf(b, 1, 1), bands::Active.Colour) << "hover switches at once";
        } else {
            ASSERT_NE(b->AnimationTimer(), nullptr);
            // Hovering shows the first frame at once: the top 20 rows of the Frames band at 110,0.
            EXPECT_EQ(PixelOf(b, 1, 1), bands::FrameColours[0]);
            b->AnimationTimer()->OnTimer(b->AnimationTimer());
            EXPECT_EQ(PixelOf(b, 1, 1), bands::FrameColours[1]);
            // Three more ticks run past the last of the three frames; the timer stops and the
            // active picture stays.
            for (int i = 0; i < 3; ++i) b->AnimationTimer()->OnTimer(b->AnimationTimer());
            EXPECT_FALSE(b->AnimationTimer()->Enabled());
            EXPECT_EQ(PixelOf(b, 1, 1), bands::Active.Colour);
        }
        MoveAway();
        delete b;
    }
}

TEST_F(ButtonTest, MorphCrossFadesInFifthsTowardsTheActivePicture)
{
    ControlSkin files("2=morph:button\n",
                      "[morph]\npictureindex=0\nskinrect=" + bands::Normal.Text() + "\nactiveskinrect=" +
                          bands::Active.Text() + "\nmorphing=1\n",
                      1);
    ASSERT_TRUE(files.LoadInto(*Skin));
    auto *b = new TbsSkinSpeedButton(Form);
    b->SetParent(Form);
    b->SetSkinDataName("morph");
    b->SetSkinData(Skin);
    Move(b);
    ASSERT_NE(b->MorphTimer(), nullptr);
    b->MorphTimer()->OnTimer(b->MorphTimer());
    // Each tick moves the fade a fifth of the way, so one tick gives 0.2 and a colour between the
    // two pictures.
    EXPECT_DOUBLE_EQ(b->MorphProgress(), 0.2);
    const QRgb mid = PixelOf(b, 1, 1);
    EXPECT_NE(mid, bands::Normal.Colour);
    EXPECT_NE(mid, bands::Active.Colour);
    // Five more ticks carry the fade to the end, after which the timer stops on the active
    // picture.
    for (int i = 0; i < 5; ++i) b->MorphTimer()->OnTimer(b->MorphTimer());
    EXPECT_FALSE(b->MorphTimer()->Enabled());
    EXPECT_EQ(PixelOf(b, 1, 1), bands::Active.Colour);
}

TEST_F(ButtonTest, FlatSpeedButtonShowsNoFaceUntilHovered)
{
    auto *b = Add<TbsSkinSpeedButton>(10, 10, false);
    Form->SetColor(RGB(10, 120, 30));
    b->SetFlat(true);
    // A flat button draws no face, so the form's own colour shows through.
    EXPECT_EQ(PixelOf(b, 1, 1), Rgb(RGB(10, 120, 30)));
    Move(b);
    EXPECT_EQ(PixelOf(b, 0, 0), Rgb(clNavy));
}

TEST_F(ButtonTest, ShowCaptionSwitchesWidthOnlyWhenBothWidthsAreSet)
{
    // With neither width set, hiding the caption leaves the width at 75.
    auto *b = Add<TbsSkinSpeedButton>(10, 10, false);
    b->SetShowCaption(false);
    EXPECT_EQ(b->Width(), 75);
    b->SetShowCaption(true);
    b->WidthWithCaption = 80;
    b->WidthWithoutCaption = 30;
    b->SetShowCaption(false);
    EXPECT_EQ(b->Width(), 30);
    b->SetShowCaption(true);
    EXPECT_EQ(b->Width(), 80);
}

// A speed button uses its image list only while it has no glyph: with both, the glyph shows, though
// the image index starts at the list's first image.
TEST_F(ButtonTest, SpeedButtonWithGlyphAndImageListDrawsTheGlyph)
{
    auto *b = Add<TbsSkinSpeedButton>(10, 10, false);
    b->SetSkinData(nullptr);
    b->SetCaption("");
    TBitmap red;
    red.SetSize(16, 16);
    red.Canvas().Brush.Color = clRed;
    red.Canvas().FillRect(Rect(0, 0, 16, 16));
    TImageList images;
    images.Add(red);
    b->ImageList = &images;
    b->Repaint();
    const int cx = b->Width() / 2, cy = b->Height() / 2;
    EXPECT_EQ(PixelOf(b, cx, cy), Rgb(clRed)) << "no glyph: the list's image";
    TBitmap green;
    green.SetSize(16, 16);
    green.Canvas().Brush.Color = clGreen;
    green.Canvas().FillRect(Rect(0, 0, 16, 16));
    // The white bottom-left pixel is taken as transparent; the centre stays green.
    green.Canvas().SetPixels(0, 15, clWhite);  // a glyph's bottom-left colour is its transparent one
    b->SetGlyph(green);
    EXPECT_EQ(PixelOf(b, cx, cy), Rgb(clGreen)) << "the glyph wins over the list";
    // Cleared while the local list still exists, so the button does not keep pointing at it.
    b->ImageList = nullptr;
}

// A button linked to an action takes its caption and, having no glyph, the action's picture from
// the action list's images; a button with a glyph keeps it.
TEST_F(ButtonTest, ButtonsShowTheirActionsPictureUnlessTheyHaveAGlyph)
{
    TBitmap red;
    red.SetSize(16, 16);
    red.Canvas().Brush.Color = clRed;
    red.Canvas().FillRect(Rect(0, 0, 16, 16));
    red.Canvas().SetPixels(0, 15, clWhite);
    TImageList images;
    // White is the mask colour, matching the white corner pixel.
    images.AddMasked(red, clWhite);  // an icon's corner is transparent
    auto *list = new TActionList(Form);
    list->Images = &images;
    auto *action = new TAction(Form);
    action->SetActionList(list);
    action->ImageIndex = 0;
    int runs = 0;
    action->OnExecute = [&](TObject *) { ++runs; };
    // Generic, so the same steps run for a button and a speed button.
    const auto check = [&](auto *b, const char *name) {
        b->SetSkinData(nullptr);
        b->SetCaption("OK");
        action->Caption = name;
        b->SetAction(action);
        EXPECT_EQ(b->Caption(), name) << "the action's caption";
        // Caption cleared, so the centre pixel shows the picture and not text.
        b->SetCaption("");
        EXPECT_EQ(PixelOf(b, b->Width() / 2, b->Height() / 2), Rgb(clRed)) << name;
        // The fixture's handler is cleared before the click; runs then counts the action's
        // executions.
        b->OnClick = nullptr;
        Click(b);
    };
    check(Add<TbsSkinButton>(10, 60, false), "button");
    check(Add<TbsSkinSpeedButton>(10, 10, false), "speed button");
    EXPECT_EQ(runs, 2) << "a click runs the linked action";
    auto *withGlyph = Add<TbsSkinSpeedButton>(10, 110, false);
    withGlyph->SetSkinData(nullptr);
    withGlyph->SetCaption("");
    TBitmap green;
    green.SetSize(16, 16);
    green.Canvas().Brush.Color = clGreen;
    green.Canvas().FillRect(Rect(0, 0, 16, 16));
    green.Canvas().SetPixels(0, 15, clWhite);
    withGlyph->SetGlyph(green);
    // Empty caption, so no text covers the glyph's centre.
    action->Caption = "";
    withGlyph->SetAction(action);
    EXPECT_EQ(PixelOf(withGlyph, withGlyph->Width() / 2, withGlyph->Height() / 2), Rgb(clGreen));
}

}  // namespace
