/*
 * Tests region functions with Win32-style signatures. ExtCreateRegion accepts a header followed by
 * rectangles, as a mask scan produces, and refuses short or malformed data. CombineRgn supports
 * the five combine modes and reports the kind of its result. OffsetRgn moves a region, and
 * round-rectangle regions have cut corners. Each created region is released with DeleteObject at
 * the end of its test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/gfx/Region.h"

namespace {

// Region data as a mask scan builds it: header, then the rectangles.
std::vector<char> RegionData(const std::vector<TRect> &rects, TRect bound)
{
    // The buffer size is the header size plus 16 bytes per rectangle: 32 + 2 × 16 = 64 for two
    // rectangles.
    std::vector<char> data(sizeof(RGNDATAHEADER) + rects.size() * sizeof(TRect));
    // The fields are header size, type, rectangle count, a zero region size and the bounding box.
    RGNDATAHEADER h{sizeof(RGNDATAHEADER), RDH_RECTANGLES, static_cast<uint32_t>(rects.size()), 0, bound};
    std::memcpy(data.data(), static_cast<const void *>(&h), sizeof h);
    if (!rects.empty())
        std::memcpy(data.data() + sizeof h, static_cast<const void *>(rects.data()), rects.size() * sizeof(TRect));
    return data;
}

const RGNDATA *AsData(const std::vector<char> &d)
{
    return reinterpret_cast<const RGNDATA *>(d.data());
}

}  // namespace

TEST(Region, ExtCreateRegionTakesTheRectanglesOfAMaskScan)
{
    // Two black runs of a 3 x 2 mask: (0,0,1,1) and (2,0,3,1); 64 bytes in all.
    const auto data = RegionData({Rect(0, 0, 1, 1), Rect(2, 0, 3, 1)}, Rect(0, 0, 3, 2));
    ASSERT_EQ(data.size(), 64u);
    HRGN rgn = ExtCreateRegion(nullptr, 64, AsData(data));
    ASSERT_NE(rgn, nullptr);
    EXPECT_TRUE(PtInRegion(rgn, 0, 0));
    EXPECT_FALSE(PtInRegion(rgn, 1, 0));
    EXPECT_TRUE(PtInRegion(rgn, 2, 0));
    EXPECT_FALSE(PtInRegion(rgn, 0, 1));
    TRect box;
    EXPECT_EQ(GetRgnBox(rgn, &box), COMPLEXREGION);
    // The box is taken from the rectangles, (0,0,3,1), not from the bound of (0,0,3,2) written in
    // the header.
    EXPECT_EQ(box, Rect(0, 0, 3, 1));
    DeleteObject(rgn);

    const auto none = RegionData({}, Rect(0, 0, 3, 2));
    // Thirty-two bytes hold only the header. A count of zero gives a valid but empty region.
    HRGN empty = ExtCreateRegion(nullptr, 32, AsData(none));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(GetRgnBox(empty, &box), NULLREGION);
    DeleteObject(empty);
}

TEST(Region, MalformedRegionDataIsRefused)
{
    const auto data = RegionData({Rect(0, 0, 1, 1), Rect(2, 0, 3, 1)}, Rect(0, 0, 3, 2));
    // Forty-eight bytes hold the header and one rectangle, but the header announces two, so the
    // data is refused.
    EXPECT_EQ(ExtCreateRegion(nullptr, 48, AsData(data)), nullptr);  // fewer bytes than announced
    EXPECT_EQ(ExtCreateRegion(nullptr, 16, AsData(data)), nullptr);  // no whole header
    EXPECT_EQ(ExtCreateRegion(nullptr, 64, nullptr), nullptr);
    auto badType = data;
    // Byte 4 is the low byte of the type field. Overwriting it makes the type something other than
    // the rectangle type.
    badType[4] = 2;
    EXPECT_EQ(ExtCreateRegion(nullptr, 64, AsData(badType)), nullptr);
}

TEST(Region, OverlappingRectanglesInAnyOrderUnite)
{
    const auto data = RegionData({Rect(5, 5, 10, 10), Rect(0, 0, 6, 6), Rect(0, 0, 2, 2)}, Rect(0, 0, 10, 10));
    HRGN rgn = ExtCreateRegion(nullptr, static_cast<uint32_t>(data.size()), AsData(data));
    ASSERT_NE(rgn, nullptr);
    EXPECT_TRUE(PtInRegion(rgn, 5, 5));
    EXPECT_TRUE(PtInRegion(rgn, 9, 9));
    EXPECT_TRUE(PtInRegion(rgn, 0, 0));
    // Point (8, 2) is outside all three rectangles, although it lies inside their bounding box.
    EXPECT_FALSE(PtInRegion(rgn, 8, 2));
    DeleteObject(rgn);
}

TEST(Region, CombineModes)
{
    // a covers columns 0 to 3 and b covers columns 2 to 5; the case rows show each mode's result
    // over columns 0 to 6.
    HRGN a = CreateRectRgn(0, 0, 4, 1);
    HRGN b = CreateRectRgn(2, 0, 6, 1);
    HRGN dst = CreateRectRgn(0, 0, 0, 0);
    const struct {
        int mode;
        int kind;
        const char *row;  // columns 0..6, '#' inside
    } cases[] = {
        {RGN_AND, SIMPLEREGION, "..##..."},
        {RGN_OR, SIMPLEREGION, "######."},
        {RGN_XOR, COMPLEXREGION, "##..##."},
        {RGN_DIFF, SIMPLEREGION, "##....."},
        {RGN_COPY, SIMPLEREGION, "####..."},
    };
    for (const auto &c : cases) {
        // The combine call must both return the kind of region produced and leave dst holding that
        // shape. XOR is complex because it leaves two separate pieces.
        EXPECT_EQ(CombineRgn(dst, a, b, c.mode), c.kind) << c.mode;
        std::string row;
        for (int x = 0; x < 7; ++x)
            row += PtInRegion(dst, x, 0) ? '#' : '.';
        EXPECT_EQ(row, c.row) << c.mode;
    }
    // A null source or an unknown mode fails with RGN_ERROR instead of producing a region.
    EXPECT_EQ(CombineRgn(dst, a, nullptr, RGN_OR), RGN_ERROR);
    EXPECT_EQ(CombineRgn(dst, a, b, 9), RGN_ERROR);
    HRGN none = CreateRectRgn(0, 0, 0, 0);
    // Intersecting with an empty region gives NULLREGION.
    EXPECT_EQ(CombineRgn(dst, a, none, RGN_AND), NULLREGION);
    // Offsetting by 10, 2 moves the one-row region so that it starts at (10, 2) and no longer
    // covers the origin.
    EXPECT_EQ(OffsetRgn(a, 10, 2), SIMPLEREGION);
    EXPECT_TRUE(PtInRegion(a, 10, 2));
    EXPECT_FALSE(PtInRegion(a, 0, 0));
    for (HRGN r : {a, b, dst, none})
        DeleteObject(r);
}

TEST(Region, RoundRectangleCutsItsCorners)
{
    // The 4 x 4 rounding removes the corner pixels, while edge midpoints and points just inside a
    // corner stay inside.
    HRGN rgn = CreateRoundRectRgn(0, 0, 20, 10, 4, 4);
    EXPECT_FALSE(PtInRegion(rgn, 0, 0));
    EXPECT_FALSE(PtInRegion(rgn, 19, 9));
    EXPECT_TRUE(PtInRegion(rgn, 2, 0));
    EXPECT_TRUE(PtInRegion(rgn, 0, 5));
    EXPECT_TRUE(PtInRegion(rgn, 19, 5));
    EXPECT_FALSE(PtInRegion(rgn, 20, 5));  // right edge exclusive
    // The bottom edge is exclusive, like the right edge.
    EXPECT_FALSE(PtInRegion(rgn, 10, 10));
    TRect box;
    GetRgnBox(rgn, &box);
    EXPECT_EQ(box, Rect(0, 0, 20, 10));
    DeleteObject(rgn);
}
