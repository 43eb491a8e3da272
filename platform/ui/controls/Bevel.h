// The raised and lowered three-dimensional edges panels, status bars and tool bars draw.
#pragma once

#include "platform/gfx/Canvas.h"

// Draws a one-pixel edge around `r` (top-left in `topLeft`, bottom-right in `bottomRight`) and
// shrinks `r` inside it.
void Frame3D(TCanvas &canvas, TRect &r, TColor topLeft, TColor bottomRight);
