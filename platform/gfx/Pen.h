// The pen a canvas draws lines and outlines with: colour, width, dash style and raster mode.
#pragma once

#include "platform/gfx/Color.h"

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode {
    pmCopy,    // the pen colour
    pmNot,     // the inverse of the screen
    pmXor,     // pen xor screen
    pmNotXor,  // the inverse of pen xor screen
};

// Line attributes of a canvas; read at every drawing call.
struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
};
