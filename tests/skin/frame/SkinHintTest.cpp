// The skinned hint: it takes over the application's hint window and show-hint handler while active
// and gives both back when switched off or freed (in any order of several components); the title and
// image of the hovered skinned control; line breaks at the separator; flipping at the work area's
// edges; the skin's picture and font or the default look; fading; hints on demand.
#include <QImage>
#include <QBitmap>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/gfx/ImageList.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/controls/SkinButton.h"
#include "skin/data/SkinData.h"
#include "skin/frame/SkinHint.h"
#include "skin/frame/SkinHintWindow.h"
#include "tests/support/RealInput.h"

namespace {

// Builds the path of a theme's skin.ini under the program directory, as used here for the Corner
// theme.
std::string ThemeIni(const std::string &name) { return std::string(MB_PROGRAM_DIR) + "/Theme/" + name + "/skin.ini"; }

// Each test gets a main form holding a skinned button whose hint is "one@two" and a list with one
// red 16 x 16 image; the components the tests create are owned by Form and go with it in TearDown.
struct SkinHintTest : testing::Test {
    TForm *Form = new TForm(Application);
    TbsSkinButton *Button = new TbsSkinButton(Form);
    // Read when the fixture is built, before SetUp makes Form the main form, so TearDown can put
    // the earlier one back.
    TForm *PreviousMain = Application->MainForm();
    TImageList Images{16, 16};

    void SetUp() override
    {
        // A 1280 x 800 screen whose work area stops 40 pixels short of the bottom; the flipping
        // cases sit just inside these edges.
        SetScreenLayout(Rect(0, 0, 1280, 800), Rect(0, 0, 1280, 760));
        Application->SetMainForm(Form);
        Form->SetBounds(100, 100, 300, 200);
        Button->SetParent(Form);
        Button->SetBounds(20, 20, 80, 25);
        // The at sign is the separator the skinned hint turns into a line break.
        Button->SetHint("one@two");
        Button->SetShowHint(true);
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        Images.AddImage(red);
        Form->Show();
        realinput::Activate(Form);
    }
    void TearDown() override
    {
        // Cleared before the form goes, as the tests' handlers capture their own locals.
        Application->OnShowHint = nullptr;
        Application->HideHint();
        // Freeing the form also frees every TbsSkinHint it owns, which gives the hint window and
        // handler back.
        delete Form;
        Application->SetMainForm(PreviousMain);
        ResetScreenLayout();
        ResetCursorPos();
    }

