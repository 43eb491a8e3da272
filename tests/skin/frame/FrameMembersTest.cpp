// Members of the frame that reach other components: the status bar's size grip follows maximise and
// restore, a hovered caption button shows its hint through the skinned hint, the menu row limit and
// row height are handed to the frame's menus, a freed status bar, hint, menus' skin or system menu
// is forgotten, the form's icon takes the system-menu button's place, the form's own menu bar gives
// way to the frame, a see-through window is opaque while hidden, and a skin change lets the skinned
// controls on that skin forget their descriptors first.
#include <QImage>
#include <QTest>

#include "platform/ui/menus/Menus.h"
#include "skin/controls/SkinPanel.h"
#include "skin/data/SkinData.h"
#include "skin/frame/SkinHint.h"
#include "skin/frame/SkinHintWindow.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinPopupWindow.h"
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

// The rows of the system menu take the frame's row height; a height below 1 is ignored (0 drew
// rows no one could see).
TEST_F(FrameTest, TheMenuRowHeightReachesTheFramesMenusAndHeightsBelowOneAreIgnored)
{
    ShowActive();
    for (const auto &[set, rows] : {std::pair{26, 26}, {0, 26}, {-4, 26}, {18, 18}}) {
        SCOPED_TRACE(set);
        frame->SetDefMenuItemHeight(set);
        EXPECT_EQ(frame->DefMenuItemHeight(), rows);
        QTest::mouseClick(Window(), Qt::RightButton, {}, QPoint(150, 10));  // on the caption
        realinput::Pump();
        ASSERT_EQ(frame->SkinMenu().LevelCount(), 1);
        EXPECT_EQ(frame->SkinMenu().Level(0)->Row(0)->ObjectRect.Height(), rows);
        realinput::Key(Qt::Key_Escape);
    }
}

// The menus' skin and the system menu may belong to another window: freed there, they are
// forgotten here, also after the frame's own skin has changed, and the caption's right click
// shows the frame's own system menu in the built-in look.
TEST_F(FrameTest, AFreedMenusSkinOrSystemMenuOfAnotherWindowIsForgotten)
{
    auto *other = new TForm(Application);
    auto *skin = new TbsSkinData(other);
    ASSERT_TRUE(skin->LoadFromFile(ThemeIni("Express"))) << skin->LastLoadError();
    frame->SetSkinData(skin);
    frame->MenusSkinData = skin;
    frame->SetSkinData(nullptr);  // the menus keep drawing from it
    auto *own = new TPopupMenu(other);
    auto *item = new TMenuItem(own->Items());
    item->SetCaption("&Own");
    own->Items()->Add(item);
    frame->SystemMenu = own;
    ShowActive();

    delete skin;
    EXPECT_EQ(frame->MenusSkinData.get(), nullptr);
    delete own;
    EXPECT_EQ(frame->SystemMenu.get(), nullptr);
    QTest::mouseClick(Window(), Qt::RightButton, {}, QPoint(150, 10));
    realinput::Pump();
    ASSERT_EQ(frame->SkinMenu().LevelCount(), 1);
    EXPECT_EQ(frame->SkinMenu().Level(0)->Row(0)->MenuItem->Name(), "BSF_MINITEM");
    EXPECT_FALSE(frame->SkinMenu().Level(0)->SkinLook());
    realinput::Key(Qt::Key_Escape);
}

// The form's own menu bar would stand in the client area under the frame's: a skinned form drops
// it when shown; a form whose skin turns skinning off keeps it.
TEST_F(FrameTest, TheFormsOwnMenuBarGivesWayToTheSkinnedFrame)
{
    for (const bool skinned : {true, false}) {
        SCOPED_TRACE(skinned ? "skinned" : "not skinned");
        TbsSkinData skin(nullptr);
        NewSizeableForm(skin, "Express");
        skin.SetSkinnableForm(skinned);
        const int clientHeight = form->ClientHeight();
        auto *menu = new TMainMenu(form);
        auto *item = new TMenuItem(menu->Items());
        item->SetCaption("&File");
        menu->Items()->Add(item);
        form->SetMenu(menu);
        ShowActive();
        EXPECT_EQ(form->Menu(), skinned ? nullptr : menu);
        if (skinned) {
            EXPECT_EQ(form->ClientHeight(), clientHeight) << "no bar takes room from the client area";
        }
        delete form;
        form = nullptr;
    }
}

