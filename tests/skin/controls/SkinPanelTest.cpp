// The skinned panel and status bar: rolling up and down through the caption (each child keeping its
// own visibility), the caption check box enabling the children, the border-mode picture, and the
// status bar's grip with its hit test and client width.
#include <gtest/gtest.h>

#include "ControlInput.h"
#include "ControlSkin.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "skin/controls/SkinButton.h"
#include "skin/controls/SkinPageControl.h"
#include "skin/controls/SkinPanel.h"
#include "skin/controls/SkinSpeedButton.h"

using namespace input;

namespace {

// The panel is 200 by 160 with a caption bar, holding two buttons at tops 40 and 80.
struct PanelTest : testing::Test {
    TForm *Form = new TForm(Application);
    TbsSkinPanel *Panel = new TbsSkinPanel(Form);
    TbsSkinButton *A = new TbsSkinButton(Form);
    TbsSkinButton *B = new TbsSkinButton(Form);

    void SetUp() override
    {
        Form->SetBounds(40, 40, 400, 300);
        Panel->SetParent(Form);
        Panel->SetBounds(10, 10, 200, 160);
        Panel->SetCaptionMode(true);
        for (TbsSkinButton *b : {A, B}) b->SetParent(Panel);
        A->SetBounds(10, 40, 75, 25);
        B->SetBounds(10, 80, 75, 25);
        Form->Show();
        // Parks the pointer at the form's far corner, outside the panel, before any test clicks.
        Move(Form, {390, 290});
    }
    void TearDown() override { delete Form; }
};

TEST_F(PanelTest, RollingDownRestoresTheHeightAndEachChildsOwnVisibility)
{
    Panel->RollUpMode = true;
    B->Hide();
    // A click at y 8 lands on the caption bar; folding leaves 23 pixels while RealHeight keeps 160
    // for unfolding.
    Click(Panel, {100, 8});  // the caption bar
    EXPECT_TRUE(Panel->RollUpState());
    EXPECT_EQ(Panel->Height(), 23);
    EXPECT_EQ(Panel->RealHeight(), 160);
    EXPECT_FALSE(A->Visible());
    Click(Panel, {100, 8});
    EXPECT_FALSE(Panel->RollUpState());
    EXPECT_EQ(Panel->Height(), 160);
    EXPECT_TRUE(A->Visible());
    // Unfolding shows only the children that were visible before the fold, so the hidden B stays
    // hidden.
    EXPECT_FALSE(B->Visible()) << "a child hidden before the roll stays hidden";
    // At y 100 the click is below the caption and does not toggle the fold.
    Click(Panel, {100, 100});  // below the caption: nothing
    EXPECT_FALSE(Panel->RollUpState());
}

TEST_F(PanelTest, RollingUpSetsTheSizeLimitsAsideAndRollingDownGivesThemBack)
{
    Panel->RollUpMode = true;
    // The second value acts as the smallest height (SetHeight(50) ends at 120) and the fourth as
    // the largest.
    const TSizeConstraints limits{0, 120, 0, 200};
    Panel->SetConstraints(limits);
    for (int round = 1; round <= 2; ++round) {
        Click(Panel, {100, 8});
        // 23 lies below the 120 minimum, so the limits must be set aside while folded and restored
        // on unfolding; two rounds check they come back each time.
        EXPECT_EQ(Panel->Height(), 23) << "folded below the smallest height, round " << round;
        Click(Panel, {100, 8});
        EXPECT_EQ(Panel->Height(), 160) << round;
        EXPECT_EQ(Panel->Constraints(), limits) << "the limits are back, round " << round;
    }
    Panel->SetHeight(50);
    EXPECT_EQ(Panel->Height(), 120);
    Panel->SetConstraints({0, 0, 0, 100});
    // 160 is over the new maximum of 100, so the height drops to 100.
    EXPECT_EQ(Panel->Height(), 100) << "new limits bring the present size within them";

    // Without the roll-up button a folded panel unfolds rather than keep its children hidden.
    Click(Panel, {100, 8});
    // With RollUpMode off, SetRollUpState(false) unfolds to the last height, 100, and shows A
    // again.
    Panel->RollUpMode = false;
    Panel->SetRollUpState(false);
    EXPECT_EQ(Panel->Height(), 100);
    EXPECT_TRUE(A->Visible());
}

TEST_F(PanelTest, AutoSizeFitsTheChildrenAndLeavesAFoldedPanelAlone)
{
    // The default look's client lies 1 pixel inside the right and bottom edges.
    Panel->RollUpMode = true;
    Panel->SetAutoSize(true);
    // The width is A's right edge, 10 + 75, plus the 1-pixel client inset; the height comes from
    // B, 80 + 25 + 1.
    EXPECT_EQ(Panel->Width(), 10 + 75 + 1);
    EXPECT_EQ(Panel->Height(), 80 + 25 + 1);
    B->SetTop(120);
    // Moving B to top 120 gives 120 + 25 + 1 = 146.
    EXPECT_EQ(Panel->Height(), 120 + 25 + 1) << "a child's move resizes the panel";
    Click(Panel, {50, 8});
    EXPECT_EQ(Panel->Height(), 23);
    B->SetTop(150);
    // While folded, B's move to 150 leaves the 23-pixel height; unfolding then fits to 150 + 25 +
    // 1 = 176.
    EXPECT_EQ(Panel->Height(), 23) << "folded, the panel keeps its height";
    Click(Panel, {50, 8});
    EXPECT_EQ(Panel->Height(), 150 + 25 + 1) << "unfolded, it fits its children again";
}

TEST_F(PanelTest, CaptionCheckBoxEnablesTheChildren)
{
    Panel->CheckedMode = true;
    int checks = 0;
    Panel->OnChecked = [&](TObject *) { ++checks; };
    // The caption's check box sits at its left; the first click checks it and the children stay
    // enabled.
    Click(Panel, {8, 8});
    EXPECT_TRUE(Panel->Checked());
    EXPECT_TRUE(A->Enabled());
    Click(Panel, {8, 8});
    // Unchecking disables both children, and OnChecked fires once for each click, two in all.
    EXPECT_FALSE(Panel->Checked());
    EXPECT_FALSE(A->Enabled());
    EXPECT_FALSE(B->Enabled());
    EXPECT_EQ(checks, 2);
}

TEST_F(PanelTest, DefaultLookHasAFrameAndTheClientBelowTheCaption)
{
    // At x 0 lies the shadow-coloured frame; at 100,100 the client shows the button face.
    EXPECT_EQ(PixelOf(Panel, 0, 100), Rgb(clBtnShadow));
    EXPECT_EQ(PixelOf(Panel, 100, 100), Rgb(clBtnFace));
    TRect client = Panel->ClientRect();
    EXPECT_EQ(A->Parent(), Panel);
    Panel->SetCaptionMode(false);
    EXPECT_EQ(client, Rect(0, 0, 200, 160));
}

TEST_F(PanelTest, SkinnedPanelDrawsBorderStripsAndFillsTheClient)
{
    ControlSkin files("2=panel:panel\n",
                      "[panel]\npictureindex=0\nskinrect=" + bands::Frames.Text() +
                          "\nlefttoppoint=4,4\nrighttoppoint=56,4\nleftbottompoint=4,56\nrightbottompoint=56,56\n"
                          "clientrect=4,22,56,38\ncaptionrect=4,2,56,18\nfontheight=12\n",
                      1);
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(files.LoadInto(skin)) << skin.LastLoadError();
    Panel->SetSkinData(&skin);
    // The descriptor registered under index 2 gives the panel skin index 2.
    EXPECT_EQ(Panel->SkinIndex(), 0 + 2);
    EXPECT_EQ(PixelOf(Panel, 199, 1), bands::FrameColours[0]) << "top strip";
    EXPECT_EQ(PixelOf(Panel, 100, 100), bands::FrameColours[1]) << "client fill";
    EXPECT_EQ(PixelOf(Panel, 199, 159), bands::FrameColours[2]) << "bottom strip";
    Panel->RollUpMode = true;
    Panel->SetRollUpState(true);
    // Folded height 160 - (160 - 60 + 16) = 44, the picture's 60-pixel height minus its 16-pixel
    // client height (22 to 38), so the top and bottom strips stay.
    EXPECT_EQ(Panel->Height(), 160 - (160 - 60 + 16)) << "the folded panel keeps its border strips";
    Panel->SetRollUpState(false);
    EXPECT_EQ(Panel->Height(), 160);
}

TEST_F(PanelTest, StatusBarGripAnswersTheHitTestOnlyWhileActive)
{
    auto *bar = new TbsSkinStatusBar(Form);
    bar->SetParent(Form);
    // The default status bar is 21 high and sits at the form's client bottom: 300 minus 21 minus
    // the non-client height.
    EXPECT_EQ(bar->Height(), 21);
    EXPECT_EQ(bar->Top(), 300 - 21 - (Form->Height() - Form->ClientHeight()));
    bar->SetSizeGrip(true);
    const TRect grip = bar->GripRect();
    EXPECT_EQ(grip.Right, bar->Width());
    auto *inside = new TbsSkinPanel(Form);
    inside->SetParent(bar);
    inside->SetAlign(alClient);
    // The grip is a square as wide as the bar is high, so an alClient child is that much narrower
    // than the bar.
    EXPECT_EQ(inside->Width(), bar->Width() - bar->Height()) << "the grip's square is not client";
    auto hit = [&](TPoint p) {
        const TPoint s = bar->ClientToScreen(p);
        return bar->Perform(WM_NCHITTEST, 0, MAKELPARAM(s.X, s.Y));
    };
    // Three pixels inside the grip's bottom-right corner the hit test answers HTBOTTOMRIGHT; 5,5
    // is plain client.
    EXPECT_EQ(hit(Point(grip.Right - 3, grip.Bottom - 3)), HTBOTTOMRIGHT);
    EXPECT_EQ(hit(Point(5, 5)), HTCLIENT);
    // With the grip inactive, its corner answers HTCLIENT, GripRect is empty and the client child
    // regains the full width.
    bar->SetSizeGripActive(false);
    EXPECT_EQ(hit(Point(grip.Right - 3, grip.Bottom - 3)), HTCLIENT);
    EXPECT_EQ(bar->GripRect(), NullRect());
    EXPECT_EQ(inside->Width(), bar->Width());
}

// The status bar hands its skin to its windowed skinned children, not to windowless ones nor to
// skinned controls of other kinds.
TEST_F(PanelTest, TheStatusBarGivesItsSkinToItsWindowedSkinnedChildrenOnly)
{
    auto *bar = new TbsSkinStatusBar(Form);
    bar->SetParent(Form);
    auto *button = new TbsSkinButton(Form);
    auto *speed = new TbsSkinSpeedButton(Form);
    auto *pages = new TbsSkinPageControl(Form);
    for (TControl *c : std::initializer_list<TControl *>{button, speed, pages}) c->SetParent(bar);
    ControlSkin files;
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(files.LoadInto(skin));
    // Only the windowed skinned button receives the skin; the speed button and the page control
    // keep none.
    bar->SetSkinData(&skin);
    EXPECT_EQ(button->SkinData(), &skin);
    EXPECT_EQ(speed->SkinData(), nullptr);
    EXPECT_EQ(pages->SkinData(), nullptr);
    // Clearing the bar's skin clears the button's as well.
    bar->SetSkinData(nullptr);
    EXPECT_EQ(button->SkinData(), nullptr);
}

// A caption glyph of a normal and a disabled cell: at most two cells, and a new glyph or count
// shows at once.
TEST_F(PanelTest, TheCaptionGlyphHasOneOrTwoCellsAndShowsAtOnce)
{
    int paints = 0;
    const TWndMethod paint = Panel->WindowProc;
    // Wraps the window procedure to count WM_PAINT messages; the original is put back at the end.
    Panel->WindowProc = [&](TMessage &m) {
        if (m.Msg == WM_PAINT) ++paints;
        paint(m);
    };
    // Two 8 by 8 cells, red then blue, with one white pixel at 0,7.
    TBitmap strip(16, 8);  // red | blue, its bottom-left corner white (transparent)
    strip.Canvas().Brush.Color = clRed;
    strip.Canvas().FillRect(Rect(0, 0, 8, 8));
    strip.Canvas().Brush.Color = clBlue;
    strip.Canvas().FillRect(Rect(8, 0, 16, 8));
    strip.Canvas().SetPixels(0, 7, clWhite);
    Panel->SetCaption("");
    Panel->SetGlyph(strip);
    EXPECT_GE(paints, 1) << "painted by the setter";
    paints = 0;
    Panel->SetNumGlyphs(5);
    // A count of 5 is clamped to 2 and 0 is raised to 1, each setter repainting.
    EXPECT_EQ(Panel->NumGlyphs(), 2);
    EXPECT_GE(paints, 1);
    Panel->SetNumGlyphs(0);
    EXPECT_EQ(Panel->NumGlyphs(), 1);
    Panel->SetNumGlyphs(2);
    const QImage shot = Panel->Widget()->grab().toImage();
    int red = 0, blue = 0;
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < Panel->Width(); ++x) {
            // Alpha is forced to opaque before comparing with Rgb.
            red += (shot.pixel(x, y) | 0xFF000000u) == Rgb(clRed);
            blue += (shot.pixel(x, y) | 0xFF000000u) == Rgb(clBlue);
        }
    EXPECT_GT(red, 0) << "the normal cell";
    // With two cells the enabled panel draws only the first, red cell in the top 22 rows.
    EXPECT_EQ(blue, 0) << "not the disabled one";
    Panel->WindowProc = paint;
}

}  // namespace
