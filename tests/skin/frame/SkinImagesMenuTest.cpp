// The images menu and the menu speed button through real input: the grid opened from the button,
// a cell chosen by the pointer or the keys, Esc, the button's pressed state while its menu is open,
// and the message hooks of the grid and of the frame nesting and coming off in order.
#include <QTest>

#include "platform/gfx/ImageList.h"
#include "platform/ui/menus/Menus.h"
#include "skin/controls/SkinGeometry.h"
#include "skin/data/SkinControlDescriptors.h"
#include "skin/data/SkinImages.h"
#include "skin/data/SkinObjectDescriptors.h"
#include "skin/frame/SkinImagesMenu.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinMenuItem.h"
#include "skin/frame/SkinMenuSpeedButton.h"
#include "tests/skin/frame/FrameFixture.h"

namespace {

struct SentinelHook {
    int *Calls;
    void operator()(TMsg &, bool &) const { ++*Calls; }
};

struct ImagesMenuTest : FrameTest {
    TImageList images{16, 16};
    TbsSkinImagesMenu *grid = nullptr;
    TbsSkinMenuSpeedButton *button = nullptr;
    std::vector<std::string> events;

    void SetUp() override
    {
        FrameTest::SetUp();
        TBitmap picture(16, 16);
        for (int i = 0; i < 6; ++i) images.Add(picture);
        grid = new TbsSkinImagesMenu(form);
        grid->Images = &images;
        grid->SetColumnsCount(3);
        for (int i = 0; i < 6; ++i) {
            TbsImagesMenuItem *item = grid->AddItem();
            item->SetImageIndex(i);
            item->OnClick = [this, i](TObject *) { events.push_back("click " + std::to_string(i)); };
        }
        grid->OnItemClick = [this](TObject *) { events.push_back("item"); };
        grid->OnChange = [this](TObject *) { events.push_back("change"); };
        grid->OnMenuClose = [this](TObject *) { events.push_back("close"); };
        button = new TbsSkinMenuSpeedButton(form);
        button->SetParent(form);
        button->SetBounds(10, 10, 60, 24);
        button->SetSkinImagesMenu(grid);
        button->OnHideTrackMenu = [this](TObject *) { events.push_back("hide"); };
        ShowActive();
    }

