// The built-in look of a hot or pressed menu row, menu-bar item or caption button: a one-pixel
// navy frame around a blue-grey fill, darker while pressed.
#pragma once

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Geometry.h"

void DrawDefaultHighlight(TCanvas &canvas, const TRect &r, bool pressed);
