// Magnetic snapping as a pure function: the pull of each edge, the hold until the cursor has moved
// far enough, and which edge wins when a window is near two.
#include "skin/frame/MagneticSnap.h"

#include <gtest/gtest.h>

namespace {

constexpr TRect kArea{0, 0, 1280, 760};

TPoint Move(TbsMagneticState &state, int left, int top, const TPoint &cursor, int width = 200, int height = 100)
{
    MagneticMove(state, left, top, width, height, kArea, cursor, 5);
    return Point(left, top);
}

TEST(MagneticSnapTest, EachEdgePullsAWindowWithinTheDistance)
{
    struct Case {
        int left, top;
        TPoint expected;
    } cases[] = {
        {4, 300, {0, 300}},                   // left edge, 4 pixels off
        {5, 300, {5, 300}},                   // 5 is not within 5
        {-4, 300, {0, 300}},                  // from outside as well
        {500, 3, {500, 0}},                   // top
        {1280 - 200 + 4, 300, {1080, 300}},   // right
        {500, 760 - 100 - 2, {500, 660}},     // bottom
        {500, 300, {500, 300}},               // nowhere near
    };
    for (const Case &c : cases) {
        TbsMagneticState state;
        EXPECT_EQ(Move(state, c.left, c.top, Point(600, 400)), c.expected) << c.left << "," << c.top;
    }
}

TEST(MagneticSnapTest, ASnappedWindowStaysUntilTheCursorPullsItAway)
{
    TbsMagneticState state;
    EXPECT_EQ(Move(state, 4, 300, Point(104, 350)), Point(0, 300));
    // Held: the cursor has moved 5 pixels from where the window snapped, not more.
    EXPECT_EQ(Move(state, 3, 300, Point(109, 350)), Point(0, 300));
    // More than 5: the window follows the cursor, also on the move that leaves the edge.
    EXPECT_EQ(Move(state, 2, 300, Point(110, 350)), Point(6, 300));
    EXPECT_EQ(Move(state, 12, 300, Point(112, 350)), Point(8, 300));
    // Away from the edge the window is where the drag puts it.
    EXPECT_EQ(Move(state, 20, 300, Point(120, 350)), Point(20, 300));
}

TEST(MagneticSnapTest, AWindowNearBothEdgesEndsAtTheRightAndBottomOnes)
{
    TbsMagneticState state;
    // A window as wide as the area, 3 pixels off both side edges.
    const TPoint p = Move(state, 3, 3, Point(0, 0), 1280, 760);
    EXPECT_EQ(p, Point(0, 0));
    TbsMagneticState other;
    EXPECT_EQ(Move(other, 2, 2, Point(0, 0), 1276, 756), Point(4, 4));
}

}  // namespace