    void ClickCell(int index)
    {
        TbsSkinImagesMenuPopupWindow *window = grid->PopupWindow();
        const TRect r = grid->ImagesItems[index]->ItemRect;
        const QPoint at((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QCursor::setPos(window->Widget()->mapToGlobal(at));
        QTest::mouseMove(window->Widget()->windowHandle(), at);
        QTest::mouseClick(window->Widget()->windowHandle(), Qt::LeftButton, {}, at);
        realinput::Pump();
    }
};

TEST_F(ImagesMenuTest, ACellClickedInTheGridIsChosenAndTheButtonComesUp)
{
    realinput::Click(button);
    ASSERT_TRUE(grid->IsOpen());
    EXPECT_TRUE(button->Down());
    EXPECT_TRUE(button->MenuActive());
    EXPECT_EQ(grid->PopupWindow()->Top(), button->ClientToScreen(Point(0, 24)).Y);  // under the button
    // Three columns of 26-pixel cells between 5-pixel margins.
    EXPECT_EQ(grid->PopupWindow()->Width(), 5 + 3 * 26 + 5);
    ClickCell(4);
    EXPECT_EQ(grid->ItemIndex, 4);
    EXPECT_FALSE(grid->IsOpen());
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(events, (std::vector<std::string>{"hide", "close", "click 4", "item", "change"}));
}

TEST_F(ImagesMenuTest, KeysWalkTheGridAndEnterChoosesTheAlreadySelectedCellWithoutAChange)
{
    grid->ItemIndex = 3;
    realinput::Click(button);
    realinput::Key(Qt::Key_Right);  // no hot cell: the first
    EXPECT_EQ(grid->PopupWindow()->HotIndex(), 0);
    realinput::Key(Qt::Key_Down);  // the same column, next row
    EXPECT_EQ(grid->PopupWindow()->HotIndex(), 3);
    realinput::Key(Qt::Key_Left);  // wraps back along the cells
    EXPECT_EQ(grid->PopupWindow()->HotIndex(), 2);
    realinput::Key(Qt::Key_Right);
    realinput::Key(Qt::Key_Return);
    EXPECT_EQ(grid->ItemIndex, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"hide", "close", "click 3", "item"}));
}

TEST_F(ImagesMenuTest, EscClosesWithoutAChoice)
{
    realinput::Click(button);
    realinput::Key(Qt::Key_Right);
    realinput::Key(Qt::Key_Escape);
    EXPECT_FALSE(grid->IsOpen());
    EXPECT_EQ(grid->ItemIndex, -1);
    EXPECT_EQ(events, (std::vector<std::string>{"hide", "close"}));
}

TEST_F(ImagesMenuTest, AnEmptyImageListShowsNothingAndTheButtonComesUpAtOnce)
{
    int popups = 0;
    grid->OnMenuPopup = [&](TObject *) { ++popups; };
    TImageList none(16, 16);
    grid->Images = &none;
    realinput::Click(button);
    EXPECT_EQ(popups, 1);
    EXPECT_FALSE(grid->IsOpen());
    EXPECT_FALSE(button->Down());
}

TEST_F(ImagesMenuTest, AChoiceThatFreesTheMenuFromItsOwnHandlerIsSafe)
{
    grid->ImagesItems[1]->OnClick = [this](TObject *) {
        button->SetSkinImagesMenu(nullptr);
        delete std::exchange(grid, nullptr);
    };
    realinput::Click(button);
    realinput::Key(Qt::Key_Right);
    realinput::Key(Qt::Key_Right);
    realinput::Key(Qt::Key_Return);
    realinput::Pump();
    EXPECT_EQ(grid, nullptr);
}

TEST_F(ImagesMenuTest, TheHooksOfTheGridAndTheFrameNestAndComeOffInOrder)
{
    int sentinelCalls = 0;
    Application->OnMessage = SentinelHook{&sentinelCalls};
    auto *menu = new TbsSkinPopupMenu(form);
    auto *item = new TMenuItem(menu->Items());
    item->SetCaption("x");
    menu->Items()->Add(item);
    menu->Popup(400, 300);                // the frame hooks in
    grid->Popup(Rect(10, 10, 20, 20));    // and the grid above it
    realinput::Key(Qt::Key_Escape);       // to the grid only
    EXPECT_FALSE(grid->IsOpen());
    EXPECT_EQ(frame->SkinMenu().LevelCount(), 1);
    realinput::Key(Qt::Key_Escape);       // now to the menu
    EXPECT_EQ(frame->SkinMenu().LevelCount(), 0);
    ASSERT_NE(Application->OnMessage.target<SentinelHook>(), nullptr);
    Application->OnMessage = nullptr;
}

TEST_F(ImagesMenuTest, InTrackButtonModeOnlyTheStripOpensThePopupMenuAndAnyCloseReleasesTheButton)
{
    auto *menu = new TbsSkinPopupMenu(form);
    auto *item = new TMenuItem(menu->Items());
    item->SetCaption("x");
    menu->Items()->Add(item);
    button->SetSkinImagesMenu(nullptr);
    button->SetSkinPopupMenu(menu);
    button->SetTrackButtonMode(true);
    int clicks = 0;
    button->OnClick = [&](TObject *) { ++clicks; };
    realinput::Click(button, Point(10, 12));  // the face
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(frame->SkinMenu().Active());
    realinput::Click(button, Point(59, 12));  // the strip, its last column included
    EXPECT_TRUE(frame->SkinMenu().Active());
    EXPECT_TRUE(button->Down());
    realinput::Key(Qt::Key_Escape);
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(events, (std::vector<std::string>{"hide"}));
}

// The pixels of a strip built from a skin face against those grabbed from the grid at a point.
void ExpectSameColumn(const QImage &shot, int x, int top, const TBitmap &expected, int column, const char *what)
{
    for (int y = 0; y < expected.Height(); ++y)
        ASSERT_EQ(shot.pixelColor(x, top + y), expected.Image().pixelColor(column, y)) << what << " row " << y;
}

// A themed grid: the window is the skin's pop-up picture sized to the grid, the cells sit inside its
// items area, a header row is the label strip, and the hot cell wears the menu item's hot face.
TEST_F(ImagesMenuTest, AThemedGridDrawsTheSkinsWindowHeaderStripAndHotCell)
{
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express")));
    grid->SetSkinData(&skin);
    auto header = std::make_unique<TbsImagesMenuItem>();
    header->Header = true;
    header->SetCaption("Symbols");
    grid->ImagesItems.insert(grid->ImagesItems.begin(), std::move(header));
    const TBitmap &window = *skin.GetActivePicture(skin.PopupWindow.WindowPictureIndex);
    const TRect items = skin.PopupWindow.ClientRect;
    auto *label = dynamic_cast<TbsDataSkinLabelControl *>(skin.CtrlList.Items(skin.GetControlIndex("label")));
    ASSERT_NE(label, nullptr);
    const TbsDataSkinMenuItem *face = UsableMenuItemDescriptor(&skin);
    ASSERT_NE(face, nullptr);

    realinput::Click(button);
    ASSERT_TRUE(grid->IsOpen());
    TbsSkinImagesMenuPopupWindow *popup = grid->PopupWindow();
    const TRect headerRect = grid->ImagesItems[0]->ItemRect;
    EXPECT_EQ(headerRect.Left, items.Left);
    EXPECT_EQ(headerRect.Top, items.Top);
    EXPECT_EQ(headerRect.Height(), label->SkinRect.Height());
    EXPECT_EQ(popup->Width(), items.Left + 3 * 26 + (window.Width() - items.Right));
    // The last row of cells, then the size grip's row.
    EXPECT_EQ(popup->Height(), grid->ImagesItems.back()->ItemRect.Top + 27 + 12 + (window.Height() - items.Bottom));

    const TRect cell = grid->ImagesItems[2]->ItemRect;
    const QPoint at(cell.Left + cell.Width() / 2, cell.Top + cell.Height() / 2);
    QCursor::setPos(popup->Widget()->mapToGlobal(at));
    QTest::mouseMove(popup->Widget()->windowHandle(), at);
    realinput::Pump();
    ASSERT_EQ(popup->HotIndex(), 2);
    const QImage shot = popup->Widget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), window.Image().pixelColor(0, 0)) << "the window picture's corner";
    TBitmap strip, hot;
    CreateHSkinImage(label->ClientRect.Left, label->SkinRect.Width() - label->ClientRect.Right, strip,
                     label->StretchEffect, headerRect.Height(), headerRect.Width(), label->SkinRect,
                     *skin.GetActivePicture(label->PictureIndex));
    ExpectSameColumn(shot, headerRect.Left, headerRect.Top, strip, 0, "header strip");
    CreateHSkinImage(face->ItemLeftOffset, face->ItemRightOffset, hot, face->StretchEffect, cell.Height(), cell.Width(),
                     face->ActiveSkinRect, *skin.GetActivePicture(face->ActivePictureIndex));
    ExpectSameColumn(shot, cell.Left, cell.Top, hot, 0, "hot cell");
    realinput::Key(Qt::Key_Escape);
}

}  // namespace

