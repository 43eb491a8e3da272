/*
 * Derives new nine-part descriptions from an existing one, keeping every stretch flag and
 * replacing only the corner points and the client rectangle.
 */
#include "skin/data/NinePart.h"

TbsNinePart TbsNinePart::WithCorners(const TPoint &leftTop, const TPoint &rightTop, const TPoint &leftBottom,
                                     const TPoint &rightBottom, const TRect &client) const
{
    TbsNinePart moved = *this;
    moved.LeftTopPoint = leftTop;
    moved.RightTopPoint = rightTop;
    moved.LeftBottomPoint = leftBottom;
    moved.RightBottomPoint = rightBottom;
    moved.ClientRect = client;
    return moved;
}

TbsNinePart TbsNinePart::Grown(int dw, int dh) const
{
    const TRect &c = ClientRect;
    // Example: Grown(10, 5) moves RightTopPoint (90, 4) to (100, 4) and a client rectangle of 8,
    // 8, 92, 60 to 8, 8, 102, 65.
    return WithCorners(LeftTopPoint, Point(RightTopPoint.X + dw, RightTopPoint.Y),
                       Point(LeftBottomPoint.X, LeftBottomPoint.Y + dh),
                       Point(RightBottomPoint.X + dw, RightBottomPoint.Y + dh),
                       Rect(c.Left, c.Top, c.Right + dw, c.Bottom + dh));
}
