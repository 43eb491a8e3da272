#include <gtest/gtest.h>

#include "GfxTestSupport.h"
#include "platform/gfx/ImageList.h"

TEST(ImageList, CutsAStripIntoCellsAndDrawsWithTheMask)
{
    // Two 2 x 1 cells: red red | blue blue; the mask hides the second pixel of each cell.
    TBitmap strip = WhiteBitmap(4, 1);
    strip.Canvas().Brush.Color = clRed;
    strip.Canvas().FillRect(Rect(0, 0, 2, 1));
    strip.Canvas().Brush.Color = clBlue;
    strip.Canvas().FillRect(Rect(2, 0, 4, 1));
    TBitmap mask = WhiteBitmap(4, 1);
    mask.Canvas().SetPixels(0, 0, clBlack);
    mask.Canvas().SetPixels(2, 0, clBlack);

    TImageList list(2, 1);
    EXPECT_EQ(list.Add(strip, &mask), 0);
    ASSERT_EQ(list.Count(), 2);

    TBitmap target = WhiteBitmap(2, 1);
    target.Canvas().Brush.Color = clLime;
    target.Canvas().FillRect(Rect(0, 0, 2, 1));
    list.Draw(target.Canvas(), 0, 0, 1);
    EXPECT_EQ(At(target, 0, 0), clBlue);
    EXPECT_EQ(At(target, 1, 0), clLime);
    list.Draw(target.Canvas(), 0, 0, 7);  // no such image: nothing drawn

    TBitmap out;
    EXPECT_TRUE(list.GetBitmap(0, out));
    EXPECT_EQ(At(out, 0, 0), clRed);
    EXPECT_EQ(At(out, 1, 0), ColorToRGB(clBtnFace));
    EXPECT_FALSE(list.GetBitmap(2, out));
}

TEST(ImageList, MaskedByColourAndGrayedWhenDisabled)
{
    TBitmap glyph = WhiteBitmap(2, 1);
    glyph.Canvas().SetPixels(0, 0, clRed);
    glyph.Canvas().SetPixels(1, 0, clFuchsia);
    TImageList list(2, 1);
    list.AddMasked(glyph, clFuchsia);
    TBitmap target = WhiteBitmap(2, 1);
    list.Draw(target.Canvas(), 0, 0, 0, false);
    const TColor gray = At(target, 0, 0);
    EXPECT_EQ(GetRValue(gray), GetGValue(gray));
    EXPECT_NE(gray, clWhite);
    EXPECT_EQ(At(target, 1, 0), clWhite);
}
