/*
 * Frames the rectangle with the solid brush, then fills its inside with the pressed or hot colour.
 */
#include "skin/frame/DefaultHighlight.h"

namespace {

constexpr TColor kHotFrame = 0x800000;  // navy
constexpr TColor kHotFill = RGB(182, 189, 210);
constexpr TColor kDownFill = RGB(133, 147, 181);

}  // namespace

void DrawDefaultHighlight(TCanvas &c, const TRect &r, bool pressed)
{
    c.Brush.Style = bsSolid;
    c.Brush.Color = kHotFrame;
    c.FrameRect(r);
    c.Brush.Color = pressed ? kDownFill : kHotFill;
    // Inset by one on each side: a 0,0,10,10 rectangle fills 1,1,9,9, which leaves the frame
    // visible.
    c.FillRect(Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
}
