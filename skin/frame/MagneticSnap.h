// Magnetic snapping of a moving window to the edges of an area (the work area of its monitor): a
// pure function of the proposed position, the area, the cursor and the distance, with the sticky
// state it carries from one move to the next. An edge within the distance pulls the window onto
// it; once snapped the window stays until the cursor has moved more than the distance from where
// it snapped, and then follows the cursor.
#pragma once

#include "platform/gfx/Geometry.h"

// What snapping remembers between two moves of one drag: which edges held the window on the
// previous move, and the cursor where each axis snapped.
struct TbsMagneticState {
    bool Left = false;
    bool Top = false;
    bool Right = false;
    bool Bottom = false;
    TPoint SavedCursor;

    void Clear() { Left = Top = Right = Bottom = false; }
};

// The position of a width x height window proposed at (left, top), snapped to `area` within
// `distance` pixels. The left edge is tested before the right and the top before the bottom, so a
// window near both ends at the right or bottom edge.
void MagneticMove(TbsMagneticState &state, int &left, int &top, int width, int height, const TRect &area,
                  const TPoint &cursor, int distance);
