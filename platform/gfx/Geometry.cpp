/*
 * Rectangle and point helpers with half-open edges: Right and Bottom lie just outside, so width is
 * Right - Left, and zero or negative width or height counts as empty. IntersectRect and UnionRect
 * report through their return value whether the result is non-empty. The Q converters translate
 * edges to Qt's position and size.
 */
#include "platform/gfx/Geometry.h"

#include <algorithm>

void SetRect(TRect &r, int left, int top, int right, int bottom)
{
    r = {left, top, right, bottom};
}

void SetRectEmpty(TRect &r)
{
    r = {};
}

bool IsRectEmpty(const TRect &r)
{
    return r.Right <= r.Left || r.Bottom <= r.Top;
}

bool EqualRect(const TRect &a, const TRect &b)
{
    return a == b;
}

bool PtInRect(const TRect &r, const TPoint &p)
{
    // Right and Bottom are excluded: in {0, 0, 10, 10}, (9, 9) is inside and (10, 5) is not.
    return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

bool OffsetRect(TRect &r, int dx, int dy)
{
    r.Left += dx;
    r.Right += dx;
    r.Top += dy;
    r.Bottom += dy;
    return true;
}

bool InflateRect(TRect &r, int dx, int dy)
{
    r.Left -= dx;
    r.Right += dx;
    r.Top -= dy;
    r.Bottom += dy;
    return true;
}

bool IntersectRect(TRect &dst, const TRect &a, const TRect &b)
{
    const TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                  std::min(a.Bottom, b.Bottom)};
    // Touching rectangles such as {0,0,5,5} and {5,0,10,5} give left 5 and right 5, so the result
    // is zeroed and false is returned.
    if (IsRectEmpty(r)) {
        dst = {};
        return false;
    }
    dst = r;
    return true;
}

bool UnionRect(TRect &dst, const TRect &a, const TRect &b)
{
    // Empty inputs are ignored, so they never stretch the union.
    if (IsRectEmpty(a)) {
        dst = IsRectEmpty(b) ? TRect{} : b;
    } else if (IsRectEmpty(b)) {
        dst = a;
    } else {
        dst = {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
               std::max(a.Bottom, b.Bottom)};
    }
    return !IsRectEmpty(dst);
}

QRect ToQRect(const TRect &r)
{
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

TRect FromQRect(const QRect &r)
{
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

QPoint ToQPoint(const TPoint &p)
{
    return QPoint(p.X, p.Y);
}

TPoint FromQPoint(const QPoint &p)
{
    return {p.x(), p.y()};
}
