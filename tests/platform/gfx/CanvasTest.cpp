/*
 * Checks the canvas drawing rules on small white bitmaps, reading results back pixel by pixel with
 * At and Row. The rules covered are end-exclusive lines and rectangles, pen and brush effects,
 * clip regions with origin and saved states, text backgrounds, and block copies. One test draws
 * through a QPainter the canvas is attached to instead of a bitmap. The bounds checks also cover a
 * canvas with no surface.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "GfxTestSupport.h"
#include "platform/gfx/Canvas.h"

TEST(Canvas, LinesLeaveOutTheirEndPoint)
{
    TBitmap b = WhiteBitmap(6, 6);
    TCanvas &c = b.Canvas();
    c.MoveTo(1, 1);
    c.LineTo(5, 1);  // horizontal: columns 1..4
    c.MoveTo(0, 5);
    c.LineTo(0, 2);  // vertical upwards: rows 5..3
    c.MoveTo(1, 2);
    c.LineTo(4, 5);  // diagonal: (1,2) (2,3) (3,4)
    EXPECT_EQ(Row(b, 1), ".####.");
    EXPECT_EQ(Row(b, 2), ".#....");
    EXPECT_EQ(Row(b, 3), "#.#...");
    EXPECT_EQ(Row(b, 4), "#..#..");
    EXPECT_EQ(Row(b, 5), "#.....");
    // The pen ends on the end point even though that pixel was not drawn.
    EXPECT_EQ(c.PenPos(), Point(4, 5));
}

TEST(Canvas, RectangleOutlinesInsideItsBoundsAndFillsWithTheBrush)
{
    TBitmap b = WhiteBitmap(6, 5);
    TCanvas &c = b.Canvas();
    c.Brush.Color = clRed;
    // Right and bottom are exclusive: the outline covers columns and rows 1 to 4, and the brush
    // fills only the inside.
    c.Rectangle(1, 1, 5, 5);
    EXPECT_EQ(Row(b, 0), "......");
    EXPECT_EQ(Row(b, 1), ".####.");
    EXPECT_EQ(Row(b, 2), ".#..#.");
    EXPECT_EQ(Row(b, 4), ".####.");
    EXPECT_EQ(At(b, 2, 2), clRed);
    EXPECT_EQ(At(b, 3, 3), clRed);
}

TEST(Canvas, RectangleWithoutPenFillsOnePixelLess)
{
    TBitmap b = WhiteBitmap(5, 5);
    TCanvas &c = b.Canvas();
    c.Pen.Style = psClear;
    c.Brush.Color = clBlack;
    c.Rectangle(0, 0, 4, 4);
    // With no outline, the fill covers columns and rows 0 to 2 of the 0-to-4 rectangle.
    EXPECT_EQ(Row(b, 0), "###..");
    EXPECT_EQ(Row(b, 3), ".....");
}

TEST(Canvas, FillAndFrameUseTheBrushAndAClearBrushPaintsNothing)
{
    TBitmap b = WhiteBitmap(5, 4);
    TCanvas &c = b.Canvas();
    c.Brush.Color = clBlack;
    c.FrameRect(Rect(0, 0, 5, 4));
    EXPECT_EQ(Row(b, 0), "#####");
    EXPECT_EQ(Row(b, 1), "#...#");
    c.Brush.Style = bsClear;
    c.FillRect(Rect(0, 0, 5, 4));
    EXPECT_EQ(Row(b, 1), "#...#");
    c.Brush.Style = bsSolid;
    c.FillRect(Rect(1, 1, 3, 2));
    // This fills columns 1 and 2 of row 1 in black, joining the frame's left edge.
    EXPECT_EQ(Row(b, 1), "###.#");
}

TEST(Canvas, ClipOriginAndSavedStates)
{
    TBitmap b = WhiteBitmap(8, 1);
    TCanvas &c = b.Canvas();
    c.Brush.Color = clBlack;
    const int saved = c.SaveDC();
    c.IntersectClipRect(Rect(2, 0, 6, 1));
    c.ExcludeClipRect(Rect(3, 0, 4, 1));
    c.FillRect(Rect(0, 0, 8, 1));
    // The intersect leaves columns 2 to 5, and the exclude removes column 3, so columns 2, 4 and 5
    // fill.
    EXPECT_EQ(Row(b, 0), "..#.##..");
    // ClipRect reports the bounding box of the region, ignoring the excluded hole.
    EXPECT_EQ(c.ClipRect(), Rect(2, 0, 6, 1));
    c.SetOrigin(Point(5, 0));  // logical 0 is surface 5, still clipped
    c.SetPixels(0, 0, clRed);
    // Logical 1 is surface 6, which lies outside the clip, so only surface 5 turns red.
    c.SetPixels(1, 0, clRed);
    EXPECT_EQ(At(b, -3, 0), clBlack);  // Pixels reads through the origin too
    EXPECT_TRUE(c.RestoreDC(saved));
    EXPECT_EQ(c.Origin(), Point(0, 0));
    EXPECT_EQ(At(b, 5, 0), clRed);
    EXPECT_EQ(At(b, 6, 0), clWhite);  // outside the clip when it was set
    c.FillRect(Rect(6, 0, 8, 1));
    // After the restore the clip is gone, so columns 6 and 7 fill, while column 5 stays red.
    EXPECT_EQ(Row(b, 0), "..#.#.##");
    // Restoring consumes the saved state, so the same index cannot be restored twice.
    EXPECT_FALSE(c.RestoreDC(saved));
}

TEST(Canvas, PixelsOutsideTheSurfaceAreInvalid)
{
    TBitmap b = WhiteBitmap(2, 2);
    EXPECT_EQ(At(b, 2, 0), CLR_INVALID);
    EXPECT_EQ(At(b, -1, 0), CLR_INVALID);
    b.Canvas().SetPixels(5, 5, clRed);  // ignored
    TCanvas unbound;
    // With nothing to draw on, reads return CLR_INVALID and draws are no-ops.
    EXPECT_EQ(unbound.Pixels(0, 0), CLR_INVALID);
    unbound.FillRect(Rect(0, 0, 5, 5));  // no surface: nothing happens
}

TEST(Canvas, FocusRectangleTwiceRestoresThePixels)
{
    TBitmap b = WhiteBitmap(6, 6);
    b.Canvas().DrawFocusRect(Rect(0, 0, 6, 6));
    EXPECT_EQ(At(b, 0, 0), clBlack);
    EXPECT_EQ(At(b, 1, 0), clWhite);
    EXPECT_EQ(At(b, 2, 2), clWhite);
    // The focus rectangle inverts pixels, so drawing it a second time undoes the first.
    b.Canvas().DrawFocusRect(Rect(0, 0, 6, 6));
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(Row(b, y, clWhite), "######");
}

TEST(Canvas, TextIsOpaqueUnlessTheBrushIsClear)
{
    TBitmap b = WhiteBitmap(60, 20);
    TCanvas &c = b.Canvas();
    c.Font.SetColor(clBlack);
    c.Brush.Color = clRed;
    c.TextOut(0, 0, "Hi");
    EXPECT_EQ(c.PenPos(), Point(c.TextWidth("Hi"), 0));
    // The box spans exactly TextWidth pixels: the last column inside is red and the next one is
    // untouched.
    EXPECT_EQ(At(b, c.TextWidth("Hi") - 1, 0), clRed);  // background box over the whole text cell
    EXPECT_EQ(At(b, c.TextWidth("Hi"), 0), clWhite);

    TBitmap clear = WhiteBitmap(60, 20);
    clear.Canvas().Brush.Style = bsClear;
    clear.Canvas().TextOut(0, 0, "Hi");
    int dark = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            EXPECT_NE(At(clear, x, y), clRed);
            dark += GetRValue(At(clear, x, y)) < 128;
        }
    // A clear brush leaves only the glyph strokes, so a few dark pixels must appear and no red
    // ones.
    EXPECT_GT(dark, 5);
}

TEST(Canvas, TextRectClipsToItsRectangle)
{
    TBitmap b = WhiteBitmap(40, 20);
    TCanvas &c = b.Canvas();
    c.Brush.Color = clLime;
    c.TextRect(Rect(0, 0, 10, 20), 2, 2, "WWWWWW");
    EXPECT_EQ(At(b, 0, 0), clLime);
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 40; ++x)
            ASSERT_EQ(At(b, x, y), clWhite) << x << "," << y;
}

TEST(Canvas, DrawsThroughALentPainterWithItsOwnClip)
{
    QImage surface(10, 10, QImage::Format_RGB32);
    surface.fill(Qt::white);
    {
        QPainter painter(&surface);
        painter.setClipRect(0, 0, 5, 10);
        TCanvas c;
        c.Attach(&painter);
        c.Brush.Color = clBlue;
        c.FillRect(Rect(0, 0, 10, 10));
        EXPECT_EQ(c.Pixels(0, 0), clBlue);  // a painter on an image can be read
        // Detach comes before the painter is destroyed at the closing brace.
        c.Detach();
    }
    EXPECT_EQ(FromQColor(surface.pixelColor(4, 4)), clBlue);
    // The painter's own clip (columns 0 to 4) limits the fill even though the canvas asked for the
    // whole image.
    EXPECT_EQ(FromQColor(surface.pixelColor(5, 4)), clWhite);
}

TEST(Canvas, CopyRectScalesAndDrawHonoursTransparency)
{
    TBitmap src = WhiteBitmap(2, 1);
    src.Canvas().SetPixels(0, 0, clRed);
    TBitmap dst = WhiteBitmap(4, 2);
    dst.Canvas().CopyRect(Rect(0, 0, 4, 2), src.Canvas(), Rect(0, 0, 2, 1));
    // Each source pixel is scaled to 2 × 2, so the red pixel covers columns 0 and 1 of row 1.
    EXPECT_EQ(Row(dst, 1, clRed), "##..");

    TBitmap glyph = WhiteBitmap(3, 1);
    glyph.Canvas().SetPixels(1, 0, clBlue);
    glyph.SetTransparent(true);  // bottom-left pixel (white) is the transparent colour
    TBitmap back = WhiteBitmap(3, 1);
    back.Canvas().Brush.Color = clLime;
    back.Canvas().FillRect(Rect(0, 0, 3, 1));
    back.Canvas().Draw(0, 0, glyph);
    EXPECT_EQ(At(back, 0, 0), clLime);
    EXPECT_EQ(At(back, 1, 0), clBlue);
    EXPECT_EQ(At(back, 2, 0), clLime);
}

TEST(Canvas, CopyRectWithinOneBitmapReadsTheSourceBeforeWriting)
{
    TBitmap b = WhiteBitmap(5, 1);
    b.Canvas().SetPixels(0, 0, clRed);
    b.Canvas().SetPixels(1, 0, clRed);
    b.Canvas().CopyRect(Rect(1, 0, 4, 1), b.Canvas(), Rect(0, 0, 3, 1));  // overlapping shift right
    // The source R R W lands on columns 1 to 3, giving R R R W W. Copying pixel by pixel from left
    // to right would reread the new red in column 2 and give "####." instead.
    EXPECT_EQ(Row(b, 0, clRed), "###..");
}
