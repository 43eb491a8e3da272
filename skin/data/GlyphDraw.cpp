/*
 * Draws skin glyphs, captions and small line figures on a caller's canvas, keeping no state of its
 * own. Both DrawGlyphAndText forms first size their glyph. They then hand DrawBlock a callback
 * that draws it. DrawBlock measures the caption in the room the glyph leaves, asks
 * CalcGlyphAndTextRects for both positions, and paints caption, glyph and marker in that order.
 * The small figures set a one-pixel solid copy pen through UsePen and build their shapes from
 * short lines, leaving pen and brush changed for the caller.
 */
#include "skin/data/GlyphDraw.h"

#include <algorithm>
#include <functional>

#include "platform/gfx/DrawText.h"

namespace {

// DT_CALCRECT makes DrawText only measure, resizing the rectangle to the wrapped text instead of
// painting it.
constexpr uint32_t kMeasureFlags = DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS;             // 0x450
constexpr uint32_t kCaptionFlags = DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_EXPANDTABS;  // 0x55

// Every figure is built from MoveTo/LineTo pairs. Row and Column pass an end one past the last
// pixel, as their inclusive comments promise, because LineTo stops short of its end point.
void Line(TCanvas &canvas, int x0, int y0, int x1, int y1)
{
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
}

// A horizontal run of pixels from x0 to x1 inclusive.
void Row(TCanvas &canvas, int x0, int x1, int y) { Line(canvas, x0, y, x1 + 1, y); }
// A vertical run from y0 to y1 inclusive.
void Column(TCanvas &canvas, int x, int y0, int y1) { Line(canvas, x, y0, x, y1 + 1); }

// The rectangle is hollow only because every caller sets the brush to bsClear first; Rectangle
// fills its inside with whatever brush is current.
void HollowRect(TCanvas &canvas, int left, int top, int right, int bottom)
{
    canvas.Rectangle(left, top, right, bottom);
}

// Every pen property is set, not just the colour, so a style, width or mode left by earlier
// painting cannot change the figures.
void UsePen(TCanvas &canvas, TColor color)
{
    canvas.Pen.Color = color;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    canvas.Pen.Mode = pmCopy;
}

// The caption's extent when laid out in a rectangle of the given size.
TSize MeasureCaption(TCanvas &canvas, const std::string &caption, int width, int height)
{
    // An empty caption measures 0 x 0, so the layout places the glyph as if it stood alone.
    if (caption.empty())
        return {};
    // The given width is the wrap width: with word breaks, a long caption grows taller rather than
    // wider, and the returned size is what DrawText reported.
    TRect r = Rect(0, 0, width, height);
    DrawText(canvas, caption, r, kMeasureFlags);
    return {r.Width(), r.Height()};
}

// Glyph, caption and marker of both DrawGlyphAndText forms; `drawGlyph` paints the glyph at a point.
struct GlyphBlock {
    int width = 0;
    int height = 0;
    int markerWidth = 0;  // length of the marker lines under the glyph
};

// Example: in a 100 x 30 rectangle, a 16-pixel glyph on the left leaves the caption measured in 84
// x 30. A 16-high glyph on top leaves 100 x 14.
void DrawBlock(TCanvas &canvas, const TRect &r, int margin, TColor markerColor, bool marker, bool down,
               const GlyphBlock &glyph, const std::function<void(int, int)> &drawGlyph, const std::string &caption,
               TButtonLayout layout, int spacing, const TRect &markerBar)
{
    const bool sideways = layout == blGlyphLeft || layout == blGlyphRight;
    const TSize text = MeasureCaption(canvas, caption, r.Width() - (sideways ? glyph.width : 0),
                                      r.Height() - (sideways ? 0 : glyph.height));
    TPoint glyphPos, textPos;
    CalcGlyphAndTextRects(layout, r, glyph.width, glyph.height, text.cx, text.cy, margin, spacing, glyphPos, textPos);
    // A pressed button shifts glyph and caption together by one pixel, so they keep their spacing.
    if (down) {
        glyphPos = Point(glyphPos.X + 1, glyphPos.Y + 1);
        textPos = Point(textPos.X + 1, textPos.Y + 1);
    }
    // The rectangle is two pixels wider than measured. The caption is drawn centred in it, and the
    // caption marker spans its full width.
    const TRect textRect = Rect(textPos.X, textPos.Y, textPos.X + text.cx + 2, textPos.Y + text.cy);
    if (!caption.empty()) {
        // DrawText takes the rectangle by reference, so a local copy keeps textRect fixed for the
        // marker below.
        TRect drawn = textRect;
        DrawText(canvas, caption, drawn, kCaptionFlags);
    }
    // Callers leave the width at 0 when there is no glyph. DrawGlyphAndText's callback
    // dereferences the image list, so this test is what keeps it from running without one.
    if (glyph.width > 0)
        drawGlyph(glyphPos.X, glyphPos.Y);
    // Without a marker, the caller's pen is left as it was.
    if (!marker)
        return;
    UsePen(canvas, markerColor);
    if (glyph.width > 0) {
        // Three lines run on the glyph's bottom rows (height - 2 to height), markerWidth long from
        // the glyph's left edge.
        for (int dy = -2; dy <= 0; ++dy)
            Line(canvas, glyphPos.X, glyphPos.Y + glyph.height + dy, glyphPos.X + glyph.markerWidth,
                 glyphPos.Y + glyph.height + dy);
    } else if (!caption.empty()) {
        // Three lines are centred on the caption rectangle's bottom edge: one above it, one on it
        // and one below it.
        for (int dy = -1; dy <= 1; ++dy)
            Line(canvas, textRect.Left, textRect.Bottom + dy, textRect.Right, textRect.Bottom + dy);
    } else {
        // With neither glyph nor caption, the marker becomes a solid bar filling markerBar, an
        // inset rectangle each caller supplies.
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = markerColor;
        canvas.FillRect(markerBar);
    }
}

}  // namespace