namespace {

bool Shows(const QImage &shot, QColor color)
{
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == color) return true;
    return false;
}

// The button shows the chosen cell's image, and with UseImagesMenuCaption its caption, once the
// choice is made in the grid; the button's own image and caption before.
TEST_F(ImagesMenuTest, TheButtonShowsTheChosenCellsImageAndCaption)
{
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow};
    TImageList coloured(16, 16);
    for (const QColor &colour : colours) {
        TBitmap picture(16, 16);
        picture.Canvas().Brush.Color = RGB(colour.red(), colour.green(), colour.blue());
        picture.Canvas().FillRect(Rect(0, 0, 16, 16));
        coloured.Add(picture);
    }
    grid->Images = &coloured;
    grid->ImagesItems[4]->SetCaption("Four");
    button->ImageList = &coloured;
    button->SetCaption("B");
    button->UseImagesMenuImage = true;
    button->UseImagesMenuCaption = true;
    button->Repaint();
    realinput::Pump();
    QImage shot = button->Widget()->grab().toImage();
    EXPECT_TRUE(Shows(shot, Qt::red)) << "no choice yet: the button's own image";

    realinput::Click(button);
    ClickCell(4);
    ASSERT_EQ(grid->ItemIndex, 4);
    realinput::Pump();
    shot = button->Widget()->grab().toImage();
    EXPECT_TRUE(Shows(shot, Qt::magenta));
    EXPECT_FALSE(Shows(shot, Qt::red));

    // The same button showing its own caption "Four" and image 4 looks the same.
    button->UseImagesMenuImage = false;
    button->SetImageIndex(4);
    button->SetCaption("Four");
    button->Repaint();
    realinput::Pump();
    EXPECT_EQ(button->Widget()->grab().toImage(), shot);
    button->SetCaption("B");
    button->Repaint();
    realinput::Pump();
    EXPECT_NE(button->Widget()->grab().toImage(), shot) << "the caption is part of the look";
}

}  // namespace

