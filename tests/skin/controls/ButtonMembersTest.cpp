// The skinned button's click rule with a linked action, the generic click, the press and Space
// going through Down (a fade in progress gives way to the pressed face), the glyph margin, the
// skin texts' character set, painting when asked to erase into another canvas, and controls
// letting go of an image list that is freed.
#include <gtest/gtest.h>

#include "ButtonFixture.h"
#include "ControlInput.h"
#include "ControlSkin.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/kernel/Actions.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "skin/controls/SkinButton.h"
#include "skin/controls/SkinPageControl.h"
#include "skin/controls/SkinPanel.h"
#include "skin/controls/SkinSpeedButton.h"
#include "skin/data/SkinTexts.h"

using namespace input;

namespace {

struct ButtonMembersTest : ButtonFormTest {};

TBitmap Solid(int w, int h, TColor colour)
{
    TBitmap b(w, h);
    b.Canvas().Brush.Color = colour;
    b.Canvas().FillRect(Rect(0, 0, w, h));
    return b;
}

void Handler(TObject *) {}

TEST_F(ButtonMembersTest, ALinkedActionRunsOnceAndOnlyTheButtonsOwnClickSetsTheModalResult)
{
    auto *b = Add<TbsSkinButton>(10, 10);
    b->ModalResult = 2;
    auto *action = new TAction(Form);
    int executed = 0, clicked = 0;
    action->OnExecute = [&](TObject *) { ++executed; };
    b->SetAction(action);
    b->OnClick = [&](TObject *) { ++clicked; };

    Click(b);
    EXPECT_EQ(clicked, 1) << "a handler of its own runs instead of the action";
    EXPECT_EQ(executed, 0);
    EXPECT_EQ(Form->ModalResult, 2);

    // The action's own handler as OnClick: the click goes through the action, which a disabled
    // action refuses and an auto-check action ticks.
    const TNotifyEvent shared = [&](TObject *) { ++executed; };
    action->OnExecute = shared;
    b->OnClick = shared;
    action->AutoCheck = true;
    Click(b);
    EXPECT_EQ(executed, 1);
    EXPECT_TRUE(action->Checked) << "ran through the action";
    action->Enabled = false;
    Click(b);
    EXPECT_EQ(executed, 1) << "a disabled action runs nothing";

    // The generic click: nothing with an action linked, else OnClick; never a modal result.
    Form->ModalResult = 0;
    action->Enabled = true;
    b->Click();
    EXPECT_EQ(executed, 1);
    b->SetAction(nullptr);
    b->OnClick = [&](TObject *) { ++clicked; };
    b->Click();
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(Form->ModalResult, 0);
}

TEST(SameEvent, TellsTheSameHandlerFromAnother)
{
    const TNotifyEvent lambda = [](TObject *) {};
    const TNotifyEvent copy = lambda;
    const TNotifyEvent other = [](TObject *) {};
    EXPECT_TRUE(SameEvent(nullptr, nullptr));
    EXPECT_FALSE(SameEvent(lambda, nullptr));
    EXPECT_TRUE(SameEvent(lambda, copy));
    EXPECT_FALSE(SameEvent(lambda, other));
    EXPECT_TRUE(SameEvent(Handler, Handler));
    EXPECT_FALSE(SameEvent(Handler, [](TObject *) {}));
}

// A press (or Space) while the face is still fading towards its hot picture shows the pressed
// face at once: the fade is finished and stopped.
TEST_F(ButtonMembersTest, PressAndSpaceShowThePressedFaceThroughAFadeInProgress)
{
    ControlSkin files("2=morph:button\n",
                      "[morph]\npictureindex=0\nskinrect=" + bands::Normal.Text() + "\nactiveskinrect=" +
                          bands::Active.Text() + "\ndownskinrect=" + bands::Down.Text() + "\nmorphing=1\n",
                      1);
    ASSERT_TRUE(files.LoadInto(*Skin));
    auto *edit = new TEdit(Form);  // holds the focus until the button takes it
    edit->SetParent(Form);
    edit->SetBounds(200, 200, 80, 21);
    for (bool space : {false, true}) {
        SCOPED_TRACE(space ? "Space" : "press");
        edit->SetFocus();
        auto *b = Add<TbsSkinButton>(10, 10);
        b->SetSkinDataName("morph");
        b->SetSkinData(Skin);
        if (space)
            b->SetFocus();
        else
            Move(b);
        ASSERT_NE(b->MorphTimer(), nullptr);
        ASSERT_TRUE(b->MorphTimer()->Enabled());
        b->MorphTimer()->SetInterval(60000);  // ticked here alone
        ASSERT_DOUBLE_EQ(b->MorphProgress(), 0);
        b->MorphTimer()->OnTimer(b->MorphTimer());
        ASSERT_DOUBLE_EQ(b->MorphProgress(), 0.2);
        if (space)
            KeyDown(b, Qt::Key_Space);
        else
            Press(b);
        EXPECT_EQ(PixelOf(b, 1, 1), bands::Down.Colour);
        EXPECT_DOUBLE_EQ(b->MorphProgress(), 1);
        EXPECT_FALSE(b->MorphTimer()->Enabled());
        if (space)
            KeyUp(b, Qt::Key_Space);
        else
            Release(b);
        MoveAway();
        delete b;
    }
}

TEST_F(ButtonMembersTest, AMarginBelowMinusOneIsIgnored)
{
    auto *b = Add<TbsSkinButton>(10, 10);
    TBitmap glyph = Solid(8, 8, clRed);
    glyph.Canvas().SetPixels(0, 7, clWhite);  // a glyph's bottom-left colour is its transparent one
    b->SetGlyph(glyph);
    const int y = b->Height() / 2;
    b->SetMargin(5);
    EXPECT_EQ(PixelOf(b, 5, y), Rgb(clRed));
    EXPECT_EQ(PixelOf(b, 4, y), Rgb(clBtnFace));
    b->SetMargin(-2);
    EXPECT_EQ(b->Margin(), 5);
    EXPECT_EQ(PixelOf(b, 5, y), Rgb(clRed));
    b->SetMargin(-1);
    EXPECT_EQ(PixelOf(b, 5, y), Rgb(clBtnFace)) << "-1 centres the glyph";
}

TEST_F(ButtonMembersTest, TheCaptionTakesTheCharacterSetOfTheSkinsTexts)
{
    ControlSkin files;
    ASSERT_TRUE(files.LoadInto(*Skin));
    auto *b = Add<TbsSkinButton>(10, 10);
    b->DefaultFont().SetCharset(ANSI_CHARSET);
    TFontCharset drawn = 255;
    b->OnPaint = [&](TCanvas &c, const TRect &, bool, bool, bool &) { drawn = c.Font.Charset(); };
    struct Case {
        const char *look;
        std::string name;
        bool texts;
        TFontCharset expected;
    };
    auto *texts = new TbsResourceStrData(Form);
    texts->CharSet = GB2312_CHARSET;
    for (const Case &c : {Case{"skinned", "button", true, GB2312_CHARSET}, Case{"default", "none", true, GB2312_CHARSET},
                          Case{"skinned", "button", false, ANSI_CHARSET}, Case{"default", "none", false, ANSI_CHARSET}}) {
        Skin->SetResourceStrData(c.texts ? texts : nullptr);
        b->SetSkinDataName(c.name);
        b->SetSkinData(Skin);
        b->Repaint();
        EXPECT_EQ(drawn, c.expected) << c.look << (c.texts ? " with texts" : " without");
    }
}

TEST_F(ButtonMembersTest, ErasedIntoAnotherCanvasTheButtonPaintsItselfThere)
{
    ControlSkin files;
    ASSERT_TRUE(files.LoadInto(*Skin));
    auto *b = Add<TbsSkinButton>(10, 10);
    b->SetSkinData(Skin);
    TBitmap picture = Solid(b->Width(), b->Height(), clWhite);
    b->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&picture.Canvas()), 0);
    EXPECT_EQ(picture.Canvas().Pixels(1, 1), static_cast<TColor>(RGB(qRed(bands::Normal.Colour), qGreen(bands::Normal.Colour),
                                                                     qBlue(bands::Normal.Colour))));
}

