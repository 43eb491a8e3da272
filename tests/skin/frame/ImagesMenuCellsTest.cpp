// The images menu's cells and window around a grid opened by a real click on its button: each
// cell's hint shown through the skinned hint component and gone with the grid, the fade-in, a
// cell's picture or caption changed while the grid is open, a cell copied from another, and the
// image list, skin and hint let go when they are freed.
#include <QTest>

#include "platform/gfx/ImageList.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/frame/SkinHint.h"
#include "skin/frame/SkinHintWindow.h"
#include "skin/frame/SkinImagesMenu.h"
#include "skin/frame/SkinMenuSpeedButton.h"
#include "tests/skin/frame/FrameFixture.h"

namespace {

// Solid fill colours for the three pictures, in image order, so a pixel read from the screen can
// be matched to the picture index shown there.
const QColor kColours[3] = {QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200)};

// A grid of three columns holding three cells, which therefore fill one row, with pictures 0 to 2
// and hints "Cell 0" to "Cell 2". It is opened by a menu speed button on the shown, active form.
struct ImagesMenuCellsTest : FrameTest {
    TImageList images{16, 16};
    TbsSkinImagesMenu *grid = nullptr;
    TbsSkinMenuSpeedButton *button = nullptr;

    void SetUp() override
    {
        FrameTest::SetUp();
        for (const QColor &c : kColours) {
            // Each picture is filled whole, so any pixel inside a drawn picture reads back as
            // exactly its colour.
            TBitmap picture(16, 16);
            picture.Canvas().Brush.Color = RGB(c.red(), c.green(), c.blue());
            picture.Canvas().FillRect(Rect(0, 0, 16, 16));
            images.Add(picture);
        }
        // The images go in before the cells, which refer to them by index.
        grid = new TbsSkinImagesMenu(form);
        grid->Images = &images;
        grid->SetColumnsCount(3);
        for (int i = 0; i < 3; ++i) {
            TbsImagesMenuItem *item = grid->AddItem();
            item->SetImageIndex(i);
            item->Hint = "Cell " + std::to_string(i);
        }
        button = new TbsSkinMenuSpeedButton(form);
        button->SetParent(form);
        button->SetBounds(10, 10, 60, 24);
        button->SetSkinImagesMenu(grid);
        // The form is shown last, once the button is on it and linked to the grid.
        ShowActive();
    }
    void TearDown() override
    {
        // Puts back the application-wide state the tests set: the main form and the two hint
        // pauses, as fixed values 500 and 2500.
        Application->SetMainForm(nullptr);
        Application->HintPause = 500;
        Application->HintHidePause = 2500;
        FrameTest::TearDown();
    }

