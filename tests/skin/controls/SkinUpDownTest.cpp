// The skinned up-down through real input: a click steps once on release, holding repeats after the
// first wait and stops at the bounds and when the press is lost, the default look per button state,
// and a skinned up-down taking its picture's size.
#include <gtest/gtest.h>

#include <vector>

#include "ControlInput.h"
#include "ControlSkin.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "skin/controls/SkinUpDown.h"

using namespace input;

namespace {

// Each test gets a fresh form and an up-down with Max 5. Every OnChange records the position at
// that moment, so a test can compare the whole sequence of steps, such as {1, 0} for one up click
// and then one down click.
struct UpDownTest : testing::Test {
    TForm *Form = new TForm(Application);
    TbsSkinUpDown *UpDown = new TbsSkinUpDown(Form);
    std::vector<int> Changes;
    // With the 50 x 25 bounds set in SetUp, x 37 falls in the right 25 pixels and x 12 in the left
    // 25, both at mid height.
    const QPoint Up{37, 12}, Down{12, 12};  // the horizontal layout: down left, up right

    void SetUp() override
    {
        Form->SetBounds(40, 40, 300, 200);
        UpDown->SetParent(Form);
        UpDown->SetBounds(10, 10, 50, 25);
        UpDown->SetMax(5);
        UpDown->OnChange = [this](TObject *) { Changes.push_back(UpDown->Position()); };
        Form->Show();
        // Parks the pointer on the form, away from the up-down, so each test starts with no button
        // hot.
        Move(Form, {290, 190});
    }
    void TearDown() override { delete Form; }
    // Sends timer id 1 straight to the control, so the test drives the repeat itself instead of
    // waiting on a real timer.
    void Tick() { UpDown->Perform(WM_TIMER, 1); }
};

TEST_F(UpDownTest, AClickStepsOnceOnReleaseOverTheButton)
{
    int upClicks = 0;
    UpDown->OnUpButtonClick = [&](TObject *) { ++upClicks; };
    Move(UpDown, Up);
    Press(UpDown, Up);
    EXPECT_TRUE(Changes.empty()) << "no step on the press";
    Release(UpDown, Up);
    EXPECT_EQ(Changes, std::vector<int>{1});
    EXPECT_EQ(upClicks, 1);
    Click(UpDown, Down);
    EXPECT_EQ(Changes, (std::vector<int>{1, 0}));
    // Pressed on the button, released off it: no step.
    Move(UpDown, Up);
    Press(UpDown, Up);
    // The press began on the up button but ends off the control, so Changes stays at the two
    // earlier steps.
    Move(Form, {200, 150});
    Release(Form, {200, 150});
    EXPECT_EQ(Changes.size(), 2u);
}

TEST_F(UpDownTest, HoldingRepeatsAfterTheFirstTickAndStopsAtTheBound)
{
    Move(UpDown, Up);
    Press(UpDown, Up);
    EXPECT_TRUE(UpDown->Repeating());
    // The first tick only shortens the wait. Eight more ticks then give positions 1 to 5, and the
    // last three ticks are refused at Max.
    Tick();
    EXPECT_TRUE(Changes.empty()) << "the 500 ms tick only shortens the wait";
    for (int i = 0; i < 8; ++i) Tick();
    EXPECT_EQ(Changes, (std::vector<int>{1, 2, 3, 4, 5}));
    Release(UpDown, Up);
    EXPECT_EQ(UpDown->Position(), 5) << "a step beyond Max is refused";
    EXPECT_FALSE(UpDown->Repeating());
    // Position 5 is clamped to the new Max of 2, and Changes does not grow.
    UpDown->SetMax(2);
    EXPECT_EQ(UpDown->Position(), 2);
    EXPECT_EQ(Changes.size(), 5u) << "lowering Max moves Position without OnChange";
}

TEST_F(UpDownTest, ALostPressStopsTheRepeat)
{
    const std::vector<std::function<void()>> losses = {
        [&] { UpDown->Perform(WM_CANCELMODE); },
        [&] { UpDown->Hide(); },
        [&] { UpDown->SetEnabled(false); },
    };
    for (const auto &lose : losses) {
        // Show and enable again, because the previous loss left the control hidden or disabled.
        UpDown->Show();
        UpDown->SetEnabled(true);
        Move(UpDown, Up);
        Press(UpDown, Up);
        ASSERT_TRUE(UpDown->Repeating());
        lose();
        EXPECT_FALSE(UpDown->Repeating());
        // Releasing on the form and moving away ends the lost press, so the next kind of loss
        // starts from a clean state.
        Release(Form, {200, 150});
        Move(Form, {290, 190});
    }
    EXPECT_TRUE(Changes.empty());
}

TEST_F(UpDownTest, IncrementZeroNeverStepsButStillReportsClicks)
{
    // With a step of zero the press starts no repeat, but the button's click handler still fires
    // on release.
    UpDown->Increment = 0;
    int downClicks = 0;
    UpDown->OnDownButtonClick = [&](TObject *) { ++downClicks; };
    Move(UpDown, Down);
    Press(UpDown, Down);
    EXPECT_FALSE(UpDown->Repeating());
    Release(UpDown, Down);
    EXPECT_EQ(downClicks, 1);
    EXPECT_TRUE(Changes.empty());
}

TEST_F(UpDownTest, DefaultLookShowsEachButtonsState)
{
    // In the default drawing, (25, 0) sits on the up button's edge and (27, 2) inside its face.
    // Both change when the pointer is over the button, and the face changes again while it is
    // pressed.
    EXPECT_EQ(PixelOf(UpDown, 25, 0), Rgb(clBtnShadow));
    EXPECT_EQ(PixelOf(UpDown, 27, 2), Rgb(clBtnFace));
    Move(UpDown, Up);
    EXPECT_EQ(PixelOf(UpDown, 25, 0), Rgb(0x800000));
    EXPECT_EQ(PixelOf(UpDown, 27, 2), Rgb(0xD2BDB6));
    EXPECT_EQ(PixelOf(UpDown, 2, 2), Rgb(clBtnFace)) << "the other button stays normal";
    Press(UpDown, Up);
    EXPECT_EQ(PixelOf(UpDown, 27, 2), Rgb(0xB59385));
    Release(UpDown, Up);
}

TEST_F(UpDownTest, SkinnedUpDownTakesItsPictureAndShowsTheHotButton)
{
    // The up-down picture: the Tool band; its up button the right half, hot from the active band.
    ControlSkin files("2=hupdown:updown\n",
                      "[hupdown]\npictureindex=0\nskinrect=60,0,110,22\nupbuttonrect=25,0,50,22\n"
                      "activeupbuttonrect=60,22,85,44\ndownbuttonrect=0,0,25,22\nactivedownbuttonrect=60,22,85,44\n",
                      1);
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(files.LoadInto(skin)) << skin.LastLoadError();
    UpDown->SetSkinData(&skin);
    // The size comes from skinrect 60,0,110,22, which gives 50 x 22.
    EXPECT_EQ(UpDown->Width(), 50);
    EXPECT_EQ(UpDown->Height(), 22);
    // (40, 5) lies in upbuttonrect 25..50, so it turns to the active band when hot. (5, 5) lies in
    // downbuttonrect 0..25 and keeps the normal band.
    EXPECT_EQ(PixelOf(UpDown, 40, 5), bands::Tool.Colour);
    Move(UpDown, {40, 5});
    EXPECT_EQ(PixelOf(UpDown, 40, 5), bands::ToolActive.Colour);
    EXPECT_EQ(PixelOf(UpDown, 5, 5), bands::Tool.Colour);
    Click(UpDown, {40, 5});
    EXPECT_EQ(Changes, std::vector<int>{1});
}

}  // namespace
