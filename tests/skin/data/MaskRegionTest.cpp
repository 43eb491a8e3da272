// Regions from mask pictures: black pixels inside, every other pixel outside.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "PixelFixtures.h"
#include "skin/data/MaskRegion.h"
#include "skin/data/SkinImages.h"

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

RGNDATAHEADER HeaderOf(const std::vector<uint8_t> &data)
{
    RGNDATAHEADER h{};
    std::memcpy(&h, data.data(), sizeof h);
    return h;
}

TRect RectAt(const std::vector<uint8_t> &data, int i)
{
    TRect r;
    std::memcpy(&r, data.data() + 32 + 16 * i, sizeof r);
    return r;
}

// Region ownership for the tests.
struct Region {
    HRGN h = nullptr;
    ~Region() { DeleteObject(h); }
};

}  // namespace

TEST(MaskRegion, RunsOfBlackPixelsBecomeOneRowRectangles)
{
    // Black, white, black over a white row.
    const TBitmap mask = MakeBitmap(3, 2, [](int x, int y) { return y == 0 && x != 1 ? kBlack : kWhite; });
    std::vector<uint8_t> data;
    ASSERT_EQ(CreateRgnFromMask(mask, 0, 0, data), 64u);
    ASSERT_EQ(data.size(), 64u);
    const RGNDATAHEADER h = HeaderOf(data);
    EXPECT_EQ(h.dwSize, 32u);
    EXPECT_EQ(h.iType, RDH_RECTANGLES);
    EXPECT_EQ(h.nCount, 2u);
    EXPECT_EQ(h.nRgnSize, 0u);
    EXPECT_EQ(h.rcBound, Rect(0, 0, 3, 2));
    EXPECT_EQ(RectAt(data, 0), Rect(0, 0, 1, 1));
    EXPECT_EQ(RectAt(data, 1), Rect(2, 0, 3, 1));

    // The offset moves every rectangle and the bounds.
    ASSERT_EQ(CreateRgnFromMask(mask, 10, 20, data), 64u);
    EXPECT_EQ(HeaderOf(data).rcBound, Rect(10, 20, 13, 22));
    EXPECT_EQ(RectAt(data, 1), Rect(12, 20, 13, 21));
}

TEST(MaskRegion, WhiteMaskHasNoRectanglesAndEmptyMaskNoData)
{
    std::vector<uint8_t> data;
    EXPECT_EQ(CreateRgnFromMask(MakeBitmap(5, 4, [](int, int) { return kWhite; }), 0, 0, data), 32u);
    EXPECT_EQ(HeaderOf(data).nCount, 0u);

    EXPECT_EQ(CreateRgnFromMask(TBitmap(), 0, 0, data), 0u);
    EXPECT_TRUE(data.empty());
    Region r;
    CreateRegionFromRects(r.h, TBitmap());
    EXPECT_EQ(r.h, nullptr);
}

// A 200 x 200 checkerboard has 20 000 one-pixel runs, twice what the old fixed run buffer held.
TEST(MaskRegion, CheckerboardRegionMatchesTheMaskPixelForPixelBeyondTenThousandRuns)
{
    auto black = [](int x, int y) { return (x + y) % 2 == 0; };
    const TBitmap mask = MakeBitmap(200, 200, [&](int x, int y) { return black(x, y) ? kBlack : kWhite; });
    std::vector<uint8_t> data;
    EXPECT_EQ(CreateRgnFromMask(mask, 0, 0, data), 32u + 16u * 20000u);

    Region r;
    CreateRegionFromRects(r.h, mask);
    ASSERT_NE(r.h, nullptr);
    // The region's own rectangles painted into a grid (one containment query per pixel would be
    // slow on a region of 20 000 rectangles).
    std::vector<int> covered(202 * 202, 0);
    for (const QRect &q : r.h->Region)
        for (int y = q.top(); y <= q.bottom(); ++y)
            for (int x = q.left(); x <= q.right(); ++x) {
                ASSERT_TRUE(x >= -1 && y >= -1 && x <= 200 && y <= 200) << x << ", " << y;
                ++covered[(y + 1) * 202 + x + 1];
            }
    for (int y = -1; y <= 200; ++y)
        for (int x = -1; x <= 200; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < 200 && y < 200 && black(x, y);
            ASSERT_EQ(covered[(y + 1) * 202 + x + 1], inside ? 1 : 0) << x << ", " << y;
        }
}

TEST(MaskRegion, OnlyPureBlackCountsAsInside)
{
    const TBitmap mask = MakeBitmap(3, 1, [](int x, int) { return x == 0 ? kBlack : qRgb(0, 0, x); });
    Region r;
    CreateRegionFromRects(r.h, mask);
    EXPECT_TRUE(PtInRegion(r.h, 0, 0));
    EXPECT_FALSE(PtInRegion(r.h, 1, 0));
    EXPECT_FALSE(PtInRegion(r.h, 2, 0));
}