namespace {

QImage Part(const QImage &shot, const TRect &r) { return shot.copy(r.Left, r.Top, r.Width(), r.Height()); }

// A skinned button in TrackButtonMode whose menu is open: the face part hot, the 15-pixel strip
// pressed, each drawn on its own from the descriptor at the part's size.
TEST_F(ImagesMenuTest, ASplitFaceDrawsTheFacePartHotAndTheStripPressedWhileTheMenuIsOpen)
{
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express")));
    for (const std::string name : {"resizebutton", "toolbutton"}) {
        button->UseSkinSize = false;
        button->SetSkinDataName(name);
        button->SetSkinData(&skin);
        button->SetTrackButtonMode(true);
        button->SetBounds(10, 10, 60, 24);
        const auto *d = dynamic_cast<TbsDataSkinButtonControl *>(skin.CtrlList.Items(skin.GetControlIndex(name)));
        ASSERT_NE(d, nullptr) << name;
        const TBitmap &picture = *skin.GetActivePicture(d->PictureIndex);
        realinput::Click(button, Point(55, 12));
        ASSERT_TRUE(grid->IsOpen()) << name;
        ASSERT_TRUE(button->MenuActive());
        const QImage shot = button->Widget()->grab().toImage();
        const TRect face = Rect(0, 0, 45, 24);
        TBitmap hot(45, 24), pressed(15, 24);
        TColor unused = 0;
        if (name == "resizebutton") {
            ASSERT_TRUE(DrawButtonDescriptor(skin, name, true, false, 45, 24, hot, unused));
            ASSERT_TRUE(DrawButtonDescriptor(skin, name, true, true, 15, 24, pressed, unused));
        } else {
            const TRect active = IsRectEmpty(d->ActiveSkinRect) ? d->SkinRect : d->ActiveSkinRect;
            CreateSkinImageByClient(hot, picture, active, true, d->ClientRect);
            CreateSkinImageByClient(pressed, picture, IsRectEmpty(d->DownSkinRect) ? active : d->DownSkinRect, true,
                                    d->ClientRect);
        }
        EXPECT_EQ(Part(shot, face), hot.Image().convertToFormat(shot.format())) << name;
        EXPECT_EQ(Part(shot, Rect(45, 0, 46, 24)), pressed.Image().convertToFormat(shot.format()).copy(0, 0, 1, 24))
            << name << ": the strip's edge, beside the marker";
        realinput::Key(Qt::Key_Escape);
        ASSERT_FALSE(button->MenuActive());
    }
}

}  // namespace

