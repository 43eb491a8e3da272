/*
 * Renders and measures text with DrawText on small white bitmaps, then inspects the result.
 * DT_CALCRECT calls only resize the rectangle and return the text height. Those results are
 * compared with TextWidth and TextHeight on the same canvas. Drawing calls are judged by
 * InkBounds, the box of non-white pixels, and by pixel-by-pixel comparison of two renderings.
 * Every surface uses a clear brush, black 12-pixel Arial and a white background, so any ink comes
 * only from the text.
 */
#include <gtest/gtest.h>

#include "GfxTestSupport.h"
#include "platform/gfx/DrawText.h"

namespace {

// Columns and rows of the bitmap that hold any non-white pixel.
TRect InkBounds(TBitmap &b)
{
    // Starts inverted, with Left at the width and Right at 0, so any ink pixel shrinks or grows
    // each edge. A blank bitmap returns a rectangle with Left greater than Right.
    TRect r{b.Width(), b.Height(), 0, 0};
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (At(b, x, y) != clWhite) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    return r;
}

TBitmap Surface(int w, int h)
{
    TBitmap b = WhiteBitmap(w, h);
    // With a clear brush DrawText leaves the background white, which lets InkBounds find only
    // glyph pixels.
    b.Canvas().Brush.Style = bsClear;
    b.Canvas().Font.SetColor(clBlack);
    b.Canvas().Font.SetName("Arial");
    // The negative height asks for a 12-pixel character height rather than a 12-pixel cell.
    b.Canvas().Font.SetHeight(-12);
    return b;
}

}  // namespace

TEST(DrawText, CalcRectMeasuresOneLineAndWrappedLines)
{
    TBitmap b = Surface(10, 10);
    TCanvas &c = b.Canvas();
    // Using both an ascender and a descender gives the full height of one line, which every
    // multi-line expectation multiplies.
    const int lineHeight = c.TextHeight("gh");

    TRect r = Rect(5, 5, 5, 5);
    // With DT_CALCRECT the rectangle's left and top stay at 5 while right and bottom grow to fit
    // the text.
    EXPECT_EQ(DrawText(c, "Hello world", r, DT_CALCRECT | DT_SINGLELINE), lineHeight);
    EXPECT_EQ(r, Rect(5, 5, 5 + c.TextWidth("Hello world"), 5 + lineHeight));

    TRect wrapped = Rect(0, 0, c.TextWidth("Hello") + 2, 0);
    // Only "Hello" fits within that width, so "Hello world again" wraps into three lines of one
    // word each.
    EXPECT_EQ(DrawText(c, "Hello world again", wrapped, DT_CALCRECT | DT_WORDBREAK), 3 * lineHeight);
    EXPECT_LE(wrapped.Right, c.TextWidth("Hello") + 2);

    TRect breaks = Rect(0, 0, 500, 0);
    // The widest of the three lines, "three", sets the measured right edge.
    EXPECT_EQ(DrawText(c, "one\r\ntwo\nthree", breaks, DT_CALCRECT), 3 * lineHeight);
    EXPECT_EQ(breaks.Right, c.TextWidth("three"));
    // CR LF and LF CR are one break each; two line feeds leave an empty line between.
    EXPECT_EQ(DrawText(c, "one\r\ntwo\n\rthree\n\nfive", breaks, DT_CALCRECT), 5 * lineHeight);

    // A word wider than the rectangle stays whole on its own line.
    TRect narrow = Rect(0, 0, 3, 0);
    DrawText(c, "Mossbrook notes", narrow, DT_CALCRECT | DT_WORDBREAK);
    // The two words cannot share a line, so the text takes two lines. The rectangle widens to the
    // long word instead of splitting it.
    EXPECT_EQ(narrow.Bottom, 2 * lineHeight);
    EXPECT_EQ(narrow.Right, c.TextWidth("Mossbrook"));
}

