// Window and clip regions in the platform's handle style over QRegion: create a region, combine,
// move, test and delete it. A region handle (HRGN) is owned by whoever created it until passed to
// a call that takes it over (setting a window's region); DeleteObject frees it.
#pragma once

#include <cstdint>

#include <QRegion>

#include "platform/gfx/Geometry.h"

// A set of pixels made of rectangles.
class TRegion {
public:
    TRegion() = default;
    explicit TRegion(const QRegion &region) : Region(region) {}
    QRegion Region;
};

using HRGN = TRegion *;

constexpr int RGN_AND = 1;   // both
constexpr int RGN_OR = 2;    // either
constexpr int RGN_XOR = 3;   // either but not both
constexpr int RGN_DIFF = 4;  // the first less the second
constexpr int RGN_COPY = 5;  // a copy of the first

constexpr int RGN_ERROR = 0;      // the call failed (the platform's ERROR)
constexpr int NULLREGION = 1;     // the result is empty
constexpr int SIMPLEREGION = 2;   // the result is one rectangle
constexpr int COMPLEXREGION = 3;  // the result is more than one rectangle

constexpr uint32_t RDH_RECTANGLES = 1;  // region data holds rectangles

// Header of region data as the platform lays it out: 32 bytes, then nCount 16-byte rectangles.
struct RGNDATAHEADER {
    uint32_t dwSize;    // 32
    uint32_t iType;     // RDH_RECTANGLES
    uint32_t nCount;    // rectangles that follow
    uint32_t nRgnSize;  // bytes of the rectangles, 0 when not known
    TRect rcBound;      // bounding rectangle
};
static_assert(sizeof(RGNDATAHEADER) == 32 && sizeof(TRect) == 16);

struct RGNDATA {
    RGNDATAHEADER rdh;
    char Buffer[1];  // the rectangles
};

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const TRect &r);
// A rectangle with corners rounded by an ellipse of width x height; right and bottom exclusive.
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height);
// The region of the rectangles in `data` (`size` bytes); nullptr when the data is malformed
// (wrong header size or type, or fewer bytes than the rectangles it announces). The transform
// is not supported and must be nullptr.
HRGN ExtCreateRegion(const void *xform, uint32_t size, const RGNDATA *data);
// dst := a <mode> b (b ignored for RGN_COPY); the kind of the result or RGN_ERROR.
int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode);
int OffsetRgn(HRGN rgn, int dx, int dy);
bool PtInRegion(HRGN rgn, int x, int y);
int GetRgnBox(HRGN rgn, TRect *box);
bool EqualRgn(HRGN a, HRGN b);
bool DeleteObject(HRGN rgn);

int RegionKind(const QRegion &region);  // NULLREGION, SIMPLEREGION or COMPLEXREGION
// A region from rectangles that may overlap or come in any order, built without quadratic cost.
QRegion RegionFromRects(const TRect *rects, size_t count);
