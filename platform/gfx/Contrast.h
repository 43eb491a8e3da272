// How well text reads on a fill: the contrast ratio of two colours by their relative luminance
// (1:1 for equal colours up to 21:1 for black on white), and a fill shaded until text reads on it.
#pragma once

#include "platform/gfx/Color.h"

// Text that reads comfortably stands at least this far from its fill.
constexpr double kReadableContrast = 4.5;
// A selection's fill keeps a margin above that: small glyphs' edges never reach the full text
// colour, and styles shade a selected cell or wash a tint over a focused row.
constexpr double kSelectionContrast = kReadableContrast + 1.1;

// Glyphs, ticks and the edges of controls stand at least this far from what lies behind them.
constexpr double kEdgeContrast = 3.0;

double ContrastRatio(TColor a, TColor b);  // system colours resolved; 1.0 .. 21.0

// `fill` itself when `text` reads on it with at least `ratio`; otherwise the fill shaded towards
// black or white (its hue kept) by the least amount that reaches the ratio.
TColor ReadableFill(TColor fill, TColor text, double ratio = kReadableContrast);

// `text` itself when it reads on `fill` with at least `ratio`; otherwise black or white, whichever
// stands further from the fill (one of them always reaches 4.5:1).
TColor ReadableText(TColor text, TColor fill, double ratio = kReadableContrast);
