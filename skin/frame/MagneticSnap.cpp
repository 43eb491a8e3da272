#include "skin/frame/MagneticSnap.h"

#include <cstdlib>

namespace {

// One edge: `position` is the window's coordinate that puts this edge on the area's edge when it
// equals `snapped`; `near` says the proposal lies within the distance of it.
void SnapEdge(bool &sticky, bool near, int &position, int snapped, int cursor, int &savedCursor, int distance)
{
    if (sticky) {
        // Held by the edge: the window stays until the cursor has pulled it far enough away.
        position = std::abs(cursor - savedCursor) > distance ? cursor + snapped - savedCursor : snapped;
    } else if (near) {
        position = snapped;
        savedCursor = cursor;
    }
    sticky = near;
}

}  // namespace

void MagneticMove(TbsMagneticState &state, int &left, int &top, int width, int height, const TRect &area,
                  const TPoint &cursor, int distance)
{
    const int proposedLeft = left, proposedTop = top;
    SnapEdge(state.Left, std::abs(proposedLeft - area.Left) < distance, left, area.Left, cursor.X,
             state.SavedCursor.X, distance);
    SnapEdge(state.Top, std::abs(proposedTop - area.Top) < distance, top, area.Top, cursor.Y, state.SavedCursor.Y,
             distance);
    SnapEdge(state.Right, std::abs(proposedLeft + width - area.Right) < distance, left, area.Right - width, cursor.X,
             state.SavedCursor.X, distance);
    SnapEdge(state.Bottom, std::abs(proposedTop + height - area.Bottom) < distance, top, area.Bottom - height,
             cursor.Y, state.SavedCursor.Y, distance);
}
