/*
 * Draws a one-pixel bevel, the top and left edges in one colour and the bottom and right in
 * another, then shrinks the rectangle inside it.
 */
#include "platform/ui/controls/Bevel.h"

void Frame3D(TCanvas &canvas, TRect &r, TColor topLeft, TColor bottomRight)
{
    // An empty or inverted rectangle draws nothing and is left as it is.
    if (r.Width() <= 0 || r.Height() <= 0) return;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Color = topLeft;
    canvas.MoveTo(r.Left, r.Bottom - 1);
    canvas.LineTo(r.Left, r.Top);
    canvas.LineTo(r.Right - 1, r.Top);
    canvas.Pen.Color = bottomRight;
    canvas.LineTo(r.Right - 1, r.Bottom - 1);
    canvas.LineTo(r.Left - 1, r.Bottom - 1);
    InflateRect(r, -1, -1);
}