// A see-through window is opaque while hidden and see-through again when it shows; switched off, it
// is opaque at once.
TEST_F(FrameTest, ASeeThroughWindowIsOpaqueWhileHidden)
{
    frame->SetAlphaBlendValue(150);
    frame->SetAlphaBlend(true);
    const auto layered = [&] { return (GetWindowLong(form->Handle(), GWL_EXSTYLE) & long(WS_EX_LAYERED)) != 0; };
    ShowActive();
    EXPECT_EQ(form->Alpha(), 150);
    EXPECT_TRUE(layered());
    form->Hide();
    EXPECT_EQ(form->Alpha(), 255);
    EXPECT_FALSE(layered());
    form->Show();
    EXPECT_EQ(form->Alpha(), 150);
    EXPECT_TRUE(layered());
    frame->SetAlphaBlend(false);
    EXPECT_EQ(form->Alpha(), 255);
    EXPECT_FALSE(layered());
}

// Before the skin changes, the skinned controls on it (at any depth) forget their descriptors, which
// go with the old skin; a control on another skin keeps its own. The change gives them new ones.
TEST_F(FrameTest, ASkinChangeLetsTheControlsOnThatSkinForgetTheirDescriptorsFirst)
{
    TbsSkinData skin(nullptr), other(nullptr);
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express")));
    ASSERT_TRUE(other.LoadFromFile(ThemeIni("Mac")));
    auto *outer = new TbsSkinPanel(form);
    outer->SetParent(form);
    auto *inner = new TbsSkinPanel(form);
    inner->SetParent(outer);
    auto *foreign = new TbsSkinPanel(form);
    foreign->SetParent(form);
    frame->SetSkinData(&skin);
    outer->SetSkinData(&skin);
    inner->SetSkinData(&skin);
    foreign->SetSkinData(&other);
    ShowActive();
    const auto indices = [&] { return std::vector<int>{outer->SkinIndex(), inner->SkinIndex(), foreign->SkinIndex()}; };
    for (const int index : indices()) ASSERT_GE(index, 0);
    const int foreignIndex = foreign->SkinIndex();
    std::vector<int> before;
    frame->OnBeforeChangeSkinData = [&](TObject *) { before = indices(); };
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("VistaLight")));
    EXPECT_EQ(before, (std::vector<int>{-1, -1, foreignIndex}));
    EXPECT_GE(outer->SkinIndex(), 0);
    EXPECT_GE(inner->SkinIndex(), 0);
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

// The logo stands in the middle of the client area as the user sizes the window by its corner.
TEST_F(FrameTest, TheLogoStaysInTheMiddleOfTheClientAreaAsTheWindowIsSized)
{
    frame->LogoBitMap = TBitmap(20, 20);
    frame->LogoBitMap.Canvas().Brush.Color = clRed;
    frame->LogoBitMap.Canvas().FillRect(Rect(0, 0, 20, 20));
    form->SetBorderStyle(bsSizeable);
    ShowActive();
    const auto middle = [&] {
        const TRect client = form->ClientRectInWindow();
        return Point(client.Left + client.Width() / 2, client.Top + client.Height() / 2);
    };
    const TPoint before = middle();
    ASSERT_EQ(PixelAt(before), clRed);
    Drag(Point(299, 199), Point(399, 279));  // the bottom-right corner
    ASSERT_EQ(form->BoundsRect(), Bounds(100, 100, 400, 280));
    EXPECT_EQ(PixelAt(middle()), clRed);
    EXPECT_EQ(PixelAt(before), ColorToRGB(clBtnFace)) << "no logo left where it stood";
}

}  // namespace