    // The cursor comes to rest on the button: real moves, then the hint pause ends.
    TbsSkinHintWindow *HoverButton()
    {
        // The button sits at 20,20, so its point 10,10 is the form's 30,30; the override and the
        // real move agree, and ActivateHint stands in for the end of the hint pause. The result is
        // null while the application's hint window is not the skinned one.
        const TPoint at = Button->ClientToScreen(Point(10, 10));
        SetCursorPosOverride(at);
        QTest::mouseMove(Form->Widget()->windowHandle(), QPoint(30, 30));
        realinput::Pump();
        Application->ActivateHint(at);
        return dynamic_cast<TbsSkinHintWindow *>(Application->HintWindow());
    }
};

TEST_F(SkinHintTest, TakesOverTheHintsAndGivesThemBackInAnyOrder)
{
    std::vector<std::string> calls;
    // Set before any skinned hint exists, so the component finds it and chains it.
    Application->OnShowHint = [&](std::string &, bool &, THintInfo &) { calls.push_back("previous"); };
    auto *a = new TbsSkinHint(Form);
    a->OnShowHint = [&](std::string &, bool &, THintInfo &) { calls.push_back("a"); };
    TbsSkinHintWindow *window = HoverButton();
    ASSERT_NE(window, nullptr) << "the skinned hint window replaces the application's";
    EXPECT_TRUE(window->IsShowing());
    // The component's handler runs first, then the one it replaced.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "previous"})) << "the previous handler is chained";

    // A second component hooks over the first; the first goes before it, then the second.
    auto *b = new TbsSkinHint(Form);
    // b sets no handler of its own, so with a gone only the previous one is heard.
    delete a;
    calls.clear();
    HoverButton();
    EXPECT_EQ(calls, (std::vector<std::string>{"previous"}));
    delete b;
    calls.clear();
    // The shown hint is hidden first so the hover after b's removal shows it afresh.
    Application->HideHint();
    HoverButton();
    EXPECT_EQ(Application->HintWindow() ? dynamic_cast<TbsSkinHintWindow *>(Application->HintWindow()) : nullptr,
              nullptr) << "the plain hint window is back";
    EXPECT_EQ(calls, (std::vector<std::string>{"previous"}));
}

TEST_F(SkinHintTest, SwitchingOneOnSwitchesTheOtherOffAndOffGivesTheHintsBack)
{
    auto *a = new TbsSkinHint(Form);
    auto *b = new TbsSkinHint(Form);
    // At most one component is active: switching a on leaves b off, and ActiveSkinHint names a.
    a->SetActive(true);
    EXPECT_TRUE(a->Active());
    EXPECT_FALSE(b->Active());
    EXPECT_EQ(ActiveSkinHint(), a);
    a->SetActive(false);
    EXPECT_EQ(ActiveSkinHint(), nullptr);
    Application->HideHint();
    HoverButton();
    EXPECT_EQ(dynamic_cast<TbsSkinHintWindow *>(Application->HintWindow()), nullptr);
}

TEST_F(SkinHintTest, TitleAndImageOfTheHoveredControlInTheDefaultLook)
{
    auto *hint = new TbsSkinHint(Form);
    TbsSkinHintWindow *plain = HoverButton();
    ASSERT_NE(plain, nullptr);
    // The separator becomes a line feed followed by a carriage return.
    EXPECT_EQ(plain->Caption(), "one\n\rtwo") << "the at sign breaks the line";
    TBitmap probe(1, 1);
    probe.Canvas().Font = hint->DefaultFont();
    // Two lines of the default font plus 4 pixels; with a 15-pixel line that is 34.
    EXPECT_EQ(plain->Height(), 2 * probe.Canvas().TextHeight("gh") + 4) << "two lines";
    EXPECT_FALSE(plain->WithImage());
    const int plainWidth = plain->Width(), plainHeight = plain->Height();
    Application->HideHint();

    Button->HintTitle = "Title";
    Button->HintImageList = &Images;
    TbsSkinHintWindow *window = HoverButton();
    ASSERT_TRUE(window->WithImage());
    EXPECT_EQ(hint->HintTitle(), "Title");
    // The image widens the window by at least its 16 pixels plus 10 of spacing.
    EXPECT_GE(window->Width(), plainWidth + 16 + 10);
    EXPECT_GT(window->Height(), plainHeight);
    const QImage shot = window->Widget()->grab().toImage();
    bool red = false;
    for (int y = 0; y < shot.height(); ++y)
        if (shot.pixelColor(3, y) == QColor(Qt::red)) red = true;
    EXPECT_TRUE(red) << "the image is drawn at the area's left";
}

TEST_F(SkinHintTest, FlipsToTheOtherSideOfThePointAtTheWorkAreasEdges)
{
    new TbsSkinHint(Form);
    // A window of its own, placed by ActivateHint from an empty rectangle at the point.
    auto *window = new TbsSkinHintWindow(Form);
    struct Case { TPoint at; bool left; bool up; };
    // 1275 lies within a hint's width of the screen's right edge and 755 within its height of the
    // work area's bottom, so those cases flip; a flipped window ends 2 pixels short of the point,
    // e.g. 60 wide at x 1275 gives left 1213.
    for (const Case &c : {Case{{600, 300}, false, false}, Case{{1275, 300}, true, false},
                          Case{{600, 755}, false, true}, Case{{1275, 755}, true, true}}) {
        window->ActivateHint(Rect(c.at.X, c.at.Y, c.at.X, c.at.Y), "a hint");
        EXPECT_EQ(window->Left(), c.left ? c.at.X - window->Width() - 2 : c.at.X) << c.at.X << "," << c.at.Y;
        EXPECT_EQ(window->Top(), c.up ? c.at.Y - window->Height() - 2 : c.at.Y) << c.at.X << "," << c.at.Y;
    }
}

TEST_F(SkinHintTest, TheSkinsPictureSizesTheWindowAndMinusOneGivesTheDefaultLook)
{
    auto *sd = new TbsSkinData(Form);
    ASSERT_TRUE(sd->LoadFromFile(ThemeIni("Corner"))) << sd->LastLoadError();
    auto *hint = new TbsSkinHint(Form);
    hint->SetSkinData(sd);
    auto *window = new TbsSkinHintWindow(Form);
    window->ActivateHint(Rect(200, 200, 200, 200), "x");
    ASSERT_EQ(window->SkinInUse(), sd);
    // The client rectangle recomputed for the window's new size, not the picture's.
    const TRect cr = window->NewClRect();
    EXPECT_GE(cr.Left, 0);
    EXPECT_LE(cr.Right, window->Width());
    EXPECT_LE(cr.Bottom, window->Height());
    const int pictureWidth = sd->ActivePictures.Items(sd->HintWindow.WindowPictureIndex)->Width();
    // Its right edge moves by the window's growth over the picture: client right 90, picture 100
    // and window 140 give 130.
    EXPECT_EQ(cr.Right, sd->HintWindow.ClientRect.Right + window->Width() - pictureWidth)
        << "the client rectangle follows the new size";
    // The window is never narrower than the picture less the span between its two top corner
    // points.
    EXPECT_GE(window->Width(), pictureWidth - (sd->HintWindow.RightTopPoint.X - sd->HintWindow.LeftTopPoint.X))
        << "the right corner never crosses the left one";

    // Index -1 means no picture, and the hint falls back to the default look.
    sd->HintWindow.WindowPictureIndex = -1;
    window->ActivateHint(Rect(200, 200, 200, 200), "x");
    EXPECT_EQ(window->SkinInUse(), nullptr);
    // Freeing the skin data clears the hint's reference to it.
    delete sd;
    EXPECT_EQ(hint->SkinData(), nullptr) << "a freed skin is let go";
}

TEST_F(SkinHintTest, BlendingAtValueZeroIsTransparentAndTheFadeRisesToTheValue)
{
    auto *hint = new TbsSkinHint(Form);
    // Blending on with the value left at zero gives a layered window of alpha 0.
    hint->AlphaBlend = true;
    auto *window = new TbsSkinHintWindow(Form);
    window->ActivateHint(Rect(200, 200, 200, 200), "x");
    std::uint8_t alpha = 255;
    ASSERT_TRUE(GetLayeredWindowAttributes(window->Handle(), nullptr, &alpha, nullptr));
    EXPECT_EQ(alpha, 0);

    hint->AlphaBlendValue = 90;
    hint->AlphaBlendAnimation = true;
    window->ActivateHint(Rect(200, 200, 200, 200), "x");
    GetLayeredWindowAttributes(window->Handle(), nullptr, &alpha, nullptr);
    EXPECT_EQ(alpha, 0) << "the fade starts from nothing";
    // Each FadeStep raises the alpha by 20 and stops at the value: 20, 40, 60, 80, then 90 rather
    // than 100, and 90 again after.
    std::vector<int> steps;
    for (int i = 0; i < 6; ++i) {
        window->FadeStep();
        GetLayeredWindowAttributes(window->Handle(), nullptr, &alpha, nullptr);
        steps.push_back(alpha);
    }
    EXPECT_EQ(steps, (std::vector<int>{20, 40, 60, 80, 90, 90}));
}

TEST_F(SkinHintTest, AHintOnDemandShowsBelowTheCursorAndHidesAfterThePause)
{
    auto *hint = new TbsSkinHint(Form);
    const int pause = Application->HintPause, hide = Application->HintHidePause;
    // One-millisecond pauses let PumpUntil see the show and the hide at once; both are restored at
    // the end.
    Application->HintPause = 1;
    Application->HintHidePause = 1;
    SetCursorPosOverride(Point(400, 300));
    hint->ActivateHint2("Minimise");
    TbsSkinHintWindow *window = hint->OwnHintWindow();
    EXPECT_TRUE(realinput::PumpUntil([&] { return window->IsShowing(); }));
    EXPECT_EQ(window->Left(), 400);
    // With no cursor of the program's own, the hint clears the whole system cursor height.
    EXPECT_EQ(window->Top(), 300 + GetSystemMetrics(SM_CYCURSOR)) << "a desktop cursor: its whole height";
    EXPECT_EQ(window->Caption(), "Minimise");
    EXPECT_TRUE(realinput::PumpUntil([&] { return !window->IsShowing(); })) << "the hide pause ends it";

    // A pause this long keeps the hint pending, so HideHint2 cancels it before it shows.
    Application->HintPause = 100000;
    hint->ActivateHint2("again");
    hint->HideHint2();
    realinput::Pump();
    EXPECT_FALSE(window->IsShowing());
    Application->HintPause = pause;
    Application->HintHidePause = hide;
}

// A cursor the program shows for itself is read: the hint goes just below the last row of it that
// shows, counted from its hot spot.
TEST_F(SkinHintTest, AHintOnDemandClearsThePartOfTheCursorThatShows)
{
    auto *hint = new TbsSkinHint(Form);
    const int pause = Application->HintPause;
    Application->HintPause = 1;
    SetCursorPosOverride(Point(400, 300));
    // Rows shown are counted down from the hot spot: the mask shows rows 0 to 15, giving 16; the
    // picture rows 3 to 22, giving 23, or 16 from a hot spot at row 7; a hot spot at row 30, below
    // every shown row, gives 0.
    QBitmap twoColour(32, 32), mask(32, 32);
    twoColour.fill(Qt::color1);
    mask.fill(Qt::color0);
    QPainter(&mask).fillRect(0, 0, 10, 16, Qt::color1);  // shows rows 0 to 15
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter(&picture).fillRect(2, 3, 8, 20, Qt::black);  // shows rows 3 to 22
    struct Case { QCursor cursor; int below; };
    for (const Case &c : {Case{QCursor(twoColour, mask, 0, 0), 16}, Case{QCursor(picture, 0, 0), 23},
                          Case{QCursor(picture, 5, 7), 16}, Case{QCursor(picture, 5, 30), 0}}) {
        // The override cursor is the program's own cursor, restored after each case.
        QGuiApplication::setOverrideCursor(c.cursor);
        hint->ActivateHint2("Minimise");
        TbsSkinHintWindow *window = hint->OwnHintWindow();
        EXPECT_TRUE(realinput::PumpUntil([&] { return window->IsShowing(); }));
        EXPECT_EQ(window->Top(), 300 + c.below);
        hint->HideHint2();
        QGuiApplication::restoreOverrideCursor();
    }
    Application->HintPause = pause;
}

} // namespace