// There are two modes. kCenteredMargin centres glyph, spacing and caption as one block; any other
// margin pins the glyph that far from its own side and puts the caption beyond it.
void CalcGlyphAndTextRects(TButtonLayout layout, const TRect &r, int glyphWidth, int glyphHeight, int textWidth,
                           int textHeight, int margin, int spacing, TPoint &glyphPos, TPoint &textPos)
{
    const int cx = r.Left + r.Width() / 2;
    const int cy = r.Top + r.Height() / 2;
    // Without a glyph the gap vanishes, so a lone caption is not pushed off centre by the spacing.
    const int sp = glyphWidth != 0 ? spacing : 0;
    if (margin == kCenteredMargin) {
        // Example: r runs from 0 to 100, the caption is 40 wide, the glyph 16 and the spacing 4.
        // Then hw = 30 and cx = 50, so blGlyphLeft puts the glyph at x 20 and the caption at 50 +
        // 30 - 40 = 40, leaving 36 to 40 for the gap.
        const int hw = (textWidth + glyphWidth + sp) / 2;
        const int hh = (textHeight + glyphHeight + sp) / 2;
        switch (layout) {
        case blGlyphLeft:
            glyphPos = Point(cx - hw, cy - glyphHeight / 2);
            textPos = Point(cx + hw - textWidth, cy - textHeight / 2);
            break;
        case blGlyphRight:
            textPos = Point(cx - hw, cy - textHeight / 2);
            glyphPos = Point(cx + hw - glyphWidth, cy - glyphHeight / 2);
            break;
        case blGlyphTop:
            glyphPos = Point(cx - glyphWidth / 2, cy - hh);
            textPos = Point(cx - textWidth / 2, cy + hh - textHeight);
            break;
        case blGlyphBottom:
            textPos = Point(cx - textWidth / 2, cy - hh);
            glyphPos = Point(cx - glyphWidth / 2, cy + hh - glyphHeight);
            break;
        }
        return;
    }
    // Here the caption is never centred along the layout's axis: it sits spacing pixels past the
    // glyph, centred only across it.
    switch (layout) {
    case blGlyphLeft:
        glyphPos = Point(r.Left + margin, cy - glyphHeight / 2);
        textPos = Point(glyphPos.X + glyphWidth + sp, cy - textHeight / 2);
        break;
    case blGlyphRight:
        // Example: with r.Right at 100, a 16-wide glyph and margin 4, the glyph sits at x 80 and
        // the caption ends at 80 - spacing.
        glyphPos = Point(r.Right - glyphWidth - margin, cy - glyphHeight / 2);
        textPos = Point(glyphPos.X - sp - textWidth, cy - textHeight / 2);
        break;
    case blGlyphTop:
        glyphPos = Point(cx - glyphWidth / 2, r.Top + margin);
        textPos = Point(cx - textWidth / 2, glyphPos.Y + glyphHeight + sp);
        break;
    case blGlyphBottom:
        glyphPos = Point(cx - glyphWidth / 2, r.Bottom - glyphHeight - margin);
        textPos = Point(cx - textWidth / 2, glyphPos.Y - sp - textHeight);
        break;
    }
}