TEST(DrawText, ChineseTextWrapsBetweenCharacters)
{
    TBitmap b = Surface(10, 10);
    TCanvas &c = b.Canvas();
    // One pixel more than three characters lets each line hold three of the six characters, giving
    // two lines with no spaces needed.
    TRect r = Rect(0, 0, c.TextWidth("请输入") + 1, 0);
    DrawText(c, "请输入密码：", r, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(r.Bottom, 2 * c.TextHeight("gh"));
}

TEST(DrawText, PrefixesAreUnderlinedOrLiteral)
{
    TBitmap b = Surface(10, 10);
    TCanvas &c = b.Canvas();
    TRect r = Rect(0, 0, 0, 0);
    // The single ampersand is hidden, so the measured width is that of the text without it.
    DrawText(c, "&File", r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(r.Right, c.TextWidth("File"));
    DrawText(c, "A&&B", r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(r.Right, c.TextWidth("A&B"));
    // With DT_NOPREFIX both ampersands are measured as ordinary characters.
    DrawText(c, "A&&B", r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(r.Right, c.TextWidth("A&&B"));

    // The underline shows as ink below the baseline under the prefixed letter only.
    TBitmap plain = Surface(60, 20);
    TBitmap prefixed = Surface(60, 20);
    TRect area = Rect(0, 0, 60, 20);
    DrawText(plain.Canvas(), "xo", area, DT_SINGLELINE);
    DrawText(prefixed.Canvas(), "&xo", area, DT_SINGLELINE);
    // The underline reaches below the lowest glyph pixel of the plain rendering.
    EXPECT_GT(InkBounds(prefixed).Bottom, InkBounds(plain).Bottom);
    const int ux = plain.Canvas().TextWidth("x");
    int extra = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            if (At(plain, x, y) != At(prefixed, x, y)) {
                // Every pixel that differs between the two renderings must lie within the width of
                // the first letter, so only the prefixed letter is underlined.
                EXPECT_LT(x, ux + 1);
                ++extra;
            }
    EXPECT_GT(extra, 0);
}

TEST(DrawText, AlignmentAndVerticalCentring)
{
    const TRect area = Rect(0, 0, 100, 40);
    // Renders "III" with the given flags on a fresh 100 x 40 surface and returns its ink box. A
    // narrow string keeps the box close to the text's nominal position.
    auto inkOf = [&](uint32_t flags) {
        TBitmap b = Surface(100, 40);
        TRect r = area;
        DrawText(b.Canvas(), "III", r, flags);
        return InkBounds(b);
    };
    const TRect left = inkOf(DT_SINGLELINE);
    const TRect right = inkOf(DT_SINGLELINE | DT_RIGHT);
    const TRect centre = inkOf(DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    const TRect bottom = inkOf(DT_SINGLELINE | DT_BOTTOM);
    // The margins of 4 and 6 pixels allow for glyph side bearings and the space above the ink.
    EXPECT_LT(left.Left, 4);
    EXPECT_GT(right.Right, 96);
    EXPECT_NEAR((centre.Left + centre.Right) / 2, 50, 3);
    EXPECT_NEAR((centre.Top + centre.Bottom) / 2, 20, 4);
    EXPECT_GT(bottom.Bottom, 34);
    EXPECT_LT(left.Top, 6);
}

TEST(DrawText, EndEllipsisShortensTooWideLinesAndDrawingClips)
{
    TBitmap b = Surface(10, 10);
    TCanvas &c = b.Canvas();
    const int width = c.TextWidth("Mossbrook");
    TRect r = Rect(0, 0, width, 0);
    // The ellipsis version must fit the width of "Mossbrook" but be wider than "..." alone, so
    // some of the text is kept before it.
    DrawText(c, "Mossbrook notes organiser", r, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_LE(r.Right, width);
    EXPECT_GT(r.Right, c.TextWidth("..."));

    TBitmap clipped = Surface(80, 20);
    TRect box = Rect(0, 0, 20, 20);
    // Without DT_NOCLIP the eight wide letters are cut at the box's right edge of 20.
    DrawText(clipped.Canvas(), "WWWWWWWW", box, DT_SINGLELINE);
    EXPECT_LE(InkBounds(clipped).Right, 20);
    TBitmap unclipped = Surface(80, 20);
    box = Rect(0, 0, 20, 20);
    DrawText(unclipped.Canvas(), "WWWWWWWW", box, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(InkBounds(unclipped).Right, 20);
}

TEST(DrawText, SolidBrushFillsBehindTheText)
{
    TBitmap b = Surface(50, 20);
    b.Canvas().Brush.Style = bsSolid;
    b.Canvas().Brush.Color = clYellow;
    TRect r = Rect(0, 0, 50, 20);
    DrawText(b.Canvas(), "ab", r, DT_SINGLELINE);
    EXPECT_EQ(At(b, 0, 0), clYellow);
    // The solid brush fills only behind the text's extent, so the far column stays white.
    EXPECT_EQ(At(b, 49, 0), clWhite);
}
