// The nine-part picture of a skin section: the four inner corner points and the client rectangle
// that cut one rectangle of a skin picture into corners, edges and a middle, with the flags that say
// whether each edge and the middle is stretched or tiled. Windows, pop-ups, hints and the
// resizable controls all describe their pictures with it; the image builders take it.
#pragma once

#include <cstdint>

#include "platform/gfx/Geometry.h"

// How a stretched client piece is filled.
enum TbsStretchType : uint8_t {
    stFull,  // "stfull": stretched both ways
    stHorz,  // "sthorz": stretched to the height, repeated across; also every unlisted word
    stVert   // "stvert": stretched to the width, repeated downwards
};

// Corner points and client rectangle are relative to the top-left of the picture's rectangle.
struct TbsNinePart {
    TPoint LeftTopPoint;
    TPoint RightTopPoint;
    TPoint LeftBottomPoint;
    TPoint RightBottomPoint;
    TRect ClientRect;
    bool StretchEffect = false;  // the client piece is stretched (by StretchType) rather than tiled
    TbsStretchType StretchType = stFull;
    bool LeftStretch = false;
    bool TopStretch = false;
    bool RightStretch = false;
    bool BottomStretch = false;

    // The same stretching with other corner points and client rectangle.
    TbsNinePart WithCorners(const TPoint &leftTop, const TPoint &rightTop, const TPoint &leftBottom,
                            const TPoint &rightBottom, const TRect &client) const;
    // The same picture grown by dw x dh: the left-top point stays, the others move with the growth
    // and the client rectangle's right and bottom edges with it.
    TbsNinePart Grown(int dw, int dh) const;
};