// Every control that shows a list's images lets go of it when the list is freed, and paints on
// without it.
TEST_F(ButtonMembersTest, ControlsLetGoOfAFreedImageList)
{
    auto *button = Add<TbsSkinButton>(10, 10);
    auto *speed = Add<TbsSkinSpeedButton>(10, 40);
    auto *panel = Add<TbsSkinPanel>(100, 10);
    auto *pages = Add<TbsSkinPageControl>(100, 100);
    auto *sheet = new TbsSkinTabSheet(Form);
    sheet->SetPageControl(pages);
    sheet->ImageIndex = 0;
    pages->SetShowCloseButtons(true);
    const int plainWidth = pages->TabRect(0).Width();
    panel->SetCaptionMode(true);
    auto *list = new TImageList(16, 16);
    list->Add(Solid(16, 16, clRed));
    button->ImageList = list;
    button->SetImageIndex(0);
    speed->ImageList = list;
    speed->HintImageList = list;
    panel->CaptionImageList = list;
    panel->CaptionImageIndex = 0;
    pages->SetImages(list);
    EXPECT_EQ(pages->TabRect(0).Width(), plainWidth + 16);
    EXPECT_EQ(PixelOf(button, button->Width() / 2, button->Height() / 2), Rgb(clRed));

    delete list;
    EXPECT_EQ(button->ImageList.Get(), nullptr);
    EXPECT_EQ(speed->ImageList.Get(), nullptr);
    EXPECT_EQ(speed->HintImageList.Get(), nullptr);
    EXPECT_EQ(panel->CaptionImageList.Get(), nullptr);
    EXPECT_EQ(pages->Images(), nullptr);
    EXPECT_EQ(pages->TabRect(0).Width(), plainWidth) << "the room for its images goes with the list";
    for (TControl *c : std::initializer_list<TControl *>{button, speed, panel, pages}) c->Repaint();
    EXPECT_NE(PixelOf(button, button->Width() / 2, button->Height() / 2), Rgb(clRed));
}

}  // namespace