namespace {

// Without a skin a header row is as tall as an image cell, with a 1-pixel gap below it.
TEST_F(ImagesMenuTest, ABuiltInHeaderRowIsAsTallAsACell)
{
    auto header = std::make_unique<TbsImagesMenuItem>();
    header->Header = true;
    grid->ImagesItems.insert(grid->ImagesItems.begin(), std::move(header));
    realinput::Click(button);
    ASSERT_TRUE(grid->IsOpen());
    EXPECT_EQ(grid->ImagesItems[0]->ItemRect, Rect(5, 5, 5 + 3 * 26, 5 + 26));
    EXPECT_EQ(grid->ImagesItems[1]->ItemRect.Top, 5 + 26 + 1);
    realinput::Key(Qt::Key_Escape);
}

// New style takes the resizable tool descriptor, and its strip may lie at the bottom: only a press
// there opens the menu, a press above it is a plain click.
TEST_F(ImagesMenuTest, NewStyleWithTheStripAtTheBottomOpensOnlyFromThatStrip)
{
    int clicks = 0;
    button->OnClick = [&clicks](TObject *) { ++clicks; };
    button->SetTrackButtonMode(true);
    button->SetNewStyle(true);
    button->SetTrackPosition(bstpBottom);
    EXPECT_EQ(button->SkinDataName(), "resizetoolbutton");
    button->SetBounds(10, 10, 40, 40);
    realinput::Click(button, Point(38, 10));
    EXPECT_FALSE(grid->IsOpen()) << "the right edge is no strip in this position";
    EXPECT_EQ(clicks, 1);
    realinput::Click(button, Point(10, 30));
    EXPECT_TRUE(grid->IsOpen());
    EXPECT_TRUE(button->Down());
    realinput::Key(Qt::Key_Escape);
    EXPECT_FALSE(button->Down());
}

}  // namespace

