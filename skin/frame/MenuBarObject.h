// The base of the skinned menu bar's objects (its top-level items and an MDI child's buttons).
#pragma once

#include "platform/gfx/Geometry.h"

// What every object of the bar has: its place, its hot and pressed states and how far it has
// morphed from its cold look to its hot one.
class TbsMenuBarObject {
public:
    virtual ~TbsMenuBarObject() = default;
    // Its morph has not yet reached the look of its state.
    bool CanMorphing() const
    {
        const bool hot = Active || Down;
        return (hot && MorphKf < 1) || (!hot && MorphKf > 0);
    }

    bool Active = false;  // hot
    bool Down = false;
    bool Enabled = true;
    double MorphKf = 0;
    TRect ObjectRect;
};