    TbsSkinImagesMenuPopupWindow *Popup() const { return grid->PopupWindow(); }
    // The centre of a cell in the grid window's own coordinates. For example, an ItemRect of (5,
    // 5, 31, 31) gives (18, 18).
    TPoint CellCentre(int index) const
    {
        const TRect r = grid->ImagesItems[index]->ItemRect;
        return Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    void MoveInGrid(TPoint p)
    {
        // Both the system cursor and a Qt mouse move are sent, so the cursor position and the
        // grid's hover tracking agree; the pump then lets timers and events run.
        const QPoint at(p.X, p.Y);
        QCursor::setPos(Popup()->Widget()->mapToGlobal(at));
        QTest::mouseMove(Popup()->Widget()->windowHandle(), at);
        realinput::Pump();
    }
    // What the screen shows at a point of the grid, not a fresh painting of it.
    QColor OnScreen(TPoint p) const
    {
        // Pending paints are handled first, so the grabbed pixel is what reached the screen.
        QApplication::processEvents();
        QWidget *w = Popup()->Widget();
        return w->screen()->grabWindow(w->winId(), p.X, p.Y, 1, 1).toImage().pixelColor(0, 0);
    }
    int Alpha() const
    {
        // If the query fails, the expectation records it and 255 is returned.
        std::uint8_t alpha = 255;
        EXPECT_TRUE(GetLayeredWindowAttributes(Popup()->Handle(), nullptr, &alpha, nullptr));
        return alpha;
    }
};

TEST_F(ImagesMenuCellsTest, ACellsHintShowsThroughTheSkinnedHintAndGoesWithTheCellAndTheGrid)
{
    Application->SetMainForm(form);  // the hint component in charge is one of the main form's
    auto *hint = new TbsSkinHint(form);
    grid->SetSkinHint(hint);
    // A 1 ms pause shows a hint almost at once, and the long hide pause keeps it up through the
    // checks.
    Application->HintPause = 1;
    Application->HintHidePause = 100000;
    TbsSkinHintWindow *window = hint->OwnHintWindow();
    realinput::Click(button);
    ASSERT_TRUE(grid->IsOpen());

    MoveInGrid(CellCentre(1));
    ASSERT_TRUE(realinput::PumpUntil([&] { return window->IsShowing(); }));
    EXPECT_EQ(window->Caption(), "Cell 1");
    MoveInGrid(CellCentre(2));
    ASSERT_TRUE(realinput::PumpUntil([&] { return window->Caption() == "Cell 2"; }));
    MoveInGrid(Point(1, 1));  // the margin: no cell, no hint
    EXPECT_FALSE(window->IsShowing());

    MoveInGrid(CellCentre(0));
    ASSERT_TRUE(realinput::PumpUntil([&] { return window->IsShowing(); }));
    // Esc closes the grid and the hint with it; the pump after the check proves no queued timer
    // brings the hint back.
    realinput::Key(Qt::Key_Escape);
    EXPECT_FALSE(grid->IsOpen());
    EXPECT_FALSE(window->IsShowing());
    realinput::Pump();
    EXPECT_FALSE(window->IsShowing()) << "no pending hint comes after the grid is gone";

    // With ShowHints off, a hovered cell shows nothing even after waiting.
    grid->ShowHints = false;
    realinput::Click(button);
    MoveInGrid(CellCentre(1));
    QTest::qWait(30);  // well past the 1 ms hint pause
    EXPECT_FALSE(window->IsShowing());
    realinput::Key(Qt::Key_Escape);
}

TEST_F(ImagesMenuCellsTest, TheGridFadesInByTensUpToItsOpacityOrOpensAtItAtOnce)
{
    // Without animation, the window opens straight at AlphaBlendValue.
    grid->AlphaBlend = true;
    grid->AlphaBlendValue = 35;
    realinput::Click(button);
    EXPECT_EQ(Alpha(), 35);
    realinput::Key(Qt::Key_Escape);

    grid->AlphaBlendAnimation = true;
    realinput::Click(button);
    EXPECT_EQ(Alpha(), 0) << "the fade starts from nothing";
    std::vector<int> steps;
    for (int i = 0; i < 5; ++i) {
        // Each step adds 10 and stops at the target: 0, 10, 20, 30, then 40 is clamped to 35, and
        // it stays at 35.
        Popup()->FadeStep();
        steps.push_back(Alpha());
    }
    EXPECT_EQ(steps, (std::vector<int>{10, 20, 30, 35, 35}));
    realinput::Key(Qt::Key_Escape);

    realinput::Click(button);
    // No manual steps here; only the pumped timer can reach 35.
    EXPECT_TRUE(realinput::PumpUntil([&] { return Alpha() == 35; })) << "the fade's timer runs it";
    realinput::Key(Qt::Key_Escape);
}

TEST_F(ImagesMenuCellsTest, ACellsNewPictureOrCaptionShowsInTheOpenGridAtOnce)
{
    // Added after the fixture's three cells, this is index 3, a whole-row button on its own row.
    TbsImagesMenuItem *wide = grid->AddItem();
    wide->Button = true;
    realinput::Click(button);
    const TPoint first = CellCentre(0);
    ASSERT_EQ(OnScreen(first), kColours[0]);
    // The open grid repaints at once: the first cell's centre turns from the colour of picture 0
    // to that of picture 2.
    grid->ImagesItems[0]->SetImageIndex(2);
    EXPECT_EQ(OnScreen(first), kColours[2]);

    const TRect row = wide->ItemRect;
    const auto captionShows = [&] {
        // The scan starts 26 pixels, one cell's width, in from the row's left, past the row's
        // picture place, and takes any black pixel as caption text.
        for (int x = row.Left + 26; x < row.Right; ++x)
            for (int y = row.Top; y < row.Bottom; ++y)
                if (OnScreen(Point(x, y)) == QColor(Qt::black)) return true;
        return false;
    };
    ASSERT_FALSE(captionShows());
    wide->SetCaption("More");
    EXPECT_TRUE(captionShows());
    realinput::Key(Qt::Key_Escape);
}

TEST_F(ImagesMenuCellsTest, AssignCopiesACellsPublishedValuesAndShowsThemInTheOpenGrid)
{
    // A free-standing item, in no grid; Assign copies from it into an open grid's cell.
    TbsImagesMenuItem source;
    source.SetImageIndex(1);
    source.SetCaption("Tick");
    source.Hint = "A tick";
    source.Button = true;
    source.Header = false;
    int clicks = 0;
    source.OnClick = [&](TObject *) { ++clicks; };
    realinput::Click(button);
    TbsImagesMenuItem &target = *grid->ImagesItems[2];
    target.Assign(source);
    EXPECT_EQ(target.ImageIndex(), 1);
    EXPECT_EQ(target.Caption(), "Tick");
    EXPECT_EQ(target.Hint, "A tick");
    EXPECT_TRUE(target.Button);
    EXPECT_FALSE(target.Header);
    // The handler was copied, so calling the target's handler counts on the source's counter.
    target.OnClick(nullptr);
    EXPECT_EQ(clicks, 1);
    // The cell became a whole-row button with its picture at its left.
    EXPECT_EQ(target.ItemRect.Width(), 3 * 26);
    // The 5-pixel margin plus half of the 16-pixel picture puts the probe at the picture's centre,
    // which should show picture 1.
    EXPECT_EQ(OnScreen(Point(target.ItemRect.Left + 5 + 8, (target.ItemRect.Top + target.ItemRect.Bottom) / 2)),
              kColours[1]);
    realinput::Key(Qt::Key_Escape);
}

TEST_F(ImagesMenuCellsTest, AFreedSkinOrHintIsLetGo)
{
    auto *skin = new TbsSkinData(nullptr);
    ASSERT_TRUE(skin->LoadFromFile(ThemeIni("Express")));
    auto *hint = new TbsSkinHint(nullptr);
    grid->SetSkinData(skin);
    grid->SetSkinHint(hint);
    realinput::Click(button);
    // Both are freed while the grid is open; the grid must drop its pointers to them.
    delete skin;
    delete hint;
    EXPECT_EQ(grid->SkinData(), nullptr);
    EXPECT_EQ(grid->SkinHint(), nullptr);
    // Pixel (0, 0) is the grid's frame, which in the built-in look takes the RGB value of
    // clBtnShadow.
    const TColor frameColour = ColorToRGB(clBtnShadow);
    EXPECT_EQ(OnScreen(Point(0, 0)), QColor(GetRValue(frameColour), GetGValue(frameColour), GetBValue(frameColour)))
        << "the open grid takes the built-in look";
    // Hovering and Esc still work on the open grid after the skin and hint are gone.
    MoveInGrid(CellCentre(1));
    realinput::Key(Qt::Key_Escape);
    EXPECT_FALSE(grid->IsOpen());
}

// The grid cannot go on without its pictures: it closes, without a choice, and the button comes up.
TEST_F(ImagesMenuCellsTest, AnImageListFreedWhileTheGridIsOpenClosesIt)
{
    // A separate list the test owns, so it can be freed while the grid is open.
    auto *list = new TImageList(images);
    grid->Images = list;
    std::vector<std::string> events;
    grid->OnMenuClose = [&](TObject *) { events.push_back("close"); };
    grid->OnItemClick = [&](TObject *) { events.push_back("item"); };
    realinput::Click(button);
    // A cell is made hot first, so the events show that freeing the list closes the grid without
    // clicking that cell.
    MoveInGrid(CellCentre(1));
    delete list;
    EXPECT_EQ(grid->Images.Get(), nullptr);
    EXPECT_FALSE(grid->IsOpen());
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(events, (std::vector<std::string>{"close"}));
    realinput::Pump();
    // With Images now null, a click on the button opens nothing.
    realinput::Click(button);
    EXPECT_FALSE(grid->IsOpen()) << "no pictures, no grid";
}

}  // namespace
