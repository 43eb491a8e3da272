// TSizeConstraints: the smallest and largest width and height a control may take; 0 sets no limit.
// Every way of sizing a control (SetBounds, alignment, AutoSize) keeps it within them.
#pragma once

#include <algorithm>

// Size limits of a control.
struct TSizeConstraints {
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;

    // A maximum below the minimum gives way to the minimum.
    void Constrain(int &width, int &height) const
    {
        if (MaxWidth > 0) width = std::min(width, std::max(MaxWidth, MinWidth));
        if (MaxHeight > 0) height = std::min(height, std::max(MaxHeight, MinHeight));
        width = std::max(width, MinWidth);
        height = std::max(height, MinHeight);
    }
    bool operator==(const TSizeConstraints &) const = default;
};
