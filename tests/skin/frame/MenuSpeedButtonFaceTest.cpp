// The menu speed button's split faces follow the speed button's rules for a button that is down
// while the pointer is off it: a grouped one stays pressed, an ungrouped one shows its normal face,
// or no face when transparent; and its track settings show at once.
#include <gtest/gtest.h>

#include "platform/ui/controls/Panel.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "skin/frame/SkinMenuSpeedButton.h"
#include "tests/skin/controls/ControlInput.h"
#include "tests/skin/controls/ControlSkin.h"

using namespace input;

namespace {

const TColor kParent = RGB(30, 160, 110);

struct MenuSpeedButtonFaceTest : testing::Test {
    TForm *Form = new TForm(Application);
    TPanel *Parent = new TPanel(Form);  // a colour of its own, told from any face
    TbsSkinData *Skin = new TbsSkinData(Form);
    ControlSkin Files;

    void SetUp() override
    {
        Form->SetBounds(40, 40, 400, 300);
        Parent->SetParent(Form);
        Parent->SetBevelOuter(bvNone);
        Parent->SetBounds(0, 0, 300, 200);
        Parent->SetColor(kParent);
        ASSERT_TRUE(Files.LoadInto(*Skin)) << Skin->LastLoadError();
        Form->Show();
        MoveAway();
    }
    void TearDown() override { delete Form; }
    void MoveAway() { Move(Form, {390, 290}); }
    TbsSkinMenuSpeedButton *Add()
    {
        auto *b = new TbsSkinMenuSpeedButton(Form);
        b->SetParent(Parent);
        b->SetSkinDataName("toolbutton");  // split into a face part and a track strip
        b->SetSkinData(Skin);
        b->SetBounds(10, 10, 50, 22);
        return b;
    }
};

TEST_F(MenuSpeedButtonFaceTest, ASplitFaceDownWithThePointerOffItFollowsTheSpeedButtonsRules)
{
    struct Case {
        int group;
        bool transparent;
        bool trackMode;
        QRgb expected;  // face part and strip alike
    };
    const Case cases[] = {
        {1, false, false, bands::ToolDown.Colour}, {1, false, true, bands::ToolDown.Colour},
        {1, true, true, bands::ToolDown.Colour},   {0, false, true, bands::Tool.Colour},
        {0, true, false, Rgb(kParent)},            {0, true, true, Rgb(kParent)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << (c.transparent ? ", transparent" : "")
                                        << (c.trackMode ? ", track mode" : ""));
        TbsSkinMenuSpeedButton *b = Add();
        b->SetGroupIndex(c.group);
        b->SetTransparent(c.transparent);
        b->SetTrackButtonMode(c.trackMode);
        const QPoint face{5, 11}, strip{45, 11};
        Move(b, face);
        Press(b, face);
        Move(Form, {390, 290});  // a grouped button is down by now; an ungrouped one still held
        ASSERT_TRUE(b->Down());
        ASSERT_FALSE(b->MouseIn());
        EXPECT_EQ(PixelOf(b, face.x(), face.y()), c.expected) << "the face part";
        EXPECT_EQ(PixelOf(b, strip.x(), 2), c.expected) << "the strip";
        Release(Form, {390, 290});
        delete b;
    }
}

TEST_F(MenuSpeedButtonFaceTest, TheTrackSettingsShowAtOnce)
{
    TbsSkinMenuSpeedButton *b = Add();
    b->SetNewStyle(true);
    b->SetSkinDataName("none");  // the built-in look draws the track arrow itself
    int paints = 0;
    const TWndMethod paint = b->WindowProc;
    b->WindowProc = [&](TMessage &m) {
        if (m.Msg == WM_PAINT) ++paints;
        paint(m);
    };
    b->SetTrackButtonMode(true);
    EXPECT_GE(paints, 1);
    paints = 0;
    b->SetTrackPosition(bstpBottom);
    EXPECT_GE(paints, 1);
    b->WindowProc = paint;
}

}  // namespace
