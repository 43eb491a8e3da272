// The skinned control bases: resize modes from the descriptor's corner points, the nine-part picture
// fitted to the control's size, the default size and look without a descriptor, and a removed skin.
#include <gtest/gtest.h>

#include "ControlInput.h"
#include "ControlSkin.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "skin/controls/SkinControl.h"

using namespace input;

namespace {

// Each test gets a fresh form at 40,40, 400 by 300, shown before any control is added; TearDown
// deletes the form.
struct SkinControlTest : testing::Test {
    TForm *Form = new TForm(Application);
    void SetUp() override
    {
        Form->SetBounds(40, 40, 400, 300);
        Form->Show();
    }
    void TearDown() override { delete Form; }

    // Sets the descriptor name before the skin data, so the skin attached by SetSkinData already
    // knows which descriptor to use; the requested 120 by 120 can then be changed by that
    // descriptor's resize mode.
    template <class T>
    T *Add(TbsSkinData *skin, const std::string &name)
    {
        auto *c = new T(Form);
        c->SetParent(Form);
        c->SetBounds(10, 10, 120, 120);
        c->SetSkinDataName(name);
        c->SetSkinData(skin);
        return c;
    }
};

// The animation strip's three bands as one nine-part picture: its corners keep their colours at any size.
const std::string NinePart = "[nine]\npictureindex=0\nskinrect=" + bands::Frames.Text() +
                             "\nlefttoppoint=4,4\nrighttoppoint=56,4\nleftbottompoint=4,56\nrightbottompoint=56,56\n"
                             "clientrect=4,4,56,56\nstretcheffect=1\nleftstretch=1\ntopstretch=1\nrightstretch=1\n"
                             "bottomstretch=1\n";

// The same descriptor drives a windowed and a windowless control; each must show the three bands
// at its corners and middle.
TEST_F(SkinControlTest, NinePartPictureFollowsTheSizeOfWindowedAndWindowlessControls)
{
    ControlSkin files("2=nine:button\n", NinePart, 1);
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(files.LoadInto(skin)) << skin.LastLoadError();
    TControl *controls[] = {Add<TbsSkinCustomControl>(&skin, "nine"), Add<TbsGraphicSkinCustomControl>(&skin, "nine")};
    for (TControl *c : controls) {
        EXPECT_EQ(c->Width(), 120);
        // At 120 by 120: the top-left pixel is the first band, the centre 60,60 the second, and
        // the bottom-right 119,119 the third.
        EXPECT_EQ(PixelOf(c, 0, 0), bands::FrameColours[0]);
        EXPECT_EQ(PixelOf(c, 60, 60), bands::FrameColours[1]);
        EXPECT_EQ(PixelOf(c, 119, 119), bands::FrameColours[2]) << "the bottom edge lies at the new size";
        // After growing to 200 by 150, the bottom-right pixel 199,149 is still the third band, so
        // the corner moved with the new size.
        c->SetBounds(10, 10, 200, 150);
        EXPECT_EQ(PixelOf(c, 199, 149), bands::FrameColours[2]);
    }
}

TEST_F(SkinControlTest, ResizeModesKeepTheSkinSizeOnTheirFixedAxes)
{
    // The corner points given decide which axes follow the requested size; the empty case shows
    // the picture itself is 60 by 20.
    struct Case {
        const char *points;
        int width, height;
    };
    const Case cases[] = {
        {"righttoppoint=5,0\nrightbottompoint=0,7\n", 120, 20},  // a strip that only widens
        {"leftbottompoint=0,9\n", 60, 120},                     // a strip that only grows downwards
        {"", 60, 20},                                           // a fixed picture
    };
    for (const Case &c : cases) {
        ControlSkin files("2=strip:button\n", std::string("[strip]\npictureindex=0\nskinrect=") + bands::Normal.Text() +
                                                  "\nclientrect=2,2,58,18\n" + c.points, 1);
        TbsSkinData skin(nullptr);
        ASSERT_TRUE(files.LoadInto(skin));
        auto *control = Add<TbsSkinCustomControl>(&skin, "strip");
        // Asks for 120 by 120 again; on a fixed axis the control keeps the picture's size, e.g.
        // the first case gives 120 wide but 20 high.
        control->SetBounds(10, 10, 120, 120);
        EXPECT_EQ(control->Width(), c.width) << c.points;
        EXPECT_EQ(control->Height(), c.height) << c.points;
        // Whatever size results, its last pixel is still painted from the picture.
        EXPECT_EQ(PixelOf(control, control->Width() - 1, control->Height() - 1), bands::Normal.Colour) << c.points;
        delete control;
    }
}

TEST_F(SkinControlTest, WithoutADescriptorTheDefaultSizeAndLookApply)
{
    // An empty ControlSkin loads no descriptors, so "nosuchname" matches nothing.
    TbsSkinData skin(nullptr);
    ControlSkin files;
    ASSERT_TRUE(files.LoadInto(skin));
    auto *c = Add<TbsSkinCustomControl>(&skin, "nosuchname");
    // The defaults are set after Add, so ApplySkinData is called again to make them take effect:
    // 40 by 30 in the button-face colour.
    c->SetDefaultWidth(40);
    c->SetDefaultHeight(30);
    c->ApplySkinData();
    EXPECT_EQ(c->Width(), 40);
    EXPECT_EQ(c->Height(), 30);
    EXPECT_EQ(PixelOf(c, 5, 5), Rgb(clBtnFace));
}

TEST_F(SkinControlTest, RemovedSkinGivesTheDefaultLookAtTheNextPaint)
{
    // Made on the heap so it can be deleted while the control lives on.
    auto *skin = new TbsSkinData(nullptr);
    ControlSkin files("2=nine:button\n", NinePart, 1);
    ASSERT_TRUE(files.LoadInto(*skin));
    auto *c = Add<TbsSkinCustomControl>(skin, "nine");
    EXPECT_EQ(PixelOf(c, 0, 0), bands::FrameColours[0]);
    // Deleting the skin clears the control's pointer to it, and the next paint falls back to the
    // default face colour.
    delete skin;
    EXPECT_EQ(c->SkinData(), nullptr);
    EXPECT_EQ(PixelOf(c, 0, 0), Rgb(clBtnFace));
}

}  // namespace
