// Members of the frame that reach other components: the status bar's size grip follows maximise and
// restore, a hovered caption button shows its hint through the skinned hint, the menu row limit is
// handed to the frame's menus, a freed status bar or hint is forgotten, and the form's icon takes
// the system-menu button's place.
#include <QImage>
#include <QTest>

#include "skin/controls/SkinPanel.h"
#include "skin/data/SkinData.h"
#include "skin/frame/SkinHint.h"
#include "skin/frame/SkinHintWindow.h"
#include "skin/frame/SkinMenu.h"
#include "tests/skin/frame/FrameFixture.h"

namespace {

TEST_F(FrameTest, MaximiseSwitchesTheStatusBarGripOffAndRestoreOnAgain)
{
    form->SetBorderStyle(bsSizeable);
    auto *bar = new TbsSkinStatusBar(form);
    bar->SetParent(form);
    bar->SetSizeGrip(true);
    frame->SetStatusBar(bar);
    ShowActive();
    ASSERT_FALSE(IsRectEmpty(bar->GripRect()));
    Click(CentreOf("maxbutton"));
    ASSERT_EQ(frame->WindowState(), kStateMaximized);
    EXPECT_TRUE(IsRectEmpty(bar->GripRect())) << "a maximised form is not sized from its grip";
    Click(CentreOf("maxbutton"));
    ASSERT_EQ(frame->WindowState(), kStateNormal);
    EXPECT_FALSE(IsRectEmpty(bar->GripRect())) << "restored, the grip is back";

    delete bar;
    EXPECT_EQ(frame->StatusBar(), nullptr) << "a freed status bar is forgotten";
    Click(CentreOf("maxbutton"));
    EXPECT_EQ(frame->WindowState(), kStateMaximized);
}

TEST_F(FrameTest, AHoveredCaptionButtonShowsItsHintThroughTheSkinnedHint)
{
    TbsSkinData skin(form);
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express"))) << skin.LastLoadError();
    form->SetBorderStyle(bsSizeable);
    frame->SetSkinData(&skin);
    TForm *previousMain = Application->MainForm();
    Application->SetMainForm(form);  // the hint window serves the main form's skinned hint
    auto *hint = new TbsSkinHint(form);
    hint->SetActive(true);
    frame->SetSkinHint(hint);
    ShowActive();
    const int pause = Application->HintPause;
    Application->HintPause = 1;

    MoveTo(CentreOf("closebutton"));
    TbsSkinHintWindow *window = hint->OwnHintWindow();
    QTest::qWait(50);
    realinput::Pump();
    EXPECT_FALSE(window->IsShowing()) << "hints are off until ShowObjectHint";
    const TbsActiveSkinObject *close = frame->ObjectByName("closebutton");
    MoveTo(Point(60, 100));
    ASSERT_TRUE(realinput::PumpUntil([&] { return !close->Active; }));

    frame->ShowObjectHint = true;
    MoveTo(CentreOf("closebutton"));
    EXPECT_TRUE(realinput::PumpUntil([&] { return window->IsShowing(); }));
    EXPECT_EQ(window->Caption(), "Close");
    MoveTo(CentreOf("minbutton"));
    EXPECT_TRUE(realinput::PumpUntil([&] { return window->IsShowing() && window->Caption() == "Minimize"; }))
        << window->Caption();
    MoveTo(Point(60, 100));  // into the client: no button is hot
    EXPECT_TRUE(realinput::PumpUntil([&] { return !window->IsShowing(); }));

    Application->HintPause = pause;
    delete hint;
    EXPECT_EQ(frame->SkinHint(), nullptr) << "a freed hint is forgotten";
    MoveTo(CentreOf("closebutton"));
    MoveTo(Point(60, 100));
    Application->SetMainForm(previousMain);
}

TEST_F(FrameTest, TheMenuRowLimitReachesTheFramesMenusAndNegativesAreIgnored)
{
    frame->SetMaxMenuItemsInWindow(7);
    EXPECT_EQ(frame->SkinMenu().MaxMenuItemsInWindow, 7);
    frame->SetMaxMenuItemsInWindow(-1);
    EXPECT_EQ(frame->MaxMenuItemsInWindow(), 7);
    frame->SetMaxMenuItemsInWindow(0);
    EXPECT_EQ(frame->SkinMenu().MaxMenuItemsInWindow, 0);
}

}  // namespace

namespace {

// With ShowIcon the system-menu button shrinks to the small-icon size and shows the form's icon, in
// the built-in look and in themes; without it the button keeps its own face.
TEST_F(FrameTest, ShowIconDrawsTheFormsSmallIconInTheSystemMenuButton)
{
    const TColor iconColor = RGB(0x12, 0xC4, 0x56);
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(ToQColor(iconColor));
    form->SetIcon(icon);
    TbsSkinData skin(form);
    ShowActive();
    for (const std::string theme : {"", "Express", "Mac"}) {
        SCOPED_TRACE(theme.empty() ? "built-in look" : theme);
        if (!theme.empty()) {
            ASSERT_TRUE(skin.LoadFromFile(ThemeIni(theme))) << skin.LastLoadError();
        }
        frame->SetSkinData(theme.empty() ? nullptr : &skin);
        frame->SetShowIcon(false);
        realinput::Pump();
        (void)Shot();  // lays the buttons out
        TbsActiveSkinObject *button = frame->ObjectByName("sysmenubutton");
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->Visible);
        const TPoint centre = CentreOf("sysmenubutton");
        EXPECT_NE(PixelAt(centre), iconColor);

        frame->SetShowIcon(true);
        realinput::Pump();
        const QImage shot = Shot();
        const TRect r = button->ObjectRect;
        EXPECT_EQ(r.Width(), 16);
        EXPECT_EQ(r.Height(), 16);
        for (const TPoint p : {Point(r.Left, r.Top), CentreOf("sysmenubutton"), Point(r.Right - 1, r.Bottom - 1)})
            EXPECT_EQ(FromQColor(shot.pixelColor(p.X, p.Y)), iconColor) << p.X << "," << p.Y;
    }
}

}  // namespace