namespace {

// The images menu's size grip under the user's hands: where it stands, its look cold and hot in the
// built-in look and from the skin's "resizebutton", and a drag on it giving the grid whole columns,
// as many as there are cells and as the work area holds, without choosing a cell or closing.
struct ImagesMenuGripTest : ImagesMenuTest {
    TbsSkinImagesMenuPopupWindow *Popup() const { return grid->PopupWindow(); }
    QImage Shot() const { return Popup()->Widget()->grab().toImage(); }
    static TPoint Centre(const TRect &r) { return Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }
    static QColor QtColour(TColor c)
    {
        c = ColorToRGB(c);
        return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
    }
    void MoveTo(TPoint at)
    {
        QCursor::setPos(Popup()->Widget()->mapToGlobal(QPoint(at.X, at.Y)));
        QTest::mouseMove(Popup()->Widget()->windowHandle(), QPoint(at.X, at.Y));
        realinput::Pump();
    }
    // The grip dragged by dx pixels and let go.
    void DragGrip(int dx)
    {
        const TPoint from = Centre(Popup()->GripRect());
        realinput::Drag(Popup(), from, Popup(), Point(from.X + dx, from.Y));
    }
};

TEST_F(ImagesMenuGripTest, TheGripStandsUnderTheCellsAtTheRightAndLightsUpUnderThePointer)
{
    realinput::Click(button);
    ASSERT_TRUE(grid->IsOpen());
    // Two rows of three 26-pixel cells from a 5-pixel margin, then the grip's own row.
    const TRect grip = Popup()->GripRect();
    EXPECT_EQ(grip, Rect(5 + 3 * 26 - 12, 5 + 2 * 27, 5 + 3 * 26, 5 + 2 * 27 + 12));
    EXPECT_EQ(Popup()->Height(), grip.Bottom + 4);
    QImage shot = Shot();
    EXPECT_EQ(shot.pixelColor(grip.Left, grip.Top), QtColour(clWindow)) << "cold: no face";
    EXPECT_EQ(shot.pixelColor(grip.Right - 3, grip.Bottom - 3), QtColour(clBtnShadow)) << "the grip's lines";

    MoveTo(Centre(grip));
    shot = Shot();
    EXPECT_EQ(shot.pixelColor(grip.Left, grip.Top), QtColour(clNavy)) << "hot: the menu's highlight";
    EXPECT_EQ(shot.pixelColor(grip.Right - 3, grip.Bottom - 3), QtColour(clBtnShadow));
    EXPECT_EQ(Popup()->Cursor(), crSizeNWSE);
    EXPECT_EQ(Popup()->HotIndex(), -1);
    MoveTo(Centre(grid->ImagesItems[0]->ItemRect));
    EXPECT_EQ(Popup()->Cursor(), crDefault);
    EXPECT_EQ(Shot().pixelColor(grip.Left, grip.Top), QtColour(clWindow));
    realinput::Key(Qt::Key_Escape);
}

TEST_F(ImagesMenuGripTest, DraggingTheGripGivesWholeColumnsUpToTheCellsAndKeepsTheGridOpen)
{
    realinput::Click(button);
    DragGrip(-26);  // one cell narrower
    ASSERT_TRUE(grid->IsOpen());
    EXPECT_EQ(grid->ColumnsCount(), 2);
    EXPECT_EQ(Popup()->Width(), 5 + 2 * 26 + 5);
    EXPECT_EQ(grid->ImagesItems[2]->ItemRect.Left, 5) << "the third cell goes to the next row";
    EXPECT_EQ(Popup()->Height(), Popup()->GripRect().Bottom + 4);
    EXPECT_EQ(Popup()->GripRect().Top, 5 + 3 * 27);

    DragGrip(-12);  // less than half a cell: no change
    EXPECT_EQ(grid->ColumnsCount(), 2);
    DragGrip(-200);
    EXPECT_EQ(grid->ColumnsCount(), 1);
    DragGrip(400);
    EXPECT_EQ(grid->ColumnsCount(), 6) << "no more columns than cells";
    EXPECT_TRUE(grid->IsOpen());
    EXPECT_EQ(grid->ItemIndex, -1);
    EXPECT_TRUE(events.empty()) << "a drag chooses nothing";

    realinput::Key(Qt::Key_Escape);
    realinput::Click(button);
    EXPECT_EQ(Popup()->Width(), 5 + 6 * 26 + 5) << "the menu keeps its size for the next time";
    realinput::Key(Qt::Key_Escape);
}

TEST_F(ImagesMenuGripTest, TheGripDoesNotWidenTheGridPastTheWorkArea)
{
    // A work area ending where a grid of four columns under the button still fits, five not.
    const int left = button->ClientToScreen(Point(0, 0)).X;
    SetScreenLayout(Rect(0, 0, 1280, 800), Rect(0, 0, left + 5 + 4 * 26 + 5 + 10, 760));
    realinput::Click(button);
    ASSERT_TRUE(grid->IsOpen());
    ASSERT_EQ(Popup()->Left(), left);
    DragGrip(200);
    EXPECT_EQ(grid->ColumnsCount(), 4);
    realinput::Key(Qt::Key_Escape);
}

TEST_F(ImagesMenuGripTest, AThemedGripWearsTheResizeButtonsFaceInItsState)
{
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express")));
    grid->SetSkinData(&skin);
    realinput::Click(button);
    const TRect grip = Popup()->GripRect();
    for (const bool hot : {false, true}) {
        if (hot) MoveTo(Centre(grip));
        TBitmap face;
        TColor unused = 0;
        ASSERT_TRUE(DrawButtonDescriptor(skin, "resizebutton", hot, false, grip.Width(), grip.Height(), face, unused));
        const QImage shot = Shot();
        // The top-left half, clear of the grip's lines.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                ASSERT_EQ(shot.pixelColor(grip.Left + x, grip.Top + y), face.Image().pixelColor(x, y))
                    << (hot ? "hot" : "cold") << " at " << x << "," << y;
    }
    realinput::Key(Qt::Key_Escape);
}

}  // namespace
