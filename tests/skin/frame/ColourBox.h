// Where a colour shows in a grabbed picture, for the tests that find a drawn glyph by its colour.
#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>

#include "platform/gfx/Geometry.h"

// The bounding box of `colour` inside rectangle r of the shot; empty when it does not show.
inline TRect ColourBox(const QImage &shot, const TRect &r, QColor colour)
{
    TRect box = Rect(r.Right, r.Bottom, r.Left, r.Top);
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (shot.pixelColor(x, y) == colour)
                box = Rect(std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1));
    return box;
}
