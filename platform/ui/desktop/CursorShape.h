// The shape of the cursor shown now, as far as the program can read it: a cursor the program drew
// itself (a picture cursor set on a window or for the whole application) has a mask and a hot spot;
// the desktop's own cursors are drawn by the window system and cannot be read.
#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"

// A cursor's picture reduced to where it shows: black pixels show, white ones are transparent.
struct TCursorShape {
    TBitmap Mask;
    TPoint HotSpot;
};

// The cursor the application shows for itself, else that of the window under the pointer; false
// when that cursor is one of the desktop's.
bool GetCursorShape(TCursorShape &shape);