void DrawGlyphAndText(TCanvas &canvas, const TRect &r, int margin, TColor markerColor, bool marker, bool enabled,
                      bool down, const TImageList *images, int imageIndex, const std::string &caption,
                      TButtonLayout layout, int spacing)
{
    GlyphBlock glyph;
    // The glyph exists only for a present list and an index in 0 .. Count - 1. Otherwise the width
    // stays 0 and nothing of the list is touched.
    if (images && imageIndex >= 0 && imageIndex < images->Count()) {
        glyph.width = glyph.markerWidth = images->Width();
        glyph.height = images->Height();
    }
    // A clear brush lets the caption's text stand on the background already painted.
    canvas.Brush.Style = bsClear;
    DrawBlock(canvas, r, margin, markerColor, marker, down, glyph,
              [&](int x, int y) { images->Draw(canvas, x, y, imageIndex, enabled); }, caption, layout, spacing,
              Rect(r.Left + 4, r.Top + 4, r.Right - 2, r.Bottom - 4));
}

void DrawGlyphAndTextEx(TCanvas &canvas, const TRect &r, int margin, TColor markerColor, bool marker, bool down,
                        int glyphNumber, int numGlyphs, const TBitmap &glyph, const std::string &caption,
                        TButtonLayout layout, int spacing)
{
    GlyphBlock block;
    // The strip is cut into numGlyphs equal cells across; a count below 1 leaves no glyph instead
    // of dividing by zero.
    if (!glyph.Empty() && numGlyphs >= 1) {
        block.width = glyph.Width() / numGlyphs;
        block.height = glyph.Height();
        block.markerWidth = glyph.Width();
    }
    // Unlike DrawGlyphAndText, the brush is cleared only when there is a caption, so a glyph alone
    // keeps the caller's brush.
    if (!caption.empty())
        canvas.Brush.Style = bsClear;
    // While pressed, the bar moves down one pixel (top inset 5, bottom inset 3), in step with the
    // shift DrawBlock gives glyph and caption.
    const TRect bar = down ? Rect(r.Left + 4, r.Top + 5, r.Right - 2, r.Bottom - 3)
                           : Rect(r.Left + 4, r.Top + 4, r.Right - 2, r.Bottom - 4);
    DrawBlock(canvas, r, margin, markerColor, marker, down, block,
              [&](int x, int y) { DrawGlyphFromStrip(canvas, x, y, glyphNumber, numGlyphs, glyph); }, caption,
              layout, spacing, bar);
}

// Cells are numbered from 1: cell n takes source columns (n - 1) * cellWidth to n * cellWidth.
// Example: in a 64-wide strip of 4 cells, n = 2 takes columns 16 to 32.
void DrawGlyphFromStrip(TCanvas &canvas, int x, int y, int n, int count, const TBitmap &strip)
{
    if (strip.Empty() || count < 1)
        return;
    // This is integer division: a 50-wide strip of 3 cells gives 16-wide cells, and its last 2
    // columns are never shown.
    const int cellWidth = strip.Width() / count;
    const int height = strip.Height();
    // The strip is const, so transparency is switched on for a local bitmap made from it.
    TBitmap keyed(strip);
    keyed.SetTransparent(true);
    canvas.DrawBitmap(Rect(x, y, x + cellWidth, y + height), keyed,
                      Rect((n - 1) * cellWidth, 0, n * cellWidth, height));
}

void DrawTrackArrowImage(TCanvas &canvas, const TRect &r, TColor color)
{
    UsePen(canvas, color);
    const int cx = r.Left + r.Width() / 2;
    // The middle is lowered by two. The rows of 5, 3 and 1 pixels end at cy, so the point sits 2
    // below the middle.
    const int cy = r.Top + r.Height() / 2 + 2;
    Row(canvas, cx - 2, cx + 2, cy - 2);
    Row(canvas, cx - 1, cx + 1, cy - 1);
    Row(canvas, cx, cx, cy);
}

void DrawArrowImage(TCanvas &canvas, const TRect &r, TColor color, int kind)
{
    UsePen(canvas, color);
    const int cx = r.Left + r.Width() / 2;
    const int cy = r.Top + r.Height() / 2;
    // Example, kArrowLeft: columns run from cx - 2 (1 pixel, the point) to cx + 1 (7 pixels, cy -
    // 3 to cy + 3).
    for (int i = 0; i < 4; ++i) {  // i: distance from the point; the run is 2 * i + 1 pixels
        switch (kind) {
        case kArrowLeft: Column(canvas, cx - 2 + i, cy - i, cy + i); break;
        case kArrowRight: Column(canvas, cx + 2 - i, cy - i, cy + i); break;
        case kArrowUp: Row(canvas, cx - i, cx + i, cy - 2 + i); break;
        case kArrowDown: Row(canvas, cx - i, cx + i, cy + 2 - i); break;
        // An unknown kind returns on the first pass, before any line is drawn.
        default: return;
        }
    }
}