// The window region of a frame: the mask's bands for the new size, middles tiled, plus the client.
TEST(MaskRegion, SkinRegionRepeatsTheMaskOutlineAlongEachEdgeAndCoversTheClient)
{
    // A 20 x 16 frame mask: cut corners (a 3-pixel triangle each) and a notched pattern along the
    // edges, so tiling is visible; the middle of the mask is white (outside) to show the client
    // comes from the client rectangle, not from the mask.
    const TRect cr = Rect(4, 5, 15, 11);
    auto black = [&](int x, int y) {
        const int dx = std::min(x, 19 - x), dy = std::min(y, 15 - y);
        if (dx + dy < 3)
            return false;  // cut corner
        if (PtInRect(cr, Point(x, y)))
            return false;
        return (x * 7 + y * 3) % 5 != 0;  // notches
    };
    const TBitmap mask = MakeBitmap(24, 20, [&](int x, int y) {
        return x >= 2 && y >= 3 && x < 22 && y < 19 && black(x - 2, y - 3) ? kBlack : kWhite;
    });
    const TRect sr = Rect(2, 3, 22, 19);
    const TPoint lt{cr.Left, cr.Top}, rt{cr.Right, cr.Top}, lb{cr.Left, cr.Bottom}, rb{cr.Right, cr.Bottom};
    const int w = 57, h = 43, dw = w - 20, dh = h - 16;
    const TRect ncr = Rect(cr.Left, cr.Top, cr.Right + dw, cr.Bottom + dh);
    const TPoint nlt = lt, nrt{rt.X + dw, rt.Y}, nlb{lb.X, lb.Y + dh}, nrb{rb.X + dw, rb.Y + dh};

    Region r;
    CreateSkinRegion(r.h, mask, w, h, sr, lt, rt, lb, rb, nlt, nrt, nlb, nrb, cr, ncr);
    ASSERT_NE(r.h, nullptr);

    // Expected: the tiled nine-part image of the mask (without its client) plus the client.
    TBitmap expected;
    CreateSkinImageEx(lt, rt, lb, stFull, false, false, false, false, false, false, h, w, sr, mask, expected, ncr,
                      nrb, nlb, nrt, nlt, cr, rb);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inside = PtInRect(ncr, Point(x, y)) || PixelAt(expected, x, y) == kBlack;
            ASSERT_EQ(PtInRegion(r.h, x, y), inside) << x << ", " << y;
        }
    EXPECT_FALSE(PtInRegion(r.h, 0, 0));
    EXPECT_FALSE(PtInRegion(r.h, w - 1, h - 1));
}

TEST(MaskRegion, SkinRegionRefusesInconsistentPointsAndEmptyMasks)
{
    const TBitmap mask = MakeBitmap(10, 10, [](int, int) { return kBlack; });
    const TRect sr = Rect(0, 0, 10, 10), cr = Rect(3, 3, 7, 7);
    const TPoint lt{3, 3}, rt{7, 3}, lb{3, 7}, rb{7, 7};
    Region ok, swapped, outside, empty;
    CreateSkinRegion(ok.h, mask, 10, 10, sr, lt, rt, lb, rb, lt, rt, lb, rb, cr, cr);
    EXPECT_NE(ok.h, nullptr);
    // Right-hand points left of the left-hand ones.
    CreateSkinRegion(swapped.h, mask, 10, 10, sr, rt, lt, rb, lb, rt, lt, rb, lb, cr, cr);
    EXPECT_EQ(swapped.h, nullptr);
    // A new client rectangle beyond the new size.
    CreateSkinRegion(outside.h, mask, 10, 10, sr, lt, rt, lb, rb, lt, rt, lb, rb, cr, Rect(3, 3, 12, 7));
    EXPECT_EQ(outside.h, nullptr);
    CreateSkinRegion(empty.h, TBitmap(), 10, 10, sr, lt, rt, lb, rb, lt, rt, lb, rb, cr, cr);
    EXPECT_EQ(empty.h, nullptr);
    // A white mask around a client of no height (a rolled-up window): nothing is inside, and the
    // window is left unshaped rather than given an empty region that would hide it.
    const TBitmap white = MakeBitmap(10, 10, [](int, int) { return kWhite; });
    Region nothing;
    CreateSkinRegion(nothing.h, white, 10, 10, sr, lt, rt, lb, rb, lt, rt, Point(3, 3), Point(7, 3), cr,
                     Rect(3, 3, 7, 3));
    EXPECT_EQ(nothing.h, nullptr);
}
