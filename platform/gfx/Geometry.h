// Points and rectangles with the framework's semantics: a rectangle's Right and Bottom are exclusive
// (Rect(0, 0, 10, 10) covers 10 x 10 pixels), and the platform's rectangle helpers with their
// results (an empty intersection clears the target and answers false).
#pragma once

#include <QPoint>
#include <QRect>

// A pixel position.
struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint &, const TPoint &) = default;
};

// A width and height.
struct TSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const TSize &, const TSize &) = default;
};

// A rectangle with exclusive Right and Bottom edges.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    TPoint TopLeft() const { return {Left, Top}; }
    TPoint BottomRight() const { return {Right, Bottom}; }
    friend bool operator==(const TRect &, const TRect &) = default;
};

constexpr TPoint Point(int x, int y) { return {x, y}; }
constexpr TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
constexpr TRect Bounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

void SetRect(TRect &r, int left, int top, int right, int bottom);
void SetRectEmpty(TRect &r);
bool IsRectEmpty(const TRect &r);                   // no width or no height
bool EqualRect(const TRect &a, const TRect &b);
bool PtInRect(const TRect &r, const TPoint &p);     // Left <= X < Right and Top <= Y < Bottom
bool OffsetRect(TRect &r, int dx, int dy);
bool InflateRect(TRect &r, int dx, int dy);         // grows every side; negative values shrink
bool IntersectRect(TRect &dst, const TRect &a, const TRect &b);  // false and dst cleared when disjoint
bool UnionRect(TRect &dst, const TRect &a, const TRect &b);      // empty inputs are ignored

QRect ToQRect(const TRect &r);      // same pixels: width Right - Left, height Bottom - Top
TRect FromQRect(const QRect &r);
QPoint ToQPoint(const TPoint &p);
TPoint FromQPoint(const QPoint &p);
