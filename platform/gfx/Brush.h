// The brush a canvas fills with: colour and style (solid, clear or a hatch pattern), or a bitmap
// pattern. A clear brush also makes text drawing transparent; any other draws text opaquely.
#pragma once

#include "platform/gfx/Color.h"

class TBitmap;

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

// Fill attributes of a canvas; read at every drawing call.
struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    TBitmap *Bitmap = nullptr;  // a pattern tiled from the origin instead of the colour; not owned
};
