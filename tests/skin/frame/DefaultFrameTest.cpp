// The frame without a skin: the built-in geometry, hit test, size limits and look, and the caption
// buttons, caption and borders driven by the mouse.
#include "FrameFixture.h"

#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/kernel/Timer.h"
#include "skin/data/SkinMessages.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"

namespace {

TEST_F(FrameTest, DefaultFrameCarvesAThreePixelBorderAndANineteenPixelCaption)
{
    EXPECT_TRUE(form->Frameless());
    EXPECT_EQ(form->ClientRectInWindow(), Rect(3, 22, 297, 197));
    EXPECT_EQ(frame->GetMinWidth(), 120);
    EXPECT_EQ(frame->GetMinHeight(), 25);
    // The frame's limits hold for the form's own bounds.
    form->SetBounds(100, 100, 50, 10);
    EXPECT_EQ(form->Width(), 120);
    EXPECT_EQ(form->Height(), 25);
}

TEST_F(FrameTest, DefaultHitTestAnswersBandsCornersCaptionButtonsAndClient)
{
    form->SetBorderStyle(bsSizeable);
    ShowActive();
    const auto hit = [&](int x, int y) {
        return form->Perform(WM_NCHITTEST, 0, MAKELPARAM(form->Left() + x, form->Top() + y));
    };
    struct Case {
        int x, y;
        LRESULT code;
    } cases[] = {
        {0, 100, HTLEFT},   {2, 100, HTLEFT},     {297, 100, HTRIGHT},   {299, 100, HTRIGHT},
        {150, 0, HTTOP},    {150, 199, HTBOTTOM}, {0, 0, HTTOPLEFT},     {299, 0, HTTOPRIGHT},
        {0, 199, HTBOTTOMLEFT}, {299, 199, HTBOTTOMRIGHT}, {100, 10, HTCAPTION}, {150, 100, HTCLIENT},
        {290, 10, HTOBJECT},  // the close button: not the caption, so a press never moves the window
    };
    for (const Case &c : cases) EXPECT_EQ(hit(c.x, c.y), c.code) << c.x << "," << c.y;
    // A window that cannot be sized has no sizing bands.
    form->SetBorderStyle(bsSingle);
    EXPECT_EQ(hit(0, 100), HTOBJECT);
    EXPECT_EQ(hit(100, 2), HTOBJECT);
}

TEST_F(FrameTest, ToolWindowsHaveASmallerCaptionAndButtons)
{
    form->SetBorderStyle(bsToolWindow);
    EXPECT_EQ(frame->GetDefCaptionHeight(), 15);
    EXPECT_EQ(frame->GetDefButtonSize(), 13);
    form->FrameChanged();
    EXPECT_EQ(form->ClientRectInWindow().Top, 18);
}

TEST_F(FrameTest, SizeLimitsFollowTheWorkAreaAndTheRolledUpHeight)
{
    SetScreenLayout(Rect(0, 0, 1280, 800), Rect(0, 0, 1280, 760));
    EXPECT_EQ(frame->GetMaxWidth(), 1280);
    frame->MaxWidth = 800;
    EXPECT_EQ(frame->GetMaxWidth(), 800);
    frame->MinHeight = 150;
    EXPECT_EQ(frame->GetMinHeight(), 150);
    frame->SetRollUpState(true);
    EXPECT_EQ(frame->GetMinHeight(), 25);  // rolled up: the non-client height alone
    EXPECT_EQ(form->Height(), 25);
}

TEST_F(FrameTest, DefaultFrameDrawsThreeRingsAndAGroovedCaption)
{
    ShowActive();
    const QImage shot = Shot();
    const auto at = [&](int x, int y) { return FromQColor(shot.pixelColor(x, y)); };
    EXPECT_EQ(at(0, 100), ColorToRGB(cl3DLight));
    EXPECT_EQ(at(1, 100), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(at(2, 100), ColorToRGB(clBtnFace));
    EXPECT_EQ(at(299, 100), ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(at(298, 100), ColorToRGB(clBtnShadow));
    // Grooves left of the centred caption text: highlight and shadow lines in turn.
    const int x = 30;
    EXPECT_EQ(at(x, 3 + 2), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(at(x, 3 + 3), ColorToRGB(clBtnShadow));
}

TEST_F(FrameTest, CaptionButtonsShowHotAndPressedAndActOnlyWhenReleasedOverThem)
{
    form->SetBorderStyle(bsSizeable);
    ShowActive();
    const TPoint close = CentreOf("closebutton");
    const TbsActiveSkinObject *button = frame->ObjectByName("closebutton");
    EXPECT_EQ(PixelAt(Point(close.X - 7, close.Y)), ColorToRGB(clBtnFace));
    MoveTo(close);
    EXPECT_TRUE(button->Active);
    EXPECT_EQ(PixelAt(Point(button->ObjectRect.Left, button->ObjectRect.Top)), 0x800000);   // hot frame
    EXPECT_EQ(PixelAt(Point(button->ObjectRect.Left + 2, button->ObjectRect.Top + 2)), 0xD2BDB6);
    Press(close);
    realinput::Pump();
    EXPECT_EQ(PixelAt(Point(button->ObjectRect.Left + 2, button->ObjectRect.Top + 2)), 0xB59385);  // pressed
    // Released over the caption: nothing happens, and the button comes up.
    const TPoint caption = Point(60, 10);
    QTest::mouseMove(Window(), QPoint(caption.X, caption.Y));
    Release(caption);
    realinput::Pump();
    EXPECT_TRUE(form->Visible());
    EXPECT_FALSE(button->Active);
    // Released over it: the form closes.
    Click(close);
    EXPECT_FALSE(form->Visible());
}

TEST_F(FrameTest, MaximiseKeepsTheNormalBoundsAndRestoreGivesThemBack)
{
    form->SetBorderStyle(bsSizeable);
    ShowActive();
    Click(CentreOf("maxbutton"));
    EXPECT_EQ(frame->WindowState(), kStateMaximized);
    EXPECT_EQ(form->BoundsRect(), Rect(0, 0, 1280, 760));
    EXPECT_EQ(frame->NormalBounds(), Bounds(100, 100, 300, 200));
    EXPECT_EQ(form->WindowState(), wsNormal);  // emulated: the form's own state stays normal
    // Maximised, the caption does not move the window.
    Drag(Point(400, 10), Point(500, 100));
    EXPECT_EQ(form->BoundsRect(), Rect(0, 0, 1280, 760));
    Click(CentreOf("maxbutton"));
    EXPECT_EQ(frame->WindowState(), kStateNormal);
    EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 300, 200));
    EXPECT_TRUE(IsRectEmpty(frame->NormalBounds()));
}

TEST_F(FrameTest, MaximisingWithNoTaskBarLeavesAPixelOnEverySide)
{
    SetScreenLayout(Rect(0, 0, 1280, 800), Rect(0, 0, 1280, 800));
    frame->SetWindowState(kStateMaximized);
    EXPECT_EQ(form->BoundsRect(), Rect(1, 1, 1279, 799));
}

TEST_F(FrameTest, CaptionDoubleClickMaximisesRestoresOrRollsUp)
{
    form->SetBorderStyle(bsSizeable);
    ShowActive();
    DoubleClick(Point(60, 10));
    EXPECT_EQ(frame->WindowState(), kStateMaximized);
    DoubleClick(Point(60, 10));
    EXPECT_EQ(frame->WindowState(), kStateNormal);
    EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 300, 200));
    // Without a maximise button the double click rolls the window up, and back down.
    frame->SetBorderIcons(biSystemMenu | biMinimize | biRollUp);
    DoubleClick(Point(60, 10));
    EXPECT_TRUE(frame->RollUpState());
    EXPECT_EQ(form->Height(), 25);
    DoubleClick(Point(60, 10));
    EXPECT_FALSE(frame->RollUpState());
    EXPECT_EQ(form->Height(), 200);
}

