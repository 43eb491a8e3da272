#include <gtest/gtest.h>

#include "GfxTestSupport.h"
#include "platform/gfx/ImageList.h"

#include <QPainter>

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

TEST(ImageList, AnImageDrawnForRatioTwoKeepsItsFinePixelsOnARatioTwoScreen)
{
    // Stripes one device pixel wide: at 2x they show only if the image is drawn with its own pixels.
    QImage fine(32, 32, QImage::Format_ARGB32_Premultiplied);
    fine.setDevicePixelRatio(2);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            fine.setPixel(x, y, x % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    TImageList list(16, 16);
    list.AddImage(fine);

    QImage screen(64, 64, QImage::Format_ARGB32_Premultiplied);
    screen.setDevicePixelRatio(2);
    screen.fill(Qt::red);
    QPainter painter(&screen);
    TCanvas canvas;
    canvas.Attach(&painter);
    list.Draw(canvas, 4, 4, 0);
    canvas.Detach();
    painter.end();
    for (int x = 0; x < 32; ++x)
        EXPECT_EQ(screen.pixel(8 + x, 20), x % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << x;
    EXPECT_EQ(screen.pixel(40, 20), qRgb(255, 0, 0));  // 16 logical pixels wide, no more
}

TEST(ImageList, AGuardedListReadsNothingOnceTheListIsFreed)
{
    int freedCalls = 0;
    TGuardedImageList held([&] { ++freedCalls; });
    auto *list = new TImageList(4, 4);
    held = list;
    EXPECT_EQ(held.Get(), list);
    {
        TImageList copy = *list;  // a copy has its own holders: none
    }
    EXPECT_EQ(held.Get(), list);
    delete list;
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_EQ(freedCalls, 1);

    // A holder that lets go (freed itself, or re-pointed) hears nothing when the list goes later.
    auto *first = new TImageList(4, 4);
    TImageList second(4, 4);
    auto *gone = new TGuardedImageList([&] { ++freedCalls; });
    *gone = first;
    delete gone;
    TGuardedImageList moved([&] { ++freedCalls; });
    moved = first;
    moved = &second;
    *first = second;  // assigning brings the images, not the other list's holders
    delete first;
    EXPECT_EQ(freedCalls, 1);
    EXPECT_EQ(moved.Get(), &second);
}
