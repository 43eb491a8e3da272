// The menu speed button's flat look: a transparent button that is neither hot nor down shows no
// face, keeps its glyph off the 15-pixel track strip and shows the marker (here the arrow) in the
// strip, for the built-in look, a skinned face that is not split and a split one; the pointer
// coming over it by a real move brings its face. With its menu open in track-button mode an
// unsplit skinned face is active with only its track part pressed, and the pointer leaving and
// coming back only moves the hot flag.
#include <QTest>

#include "platform/gfx/ImageList.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/controls/Panel.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinMenuSpeedButton.h"
#include "tests/skin/controls/ControlSkin.h"
#include "tests/skin/frame/FrameFixture.h"

namespace {

const QColor kParent(30, 160, 110);
const QColor kGlyph(255, 0, 0);

QColor QtColour(TColor c)
{
    c = ColorToRGB(c);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The pointer moved to a point of the control, as the user moves it.
void MoveOver(TControl *control, TPoint at)
{
    QWidget *window = control->Widget()->window();
    const QPoint global = control->Widget()->mapToGlobal(QPoint(at.X, at.Y));
    QCursor::setPos(global);
    QTest::mouseMove(window->windowHandle(), window->mapFromGlobal(global));
    realinput::Pump();
}

TRect Find(const QImage &shot, QColor colour)
{
    TRect box = Rect(shot.width(), shot.height(), 0, 0);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == colour)
                box = Rect(std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1));
    return box;
}

struct FlatCase {
    const char *name;  // the descriptor; empty for the built-in look
    bool flat;         // Flat, or only Transparent
};

using MenuSpeedButtonFlatTest = FrameTest;

TEST_F(MenuSpeedButtonFlatTest, AFlatMenuSpeedButtonKeepsItsGlyphOffTheStripAndShowsTheArrowThere)
{
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express")));
    TImageList images(16, 16);
    TBitmap red(16, 16);
    red.Canvas().Brush.Color = RGB(kGlyph.red(), kGlyph.green(), kGlyph.blue());
    red.Canvas().FillRect(Rect(0, 0, 16, 16));
    images.Add(red);
    auto *menu = new TbsSkinPopupMenu(form);
    auto *item = new TMenuItem(menu->Items());
    item->SetCaption("x");
    menu->Items()->Add(item);
    auto *panel = new TPanel(form);  // a parent of its own colour, to tell it from any face
    panel->SetParent(form);
    panel->SetBevelOuter(bvNone);
    panel->SetBounds(0, 0, 200, 100);
    panel->SetColor(RGB(kParent.red(), kParent.green(), kParent.blue()));
    ShowActive();

    for (const FlatCase c : {FlatCase{"", true}, FlatCase{"button", true}, FlatCase{"resizebutton", false}}) {
        const std::string look = *c.name ? c.name : "built-in";
        auto *button = new TbsSkinMenuSpeedButton(form);
        button->SetParent(panel);
        if (*c.name) {
            button->UseSkinSize = false;
            button->SetSkinDataName(c.name);
            button->SetSkinData(&skin);
        }
        button->SetBounds(10, 10, 60, 24);
        button->ImageList = &images;
        button->SetSkinPopupMenu(menu);
        if (c.flat)
            button->SetFlat(true);
        else
            button->SetTransparent(true);
        MoveOver(form, Point(200, 150));
        button->Repaint();
        realinput::Pump();

        QImage shot = button->Widget()->grab().toImage();
        EXPECT_EQ(shot.pixelColor(1, 1), kParent) << look << ": no face";
        const TRect glyph = Find(shot, kGlyph);
        EXPECT_EQ(glyph.Width(), 16) << look;
        EXPECT_LE(glyph.Right, 60 - kTrackStripSize) << look << ": the glyph keeps off the strip";
        if (!*c.name) {
            EXPECT_EQ(glyph.Left, (60 - kTrackStripSize) / 2 - 8) << look << ": centred in the face part";
        }
        // The arrow's widest row, under the middle of the strip.
        for (int x = 50; x <= 54; ++x) EXPECT_EQ(shot.pixelColor(x, 12), QtColour(clBtnText)) << look << " x " << x;

        MoveOver(button, Point(20, 12));
        shot = button->Widget()->grab().toImage();
        EXPECT_NE(shot.pixelColor(1, 1), kParent) << look << ": hot, the face shows";
        if (!*c.name) {
            EXPECT_EQ(shot.pixelColor(0, 0), QtColour(clNavy)) << look;
        }
        MoveOver(form, Point(200, 150));
        EXPECT_EQ(button->Widget()->grab().toImage().pixelColor(1, 1), kParent) << look << ": cold again";
        delete button;
    }
}


TEST_F(MenuSpeedButtonFlatTest, AnOpenMenuPressesOnlyTheTrackPartOfAnUnsplitFace)
{
    // The tool bands of the control skin, the track part the face's right 15 pixels.
    ControlSkin files("2=trackbutton:menubutton\n",
                      "[trackbutton]\npictureindex=0\nskinrect=" + bands::Tool.Text() + "\nactiveskinrect=" +
                          bands::ToolActive.Text() + "\ndownskinrect=" + bands::ToolDown.Text() +
                          "\ntrackbuttonrect=35,0,50,22\nclientrect=3,3,32,19\n",
                      1);
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(files.LoadInto(skin)) << skin.LastLoadError();
    auto *menu = new TbsSkinPopupMenu(form);
    auto *item = new TMenuItem(menu->Items());
    item->SetCaption("x");
    menu->Items()->Add(item);
    auto *button = new TbsSkinMenuSpeedButton(form);
    button->SetParent(form);
    button->SetSkinDataName("trackbutton");
    button->SetSkinData(&skin);
    button->SetBounds(10, 10, 50, 22);
    button->SetTrackButtonMode(true);
    button->SetSkinPopupMenu(menu);
    ShowActive();
    const TPoint track = Point(42, 11), face = Point(5, 11);
    const auto colour = [&](TPoint at) { return button->Widget()->grab().toImage().pixel(at.X, at.Y) | 0xFF000000u; };

    realinput::Click(button, track);
    ASSERT_TRUE(button->MenuActive());
    EXPECT_EQ(colour(face), bands::ToolActive.Colour) << "the face part is active, not pressed";
    EXPECT_EQ(colour(track), bands::ToolDown.Colour) << "the track part is pressed";
    MoveOver(form, Point(250, 150));
    EXPECT_FALSE(button->MouseIn()) << "leaving with the menu open moves only the hot flag";
    EXPECT_TRUE(button->Down());
    button->Repaint();
    EXPECT_EQ(colour(face), bands::ToolActive.Colour) << "still active while the menu is open";
    MoveOver(button, face);
    EXPECT_TRUE(button->MouseIn());
    realinput::Key(Qt::Key_Escape);
    realinput::Pump();
    EXPECT_FALSE(button->MenuActive());
    EXPECT_FALSE(button->Down());
}

}  // namespace