TEST_F(FrameTest, RollingUpTwiceKeepsTheRealHeight)
{
    ShowActive();
    frame->SetRollUpState(true);
    frame->SetRollUpState(true);
    EXPECT_EQ(frame->RestoredBounds(), Bounds(100, 100, 300, 200));  // what a restart should bring back
    frame->SetRollUpState(false);
    EXPECT_EQ(form->Height(), 200);
    // The roll-up button does the same.
    Click(CentreOf("rollupbutton"));
    EXPECT_EQ(form->Height(), 25);
    Click(CentreOf("rollupbutton"));
    EXPECT_EQ(form->Height(), 200);
}

TEST_F(FrameTest, MinimisingASecondaryWindowParksItAtTheWorkAreasBottomLeft)
{
    ShowActive();
    int minimized = 0;
    frame->OnMinimize = [&](TObject *) { ++minimized; };
    Click(CentreOf("minbutton"));
    EXPECT_EQ(frame->WindowState(), kStateMinimized);
    EXPECT_EQ(form->BoundsRect(), Bounds(0, 760 - 25, 120, 25));
    EXPECT_EQ(minimized, 1);
    frame->SetWindowState(kStateNormal);
    EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 300, 200));
}

TEST_F(FrameTest, MinimisingTheMainWindowMinimisesTheProgramAndKeepsItsState)
{
    Application->SetMainForm(form);
    ShowActive();
    int minimized = 0;
    frame->OnMinimize = [&](TObject *) { ++minimized; };
    Click(CentreOf("minbutton"));
    EXPECT_EQ(minimized, 1);
    EXPECT_EQ(frame->WindowState(), kStateNormal);
    EXPECT_TRUE(Application->Minimized());
    Application->Restore();
    Application->SetMainForm(nullptr);
}

TEST_F(FrameTest, CaptionDragMovesTheWindowAndSnapsItToTheWorkArea)
{
    ShowActive();
    frame->Magnetic = true;
    Drag(Point(60, 10), Point(60 - 97, 10 + 50));  // the window's left edge to x = 3
    EXPECT_EQ(form->BoundsRect(), Bounds(0, 150, 300, 200));
    frame->Magnetic = false;
    Drag(Point(60, 10), Point(60 + 3, 10));
    EXPECT_EQ(form->BoundsRect(), Bounds(3, 150, 300, 200));
}

