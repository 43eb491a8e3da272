// Glyph masks and glyph-and-caption placement.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PixelFixtures.h"
#include "platform/gfx/DrawText.h"
#include "skin/data/GlyphDraw.h"

namespace {

// Mask and the strip tests read any pixel that no drawing touched as this white.
const QRgb kWhite = qRgb(255, 255, 255);

// The picture drawn on a white 12 x 12 bitmap as text: "X" for a pixel in `color`, "." for white,
// "?" for anything else.
std::vector<std::string> Mask(const std::function<void(TCanvas &)> &draw, int size = 12)
{
    TBitmap b(size, size);
    b.SetPixelFormat(pf24bit);
    // The callback gets the bitmap's canvas untouched, so any pixel it leaves alone reads as
    // kWhite.
    draw(b.Canvas());
    std::vector<std::string> rows;
    for (int y = 0; y < size; ++y) {
        std::string row;
        for (int x = 0; x < size; ++x) {
            const QRgb p = PixelAt(b, x, y);
            // Only pure black maps to X. Every case draws in clBlack, so a '?' marks a blended or
            // wrongly coloured pixel.
            row += p == kWhite ? '.' : (p == qRgb(0, 0, 0) ? 'X' : '?');
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

// Each caption glyph is drawn at (0, 0) in black and must match its mask exactly. For example,
// minimize fills rows 8 and 9 from x 1 to 8.
TEST(GlyphDraw, CaptionButtonGlyphMasks)
{
    struct Case {
        const char *name;
        // The arguments are the canvas, the glyph's left and top, and the colour.
        void (*draw)(TCanvas &, int, int, TColor);
        std::vector<std::string> mask;
    };
    const Case cases[] = {
        {"close", DrawCloseGlyph,
         {"............", ".XX.....XX..", "..XX...XX...", "...XX.XX....", "....XXX.....", "....XXX.....",
          "...XX.XX....", "..XX...XX...", ".XX.....XX..", "............", "............", "............"}},
        {"hollow bar", DrawHollowBarGlyph,
         {"............", "............", "............", ".XXXXXXXX...", ".X......X...", ".XXXXXXXX...",
          "............", "............", "............", "............", "............", "............"}},
        {"minimize", DrawMinimizeGlyph,
         {"............", "............", "............", "............", "............", "............",
          "............", "............", ".XXXXXXXX...", ".XXXXXXXX...", "............", "............"}},
        {"maximize", DrawMaximizeGlyph,
         {"XXXXXXXXXXX.", "XXXXXXXXXXX.", "X.........X.", "X.........X.", "X.........X.", "X.........X.",
          "X.........X.", "X.........X.", "X.........X.", "XXXXXXXXXXX.", "............", "............"}},
        {"restore", DrawRestoreGlyph,
         {"..XXXXXXXX..", "..XXXXXXXX..", "..X......X..", "..X......X..", "XXXXXXX..X..", "XXXXXXXXXX..",
          "X.....X.....", "X.....X.....", "X.....X.....", "XXXXXXX.....", "............", "............"}},
        {"triangle down", DrawTriangleDownGlyph,
         {"............", "............", ".XXXXXXXX...", "..XXXXXX....", "...XXXX.....", "....XX......",
          "............", "............", "............", "............", "............", "............"}},
        {"triangle up", DrawTriangleUpGlyph,
         {"............", "............", "............", "....XX......", "...XXXX.....", "..XXXXXX....",
          ".XXXXXXXX...", "............", "............", "............", "............", "............"}},
        {"square", DrawSquareGlyph,
         {"............", "............", "..XXXXX.....", "..XXXXX.....", "..XXXXX.....", "..XXXXX.....",
          "..XXXXX.....", "............", "............", "............", "............", "............"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Mask([&](TCanvas &canvas) { c.draw(canvas, 0, 0, clBlack); }), c.mask) << c.name;
}

TEST(GlyphDraw, GlyphsDrawAtTheirOrigin)
{
    // At (0, 0) the square covers x 2..6 and rows 2..6. Drawn at (3, 1) it moves to x 5..9 from
    // row 3, so row 1 stays empty.
    std::vector<std::string> shifted = Mask([](TCanvas &c) { DrawSquareGlyph(c, 3, 1, clBlack); });
    EXPECT_EQ(shifted[1], "............");
    EXPECT_EQ(shifted[3], ".....XXXXX..");
}

TEST(GlyphDraw, ArrowAndCheckMasks)
{
    const TRect box = Rect(0, 0, 10, 10);  // centre (5, 5)
    struct Case {
        const char *name;
        std::function<void(TCanvas &)> draw;
        std::vector<std::string> mask;
    };
    // Each arrow centres on the box's (5, 5). For example, the up arrow has its tip at (5, 3) and
    // its widest row at row 6, from x 2 to 8.
    const Case cases[] = {
        {"left", [&](TCanvas &c) { DrawArrowImage(c, box, clBlack, kArrowLeft); },
         {"............", "............", "......X.....", ".....XX.....", "....XXX.....", "...XXXX.....",
          "....XXX.....", ".....XX.....", "......X.....", "............", "............", "............"}},
        {"right", [&](TCanvas &c) { DrawArrowImage(c, box, clBlack, kArrowRight); },
         {"............", "............", "....X.......", "....XX......", "....XXX.....", "....XXXX....",
          "....XXX.....", "....XX......", "....X.......", "............", "............", "............"}},
        {"up", [&](TCanvas &c) { DrawArrowImage(c, box, clBlack, kArrowUp); },
         {"............", "............", "............", ".....X......", "....XXX.....", "...XXXXX....",
          "..XXXXXXX...", "............", "............", "............", "............", "............"}},
        {"down", [&](TCanvas &c) { DrawArrowImage(c, box, clBlack, kArrowDown); },
         {"............", "............", "............", "............", "..XXXXXXX...", "...XXXXX....",
          "....XXX.....", ".....X......", "............", "............", "............", "............"}},
        {"unknown kind", [&](TCanvas &c) { DrawArrowImage(c, box, clBlack, 7); }, std::vector<std::string>(12, "............")},
        {"track", [&](TCanvas &c) { DrawTrackArrowImage(c, box, clBlack); },
         {"............", "............", "............", "............", "............", "...XXXXX....",
          "....XXX.....", ".....X......", "............", "............", "............", "............"}},
        {"check", [&](TCanvas &c) { DrawCheckImage(c, 1, 1, clBlack); },
         {"............", "............", ".......X....", "......XX....", ".X...XXX....", ".XX.XXX.....",
          ".XXXXX......", "..XXX.......", "...X........", "............", "............", "............"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Mask(c.draw), c.mask) << c.name;
}

TEST(GlyphDraw, GlyphAndTextPositions)
{
    // A margin of -1 centres glyph, spacing and text as one block. A margin of 0 or more pins that
    // block to the side the layout names. glyph and text receive top-left positions.
    struct Case {
        const char *name;
        TButtonLayout layout;
        int margin;
        int glyphW, glyphH, textW, textH;
        TPoint glyph, text;
    };
    // A 100 x 20 rectangle at (0, 0), spacing 4.
    const Case cases[] = {
        {"centred left", blGlyphLeft, -1, 16, 16, 40, 13, {20, 2}, {40, 4}},
        {"centred right", blGlyphRight, -1, 16, 16, 40, 13, {64, 2}, {20, 4}},
        {"centred top", blGlyphTop, -1, 16, 16, 40, 13, {42, -6}, {30, 13}},
        {"centred bottom", blGlyphBottom, -1, 16, 16, 40, 13, {42, 10}, {30, -6}},
        {"margin left", blGlyphLeft, 5, 16, 16, 40, 13, {5, 2}, {25, 4}},
        {"margin left, no glyph", blGlyphLeft, 5, 0, 0, 40, 13, {5, 10}, {5, 4}},
        {"margin right", blGlyphRight, 5, 16, 16, 40, 13, {79, 2}, {35, 4}},
        {"margin top", blGlyphTop, 2, 16, 16, 40, 13, {42, 2}, {30, 22}},
        {"margin bottom", blGlyphBottom, 2, 16, 16, 40, 13, {42, 2}, {30, -15}},
    };
    for (const Case &c : cases) {
        // The -99 values show whether the call wrote each output.
        TPoint glyph{-99, -99}, text{-99, -99};
        CalcGlyphAndTextRects(c.layout, Rect(0, 0, 100, 20), c.glyphW, c.glyphH, c.textW, c.textH, c.margin, 4, glyph,
                              text);
        EXPECT_EQ(glyph, c.glyph) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
    TPoint glyph{-99, -99}, text{-99, -99};
    // Layout value 9 matches no case, so both outputs keep their -99 values.
    CalcGlyphAndTextRects(static_cast<TButtonLayout>(9), Rect(0, 0, 100, 20), 16, 16, 40, 13, -1, 4, glyph, text);
    EXPECT_EQ(glyph, Point(-99, -99));
    EXPECT_EQ(text, Point(-99, -99));
}

TEST(GlyphDraw, StripCellIsDrawnWithoutItsTransparentColour)
{
    // Two 4 x 3 cells: the first red, the second blue with a fuchsia (transparent) left column;
    // the bottom-left pixel names the transparent colour.
    const TBitmap strip = MakeBitmap(8, 3, [](int x, int y) {
        if (x == 0 && y == 2)
            return qRgb(255, 0, 255);
        if (x < 4)
            return qRgb(255, 0, 0);
        return x == 4 ? qRgb(255, 0, 255) : qRgb(0, 0, 255);
    });
    TBitmap target(10, 10);
    // The cell lands with its left edge at x 2. Strip column 4 (fuchsia) falls on x 2 and is
    // skipped, and the blue columns 5..7 cover x 3..5.
    DrawGlyphFromStrip(target.Canvas(), 2, 3, 2, 2, strip);
    EXPECT_EQ(PixelAt(target, 2, 3), kWhite);            // transparent column
    EXPECT_EQ(PixelAt(target, 3, 3), qRgb(0, 0, 255));   // cell 2
    EXPECT_EQ(PixelAt(target, 5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(PixelAt(target, 6, 3), kWhite);            // one cell wide
    // A count of zero draws nothing, so (0, 0) stays white.
    DrawGlyphFromStrip(target.Canvas(), 0, 0, 1, 0, strip);  // no cells: nothing
    EXPECT_EQ(PixelAt(target, 0, 0), kWhite);
}

TEST(GlyphDraw, GlyphAndTextDrawsTheGlyphWhereThePositionsSayAndMarksIt)
{
    // The list holds one 4 x 4 green image, at index 0.
    TImageList images(4, 4);
    images.AddImage([] {
        QImage cell(4, 4, QImage::Format_ARGB32);
        cell.fill(qRgb(0, 128, 0));
        return cell;
    }());
    TBitmap target(40, 20);
    target.SetPixelFormat(pf24bit);
    // No caption: the 4 x 4 glyph and the spacing are centred in (0, 0, 40, 20), the glyph at
    // (16, 8); down moves it to (17, 9).
    DrawGlyphAndText(target.Canvas(), Rect(0, 0, 40, 20), -1, clRed, true, true, true, &images, 0, "", blGlyphLeft, 4);
    EXPECT_EQ(PixelAt(target, 17, 9), qRgb(0, 128, 0));
    EXPECT_EQ(PixelAt(target, 16, 8), kWhite);
    // The marker: three red lines over the glyph's bottom rows (11 to 13), glyph wide.
    EXPECT_EQ(PixelAt(target, 17, 11), qRgb(255, 0, 0));
    EXPECT_EQ(PixelAt(target, 20, 13), qRgb(255, 0, 0));
    // x 20 is the glyph's last column (17 + 3), so the marker stops there.
    EXPECT_EQ(PixelAt(target, 21, 13), kWhite);

    // An index outside the list: no glyph, no caption, the marker is a filled bar.
    TBitmap bar(40, 20);
    DrawGlyphAndText(bar.Canvas(), Rect(0, 0, 40, 20), -1, clRed, true, true, false, &images, 5, "", blGlyphLeft, 4);
    // Red at (4, 4) and (37, 15) and white at (38, 16) mark the filled bar's corners.
    EXPECT_EQ(PixelAt(bar, 4, 4), qRgb(255, 0, 0));
    EXPECT_EQ(PixelAt(bar, 37, 15), qRgb(255, 0, 0));
    EXPECT_EQ(PixelAt(bar, 38, 16), kWhite);
}

TEST(GlyphDraw, CaptionIsDrawnBesideTheStripGlyph)
{
    TBitmap target(120, 30);
    target.SetPixelFormat(pf24bit);
    TCanvas &canvas = target.Canvas();
    canvas.Font.SetColor(clBlack);
    // The bottom-left pixel, which names the transparent colour, is white here, so skipping it
    // leaves the white background unchanged.
    const TBitmap strip = MakeBitmap(8, 8, [](int x, int y) { return x == 0 && y == 7 ? kWhite : qRgb(0, 0, 200); });
    DrawGlyphAndTextEx(canvas, Rect(0, 0, 120, 30), 4, clRed, false, false, 1, 1, strip, "Wg", blGlyphLeft, 3);
    // The glyph at x = 4, centred vertically; the text starts after glyph and spacing at x = 15.
    EXPECT_EQ(PixelAt(target, 5, 12), qRgb(0, 0, 200));
    bool textLeft = false, textRight = false;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x) {
            // A pixel that is neither background nor glyph blue counts as caption ink, and it must
            // all lie at x 15 or beyond.
            const QRgb p = PixelAt(target, x, y);
            if (p == kWhite || p == qRgb(0, 0, 200))
                continue;
            textLeft |= x < 15;
            textRight |= x >= 15;
        }
    EXPECT_FALSE(textLeft);
    EXPECT_TRUE(textRight);
}

TEST(GlyphDraw, AmpersandInACaptionUnderlinesTheNextLetterInsteadOfShowing)
{
    // No image list, so only the caption is drawn. The same layout for both captions lets them be
    // compared pixel by pixel.
    auto draw = [](const std::string &caption) {
        TBitmap b(80, 24);
        b.SetPixelFormat(pf24bit);
        b.Canvas().Font.SetColor(clBlack);
        DrawGlyphAndText(b.Canvas(), Rect(0, 0, 80, 24), -1, clRed, false, true, false, nullptr, 0, caption,
                         blGlyphLeft, 4);
        return b;
    };
    const TBitmap plain = draw("File"), prefixed = draw("&File");
    int extra = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 80; ++x) {
            const bool inkPlain = PixelAt(plain, x, y) != kWhite;
            const bool inkPrefixed = PixelAt(prefixed, x, y) != kWhite;
            // Every ink pixel of "File" must also be ink in "&File", so the letters have not
            // moved. ASSERT stops at the first mismatch instead of reporting every pixel.
            ASSERT_TRUE(!inkPlain || inkPrefixed) << "the letters moved: " << x << ", " << y;
            extra += inkPrefixed && !inkPlain;
        }
    EXPECT_GT(extra, 0);  // the underline
    // The upper bound keeps the added ink to the size of one short underline.
    EXPECT_LT(extra, 12);
}
