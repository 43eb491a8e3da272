/*
 * Checks colour conversion and rectangle helpers against fixed expectations. System colours are
 * resolved to RGB and packed colours are read back with red in the low byte. Rectangles keep right
 * and bottom exclusive, and the Win32-style rect functions are compared with their Qt equivalents.
 */
#include <gtest/gtest.h>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"

TEST(Color, SystemColoursResolveThroughTheClassicTable)
{
    // Each case pairs an input colour with the RGB value ColorToRGB must give. Plain colours,
    // clNone and raw RGB values must come back unchanged.
    const struct {
        TColor color;
        TColor rgb;
    } cases[] = {
        {clBtnFace, 0xC0C0C0},  {clBtnShadow, 0x808080}, {clBtnHighlight, 0xFFFFFF},
        {clWindow, 0xFFFFFF},   {clWindowText, 0x000000}, {clHighlight, 0x800000},
        {clInfoBk, 0xE1FFFF},   {clGrayText, 0x808080},  {clActiveCaption, 0x800000},
        {clRed, clRed},         {clNone, clNone},        {0x123456, 0x123456},
    };
    // The hex stream manipulator makes a failure name the input colour as a packed hex value.
    for (const auto &c : cases)
        EXPECT_EQ(ColorToRGB(c.color), c.rgb) << std::hex << c.color;
}

TEST(Color, ValuesKeepRedInTheLowByte)
{
    EXPECT_EQ(ToQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(clNavy), QColor(0, 0, 128));
    EXPECT_EQ(ToQColor(clBtnFace), QColor(192, 192, 192));
    EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56)), 0x563412);
    // RGB(1, 2, 3) packs as 0x030201: red in bits 0–7, green in bits 8–15 and blue in bits 16–23.
    EXPECT_EQ(RGB(1, 2, 3), 0x030201);
    EXPECT_EQ(GetBValue(0x563412), 0x56);
}

TEST(Geometry, RectanglesHaveExclusiveRightAndBottom)
{
    const TRect r = Rect(0, 0, 10, 5);
    EXPECT_TRUE(PtInRect(r, Point(0, 0)));
    EXPECT_TRUE(PtInRect(r, Point(9, 4)));
    EXPECT_FALSE(PtInRect(r, Point(10, 4)));
    EXPECT_FALSE(PtInRect(r, Point(9, 5)));
    EXPECT_EQ(ToQRect(r), QRect(0, 0, 10, 5));
    // A QRect is x, y, width, height, so (2, 3, 4, 5) becomes right 2 + 4 = 6 and bottom 3 + 5 =
    // 8.
    EXPECT_EQ(FromQRect(QRect(2, 3, 4, 5)), Rect(2, 3, 6, 8));
}

TEST(Geometry, IntersectionAndUnion)
{
    TRect out = Rect(1, 1, 2, 2);
    EXPECT_TRUE(IntersectRect(out, Rect(0, 0, 10, 10), Rect(5, 5, 20, 20)));
    EXPECT_EQ(out, Rect(5, 5, 10, 10));
    // Touching edges share no pixel.
    EXPECT_FALSE(IntersectRect(out, Rect(0, 0, 10, 10), Rect(10, 0, 20, 10)));
    // A failed intersection overwrites the output with the zero rectangle rather than leaving its
    // earlier contents.
    EXPECT_EQ(out, TRect{});
    // An empty input adds nothing to the union, so the result is just the other rectangle.
    EXPECT_TRUE(UnionRect(out, Rect(0, 0, 0, 0), Rect(3, 3, 4, 4)));
    EXPECT_EQ(out, Rect(3, 3, 4, 4));

    TRect r = Rect(10, 10, 20, 20);
    InflateRect(r, -2, 3);
    OffsetRect(r, 1, -1);
    // Inflating (10,10,20,20) by -2, 3 gives (12,7,18,23); offsetting by 1, -1 then gives
    // (13,6,19,22).
    EXPECT_EQ(r, Rect(13, 6, 19, 22));
    EXPECT_TRUE(IsRectEmpty(Rect(5, 5, 5, 9)));
    EXPECT_TRUE(IsRectEmpty(Rect(5, 5, 4, 9)));
}
