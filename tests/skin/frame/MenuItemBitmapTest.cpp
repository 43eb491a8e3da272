// A menu item's own bitmap as its row's glyph, in a skinned pop-up menu opened by a real click on
// a menu button: shown before the item's image-list picture, transparent by its key colour, greyed
// for a disabled item and framed for a checked one, in the built-in look and in a theme's.
#include <QTest>

#include "platform/gfx/ImageList.h"
#include "platform/ui/menus/Menus.h"
#include "skin/data/SkinObjectDescriptors.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinMenuItem.h"
#include "skin/frame/SkinMenuSpeedButton.h"
#include "skin/frame/SkinPopupWindow.h"
#include "tests/skin/frame/ColourBox.h"
#include "tests/skin/frame/FrameFixture.h"

namespace {

const QColor kGlyph(255, 0, 0);
const QColor kKey(0, 255, 0);      // the bitmap's bottom-left pixel: left out
const QColor kListImage(0, 0, 255);

TBitmap GlyphBitmap()
{
    TBitmap b(16, 16);
    b.Canvas().Brush.Color = RGB(kGlyph.red(), kGlyph.green(), kGlyph.blue());
    b.Canvas().FillRect(Rect(0, 0, 16, 16));
    b.Canvas().SetPixels(0, 15, RGB(kKey.red(), kKey.green(), kKey.blue()));
    return b;
}

struct MenuItemBitmapTest : FrameTest {
    TbsSkinPopupMenu *menu = nullptr;
    TbsSkinMenuSpeedButton *button = nullptr;
    TImageList images{16, 16};
    TMenuItem *both = nullptr, *disabled = nullptr, *checked = nullptr;

    TMenuItem *Add(const std::string &caption)
    {
        auto *item = new TMenuItem(menu->Items());
        item->SetCaption(caption);
        menu->Items()->Add(item);
        return item;
    }

    void SetUp() override
    {
        FrameTest::SetUp();
        TBitmap blue(16, 16);
        blue.Canvas().Brush.Color = RGB(kListImage.red(), kListImage.green(), kListImage.blue());
        blue.Canvas().FillRect(Rect(0, 0, 16, 16));
        images.Add(blue);
        menu = new TbsSkinPopupMenu(form);
        menu->Images = &images;
        Add("First");  // takes the hot row a new level starts with
        both = Add("Both");
        both->Bitmap() = GlyphBitmap();
        both->ImageIndex = 0;
        disabled = Add("Disabled");
        disabled->Bitmap() = GlyphBitmap();
        disabled->SetEnabled(false);
        checked = Add("Checked");
        checked->Bitmap() = GlyphBitmap();
        checked->SetChecked(true);
        button = new TbsSkinMenuSpeedButton(form);
        button->SetParent(form);
        button->SetBounds(10, 10, 60, 24);
        button->SetSkinPopupMenu(menu);
        ShowActive();
    }
};

TEST_F(MenuItemBitmapTest, ARowShowsItsItemsBitmapGreyedWhenDisabledAndFramedWhenChecked)
{
    EXPECT_TRUE(TMenuItem(nullptr).Bitmap().Empty()) << "an item has no bitmap of its own until given one";
    TbsSkinData skin(nullptr);
    ASSERT_TRUE(skin.LoadFromFile(ThemeIni("Express")));
    const TbsDataSkinMenuItem *d = UsableMenuItemDescriptor(&skin);
    ASSERT_NE(d, nullptr);
    for (TbsSkinData *theme : {static_cast<TbsSkinData *>(nullptr), &skin}) {
        const char *look = theme ? "skin" : "built-in";
        menu->SetSkinData(theme);
        realinput::Click(button);
        ASSERT_EQ(frame->SkinMenu().LevelCount(), 1) << look;
        TbsSkinPopupWindow *level = frame->SkinMenu().Level(0);
        const QImage shot = level->Widget()->grab().toImage();
        const TRect row = level->Row(1)->ObjectRect;

        // The bitmap wins over the image list's picture; its key colour is left out.
        const TRect glyph = ColourBox(shot, row, kGlyph);
        ASSERT_EQ(glyph.Width(), 16) << look;
        ASSERT_EQ(glyph.Height(), 16) << look;
        EXPECT_TRUE(IsRectEmpty(ColourBox(shot, row, kListImage))) << look;
        EXPECT_NE(shot.pixelColor(glyph.Left, glyph.Bottom - 1), kKey) << look;

        // Rows are alike: the other bitmaps stand where the first does.
        const int dx = glyph.Left - row.Left, dy = glyph.Top - row.Top;
        const TRect off = level->Row(2)->ObjectRect;
        EXPECT_TRUE(IsRectEmpty(ColourBox(shot, off, kGlyph))) << look << ": disabled";
        const QRgb red = qRgb(kGlyph.red(), kGlyph.green(), kGlyph.blue());
        const int grey = 128 + qGray(red) / 2;
        EXPECT_EQ(shot.pixelColor(off.Left + dx + 8, off.Top + dy + 8), QColor(grey, grey, grey)) << look;

        const TRect on = level->Row(3)->ObjectRect;
        const TColor frameColour = ColorToRGB(!theme ? clWindowText : d->UseImageColor ? d->ImageColor : d->FontColor);
        const QColor expected(GetRValue(frameColour), GetGValue(frameColour), GetBValue(frameColour));
        EXPECT_EQ(shot.pixelColor(on.Left + dx + 8, on.Top + dy + 8), kGlyph) << look;
        EXPECT_EQ(shot.pixelColor(on.Left + dx - 1, on.Top + dy + 8), expected) << look << ": the check frame";
        EXPECT_EQ(shot.pixelColor(on.Left + dx + 8, on.Top + dy + 16), expected) << look << ": the check frame";
        realinput::Key(Qt::Key_Escape);
        ASSERT_EQ(frame->SkinMenu().LevelCount(), 0);
    }
}

}  // namespace
