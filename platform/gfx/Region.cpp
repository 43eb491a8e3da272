/*
 * Implements the platform's region calls over QRegion, with each handle a heap TRegion wrapping
 * one. Rectangle lists go through RegionFromRects, which drops empty rectangles and hands banded
 * input straight to QRegion::setRects, uniting others pairwise. Rounded rectangles are built row
 * by row from the corner ellipse and merged into bands first. The query and combine calls answer
 * the region's kind, and a region lives until DeleteObject.
 */
#include "platform/gfx/Region.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// True when the rectangles are in the banded form QRegion::setRects takes as it is: sorted by top
// then left, each band of one height, no overlaps and no rectangles touching side by side.
bool IsBanded(const std::vector<QRect> &rects)
{
    for (size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].isEmpty())
            return false;
        if (i == 0)
            continue;
        const QRect &p = rects[i - 1];
        const QRect &r = rects[i];
        if (r.top() == p.top()) {
            // QRect's right() and bottom() are inclusive, so r.left() == p.right() + 1 means the
            // two touch side by side and the list is not banded.
            if (r.bottom() != p.bottom() || r.left() <= p.right() + 1)
                return false;
        } else if (r.top() <= p.bottom()) {
            return false;
        }
    }
    return true;
}

QRegion UniteRange(const std::vector<QRect> &rects, size_t from, size_t to)
{
    if (to - from == 1)
        return QRegion(rects[from]);
    // Halving keeps the unions balanced; from < to is required, which the empty check in
    // RegionFromRects ensures.
    const size_t mid = from + (to - from) / 2;
    return UniteRange(rects, from, mid).united(UniteRange(rects, mid, to));
}

}  // namespace

int RegionKind(const QRegion &region)
{
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

QRegion RegionFromRects(const TRect *rects, size_t count)
{
    std::vector<QRect> list;
    list.reserve(count);
    for (size_t i = 0; i < count; ++i)
        if (!IsRectEmpty(rects[i]))
            list.push_back(ToQRect(rects[i]));
    if (list.empty())
        return QRegion();
    QRegion region;
    if (IsBanded(list)) {
        region.setRects(list.data(), static_cast<int>(list.size()));
        return region;
    }
    return UniteRange(list, 0, list.size());
}

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    // Corners are normalised: CreateRectRgn(10, 10, 0, 0) gives the same region as (0, 0, 10, 10).
    TRect r{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    return new TRegion(QRegion(ToQRect(r)));
}

HRGN CreateRectRgnIndirect(const TRect &r)
{
    return CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom);
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height)
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    const int w = right - left;
    const int h = bottom - top;
    // The ellipse of the corners never exceeds the rectangle.
    const double rx = std::min(std::abs(width), w) / 2.0;
    const double ry = std::min(std::abs(height), h) / 2.0;
    if (w <= 0 || h <= 0)
        return new TRegion();
    if (rx < 1 || ry < 1)
        return new TRegion(QRegion(QRect(left, top, w, h)));

    std::vector<TRect> rows;
    rows.reserve(h);
    for (int y = 0; y < h; ++y) {
        // Distance of the row's centre into the corner band, measured from the ellipse's centre.
        const double fromEdge = std::min(y + 0.5, h - (y + 0.5));
        int inset = 0;
        if (fromEdge < ry) {
            const double dy = (ry - fromEdge) / ry;
            const double dx = rx * std::sqrt(std::max(0.0, 1 - dy * dy));
            inset = static_cast<int>(std::lround(rx - dx));
        }
        rows.push_back({left + inset, top + y, right - inset, top + y + 1});
    }
    // Merge rows of equal span into bands.
    std::vector<TRect> bands;
    // Consecutive rows with equal spans become one band, so RegionFromRects receives sorted,
    // non-overlapping rectangles and fewer of them.
    for (const TRect &r : rows) {
        if (!bands.empty() && bands.back().Left == r.Left && bands.back().Right == r.Right)
            bands.back().Bottom = r.Bottom;
        else
            bands.push_back(r);
    }
    return new TRegion(RegionFromRects(bands.data(), bands.size()));
}

HRGN ExtCreateRegion(const void *xform, uint32_t size, const RGNDATA *data)
{
    // Only untransformed rectangle data is read; anything else yields nullptr rather than a
    // region.
    if (xform != nullptr || data == nullptr || size < sizeof(RGNDATAHEADER))
        return nullptr;
    RGNDATAHEADER header;
    std::memcpy(static_cast<void *>(&header), data, sizeof header);
    if (header.dwSize != sizeof(RGNDATAHEADER) || header.iType != RDH_RECTANGLES)
        return nullptr;
    // Compared by division so the count times the rectangle size cannot overflow; with 16-byte
    // rectangles, 32 bytes past the header hold two.
    if (header.nCount > (size - sizeof(RGNDATAHEADER)) / sizeof(TRect))
        return nullptr;
    std::vector<TRect> rects(header.nCount);
    if (header.nCount > 0)
        std::memcpy(static_cast<void *>(rects.data()), reinterpret_cast<const char *>(data) + sizeof(RGNDATAHEADER),
                    header.nCount * sizeof(TRect));
    return new TRegion(RegionFromRects(rects.data(), rects.size()));
}

int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode)
{
    // b is only needed when it is combined, not for RGN_COPY.
    if (dst == nullptr || a == nullptr || (mode != RGN_COPY && b == nullptr))
        return RGN_ERROR;
    switch (mode) {
    case RGN_AND: dst->Region = a->Region.intersected(b->Region); break;
    case RGN_OR: dst->Region = a->Region.united(b->Region); break;
    case RGN_XOR: dst->Region = a->Region.xored(b->Region); break;
    case RGN_DIFF: dst->Region = a->Region.subtracted(b->Region); break;
    case RGN_COPY: dst->Region = a->Region; break;
    default: return RGN_ERROR;
    }
    return RegionKind(dst->Region);
}

int OffsetRgn(HRGN rgn, int dx, int dy)
{
    if (rgn == nullptr)
        return RGN_ERROR;
    rgn->Region.translate(dx, dy);
    return RegionKind(rgn->Region);
}

bool PtInRegion(HRGN rgn, int x, int y)
{
    return rgn != nullptr && rgn->Region.contains(QPoint(x, y));
}

int GetRgnBox(HRGN rgn, TRect *box)
{
    if (rgn == nullptr || box == nullptr)
        return RGN_ERROR;
    *box = rgn->Region.isEmpty() ? TRect{} : FromQRect(rgn->Region.boundingRect());
    return RegionKind(rgn->Region);
}

bool EqualRgn(HRGN a, HRGN b)
{
    return a != nullptr && b != nullptr && a->Region == b->Region;
}

bool DeleteObject(HRGN rgn)
{
    if (rgn == nullptr)
        return false;
    // Handles from the Create functions are allocated with new and freed here; the handle is
    // invalid afterwards.
    delete rgn;
    return true;
}
