// Glyph and caption drawing shared by skinned buttons, tabs, panels, menus and frames: placing a
// glyph and a caption inside a button rectangle, cells of a glyph strip, small arrows and check
// marks, and the 10 x 10 caption-button glyphs of the built-in look. Everything draws on a canvas
// with its pen and brush (left changed) and keeps no state.
#pragma once

#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/ImageList.h"

// Where a button's glyph sits beside its caption.
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

constexpr int kCenteredMargin = -1;  // a margin that centres glyph, spacing and caption together

// Top-left corners of the glyph and the caption inside `r`. The spacing counts only when there is
// a glyph. An unknown layout leaves both points as they were.
void CalcGlyphAndTextRects(TButtonLayout layout, const TRect &r, int glyphWidth, int glyphHeight, int textWidth,
                           int textHeight, int margin, int spacing, TPoint &glyphPos, TPoint &textPos);

// Glyph `imageIndex` of `images` (none when the list is missing or the index out of range) and the
// caption, placed by CalcGlyphAndTextRects, one pixel down and right while `down`. With `marker`,
// three lines of markerColor under the glyph, else under the caption, else a filled bar.
void DrawGlyphAndText(TCanvas &canvas, const TRect &r, int margin, TColor markerColor, bool marker, bool enabled,
                      bool down, const TImageList *images, int imageIndex, const std::string &caption,
                      TButtonLayout layout, int spacing);
// The same with cell `glyphNumber` (from 1) of a strip of `numGlyphs` cells as the glyph.
void DrawGlyphAndTextEx(TCanvas &canvas, const TRect &r, int margin, TColor markerColor, bool marker, bool down,
                        int glyphNumber, int numGlyphs, const TBitmap &glyph, const std::string &caption,
                        TButtonLayout layout, int spacing);
// Cell n (from 1) of a strip of `count` equal cells, at (x, y), with the strip's transparent colour
// left out; nothing for an empty strip or a count below 1.
void DrawGlyphFromStrip(TCanvas &canvas, int x, int y, int n, int count, const TBitmap &strip);

// A small down-pointing triangle (5, 3, 1 pixels) just below the middle of `r`.
void DrawTrackArrowImage(TCanvas &canvas, const TRect &r, TColor color);
constexpr int kArrowLeft = 1;   // DrawArrowImage kinds: the point's direction
constexpr int kArrowRight = 2;
constexpr int kArrowUp = 3;
constexpr int kArrowDown = 4;
// A 1-3-5-7 pixel triangle around the middle of `r`; other kinds draw nothing.
void DrawArrowImage(TCanvas &canvas, const TRect &r, TColor color, int kind);
// A check mark three pixels thick, 8 x 8, from (x, y).
void DrawCheckImage(TCanvas &canvas, int x, int y, TColor color);
// The size grip's diagonals in the bottom-right corner of `r`: a shadow and a light line every
// 3 pixels, while a pair fits.
void DrawSizeGripLines(TCanvas &canvas, const TRect &r, TColor shadow, TColor light);

// The caption-button glyphs at (x, y) in `color`.
void DrawCloseGlyph(TCanvas &canvas, int x, int y, TColor color);         // an X two pixels thick
void DrawHollowBarGlyph(TCanvas &canvas, int x, int y, TColor color);     // system menu: a hollow bar
void DrawMinimizeGlyph(TCanvas &canvas, int x, int y, TColor color);      // a bar at the bottom
void DrawMaximizeGlyph(TCanvas &canvas, int x, int y, TColor color);      // a window with a title band
void DrawRestoreGlyph(TCanvas &canvas, int x, int y, TColor color);       // two overlapping windows
void DrawTriangleDownGlyph(TCanvas &canvas, int x, int y, TColor color);  // point at the bottom
void DrawTriangleUpGlyph(TCanvas &canvas, int x, int y, TColor color);    // point at the top
void DrawSquareGlyph(TCanvas &canvas, int x, int y, TColor color);        // minimise to tray: a filled square