void DrawCheckImage(TCanvas &canvas, int x, int y, TColor color)
{
    UsePen(canvas, color);
    // Three strokes, each one pixel higher, make the mark three pixels thick. Each stroke goes
    // down-right 2 pixels, then up-right 5.
    for (int i = 0; i < 3; ++i) {
        canvas.MoveTo(x, y + 5 - i);
        canvas.LineTo(x + 2, y + 7 - i);
        canvas.LineTo(x + 7, y + 2 - i);
    }
}

void DrawSizeGripLines(TCanvas &canvas, const TRect &r, TColor shadow, TColor light)
{
    const int size = std::min(r.Width(), r.Height());
    // Example: size 10 gives pairs at i = 3, 6 and 9, and each light line lies one pixel further
    // out than its shadow. The pen is reset each time because the colour alternates.
    for (int i = 3; i + 1 <= size; i += 3) {
        UsePen(canvas, shadow);
        canvas.MoveTo(r.Right - i, r.Bottom - 1);
        canvas.LineTo(r.Right, r.Bottom - 1 - i);
        UsePen(canvas, light);
        canvas.MoveTo(r.Right - i - 1, r.Bottom - 1);
        canvas.LineTo(r.Right, r.Bottom - 2 - i);
    }
}

void DrawCloseGlyph(TCanvas &canvas, int x, int y, TColor color)
{
    UsePen(canvas, color);
    // Each diagonal is paired with one shifted a pixel sideways (right for the first, left for the
    // second), making the strokes two pixels wide.
    Line(canvas, x + 1, y + 1, x + 9, y + 9);
    Line(canvas, x + 9, y + 1, x + 1, y + 9);
    Line(canvas, x + 2, y + 1, x + 10, y + 9);
    Line(canvas, x + 8, y + 1, x, y + 9);
}

void DrawHollowBarGlyph(TCanvas &canvas, int x, int y, TColor color)
{
    UsePen(canvas, color);
    canvas.Brush.Style = bsClear;
    HollowRect(canvas, x + 1, y + 3, x + 9, y + 6);
}

void DrawMinimizeGlyph(TCanvas &canvas, int x, int y, TColor color)
{
    UsePen(canvas, color);
    Line(canvas, x + 1, y + 8, x + 9, y + 8);
    Line(canvas, x + 1, y + 9, x + 9, y + 9);
}

void DrawMaximizeGlyph(TCanvas &canvas, int x, int y, TColor color)
{
    UsePen(canvas, color);
    canvas.Brush.Style = bsClear;
    // The second rectangle, 2 high, shares the top edge and adds the line below it, doubling the
    // top into a title band.
    HollowRect(canvas, x, y, x + 11, y + 10);
    HollowRect(canvas, x, y, x + 11, y + 2);
}

void DrawRestoreGlyph(TCanvas &canvas, int x, int y, TColor color)
{
    UsePen(canvas, color);
    canvas.Brush.Style = bsClear;
    // The back window (upper right) is drawn first, then the front one (lower left). With a clear
    // brush, the front outline does not hide the back one where they cross.
    HollowRect(canvas, x + 2, y, x + 10, y + 6);
    HollowRect(canvas, x + 2, y, x + 10, y + 2);
    HollowRect(canvas, x, y + 4, x + 7, y + 10);
    HollowRect(canvas, x, y + 4, x + 7, y + 6);
}

void DrawTriangleDownGlyph(TCanvas &canvas, int x, int y, TColor color)
{
    UsePen(canvas, color);
    // Rows shrink by one pixel at each end: 8 pixels at y + 2, down to 2 at y + 5.
    for (int i = 0; i < 4; ++i)
        Row(canvas, x + 1 + i, x + 8 - i, y + 2 + i);
}

void DrawTriangleUpGlyph(TCanvas &canvas, int x, int y, TColor color)
{
    UsePen(canvas, color);
    // The same rows are stacked the other way: the 8-pixel row at y + 6 and the 2-pixel point at y
    // + 3.
    for (int i = 0; i < 4; ++i)
        Row(canvas, x + 1 + i, x + 8 - i, y + 6 - i);
}

void DrawSquareGlyph(TCanvas &canvas, int x, int y, TColor color)
{
    UsePen(canvas, color);
    // A solid brush of the pen's colour fills the square as well as outlining it.
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = color;
    canvas.Rectangle(x + 2, y + 2, x + 7, y + 7);
}