TEST_F(FrameTest, DraggingABorderOrCornerSizesTheWindowWithinItsLimits)
{
    form->SetBorderStyle(bsSizeable);
    ShowActive();
    Drag(Point(299, 100), Point(349, 100));  // right edge
    EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 350, 200));
    Drag(Point(349, 199), Point(299, 249));  // bottom-right corner
    EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 300, 250));
    Drag(Point(0, 100), Point(250, 100));  // the left edge past the minimum width
    EXPECT_EQ(form->Width(), 120);
    EXPECT_EQ(form->Left(), 100 + 300 - 120);
    Drag(Point(60, 0), Point(60, -30));  // top edge
    EXPECT_EQ(form->BoundsRect(), Bounds(280, 70, 120, 280));
}

TEST_F(FrameTest, SystemMenuOfANormalWindowListsItsCommands)
{
    frame->SetBorderIcons(biSystemMenu | biMinimize | biMaximize | biRollUp);
    TMenuItem *items = frame->GetSystemMenuItems();
    std::vector<std::string> names;
    for (int i = 0; i < items->Count(); ++i) names.push_back(items->Items(i)->Caption());
    EXPECT_EQ(names, (std::vector<std::string>{"Mi&nimize", "Ma&ximize", "Ro&llUp", "-", "&Close"}));
    frame->GetSystemMenuItems();
    EXPECT_EQ(items->Count(), 5);  // built afresh, not added to
    // A right click on the caption shows it, skinned, at the pointer.
    ShowActive();
    QCursor::setPos(form->Left() + 60, form->Top() + 10);
    QTest::mouseClick(Window(), Qt::RightButton, {}, QPoint(60, 10));
    realinput::Pump();
    ASSERT_EQ(frame->SkinMenu().LevelCount(), 1);
    EXPECT_EQ(frame->SkinMenu().Level(0)->RowCount(), 5);
    EXPECT_EQ(frame->SkinMenu().Level(0)->Left(), form->Left() + 60);
}

TEST_F(FrameTest, ClearingTheSkinDataGivesTheDefaultLook)
{
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express")));
    frame->SetSkinData(&skin);
    EXPECT_TRUE(frame->SkinLoaded());
    frame->SetSkinData(nullptr);
    EXPECT_FALSE(frame->SkinLoaded());
    EXPECT_EQ(form->ClientRectInWindow(), Rect(3, 22, 297, 197));
    ShowActive();
    EXPECT_EQ(PixelAt(Point(0, 100)), ColorToRGB(cl3DLight));
}

TEST_F(FrameTest, AnswersTheSkinQueries)
{
    EXPECT_EQ(form->Perform(WM_CHECKSKINFORM), SKINFORM_ANSWER);
    EXPECT_EQ(form->Perform(WM_SKINFRAMEPAINT, 0, SKINFRAMEPAINT_CODE), SKINFRAMEPAINT_CODE);
    EXPECT_EQ(form->Perform(WM_SKINFRAMEPAINT, 0, 1), 0);  // any other code is the form's own
}

TEST_F(FrameTest, AHiddenWindowPollsNothing)
{
    ShowActive();
    MoveTo(CentreOf("closebutton"));
    EXPECT_TRUE(frame->HoverTimer()->Enabled());
    form->Hide();
    EXPECT_FALSE(frame->HoverTimer()->Enabled());
    EXPECT_EQ(frame->HotObjectIndex(), -1);
}

}  // namespace

namespace {

// The built-in look once lit a caption button only when another button's leaving repainted the
// frame: coming from the client area, the button turned hot unseen.
TEST_F(FrameTest, ACaptionButtonLightsUpWhenThePointerComesFromTheClientArea)
{
    form->SetBorderStyle(bsSizeable);
    auto *panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetAlign(alClient);
    ShowActive();
    const TbsActiveSkinObject *button = frame->ObjectByName("closebutton");
    // What the screen shows of the frame, not a fresh painting of it.
    const auto onScreen = [this](TPoint p) {
        QApplication::processEvents();
        QWidget *w = form->Widget();
        return FromQColor(w->screen()->grabWindow(w->winId(), p.X, p.Y, 1, 1).toImage().pixelColor(0, 0));
    };
    MoveTo(Point(150, 100));  // over the panel
    MoveTo(CentreOf("closebutton"));
    EXPECT_TRUE(button->Active);
    EXPECT_EQ(onScreen(Point(button->ObjectRect.Left, button->ObjectRect.Top)), 0x800000);  // the hot frame
    MoveTo(Point(150, 100));  // back over the panel: the poll sees it leave, and it goes out again
    frame->HoverTimer()->OnTimer(frame->HoverTimer());
    EXPECT_FALSE(button->Active);
    EXPECT_EQ(onScreen(Point(button->ObjectRect.Left, button->ObjectRect.Top)), ColorToRGB(clBtnFace));
}

}  // namespace
