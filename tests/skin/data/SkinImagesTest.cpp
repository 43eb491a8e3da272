// The skin image builders, pixel for pixel: every source pixel carries its own colour, so each
// result pixel shows which source pixel it was copied from.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PixelFixtures.h"
#include "skin/data/SkinImages.h"

namespace {

// Source pixel (in picture coordinates) each result pixel must come from.
using SourceOf = std::function<QPoint(int x, int y)>;

// Compares every pixel of `b` with the source pixel `from` names, reporting the first mismatch.
void ExpectPixels(const TBitmap &b, int width, int height, const SourceOf &from, const std::string &what = "")
{
    ASSERT_EQ(b.Width(), width) << what;
    ASSERT_EQ(b.Height(), height) << what;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QPoint s = from(x, y);
            const QRgb want = s.x() < 0 ? qRgb(255, 255, 255) : Tag(s.x(), s.y());
            if (PixelAt(b, x, y) != want) {
                ADD_FAILURE() << what << " pixel (" << x << ", " << y << ") is from (" << qRed(PixelAt(b, x, y))
                              << ", " << qGreen(PixelAt(b, x, y)) << "), expected (" << s.x() << ", " << s.y() << ")";
                return;
            }
        }
}

// A nine-part geometry inside a skin rect at (4, 2) of a 40 x 30 picture.
struct Geometry {
    const char *name;
    TRect cr;
    TPoint lt, rt, lb, rb;
};

const TRect kSR = Rect(4, 2, 28, 20);  // 24 x 18
const Geometry kCorners{"points at the client corners", Rect(5, 4, 19, 13), {5, 4}, {19, 4}, {5, 13}, {19, 13}};
const Geometry kInner{"points inside the bands", Rect(5, 4, 19, 13), {8, 6}, {15, 7}, {7, 10}, {16, 11}};

// The new client rectangle and corner points for a result of w x h: right-hand points move with
// the width, bottom points with the height.
struct Resized {
    TRect ncr;
    TPoint lt, rt, lb, rb;
};

Resized ResizeTo(const Geometry &g, int w, int h)
{
    const int dw = w - kSR.Width(), dh = h - kSR.Height();
    return {Rect(g.cr.Left, g.cr.Top, g.cr.Right + dw, g.cr.Bottom + dh), g.lt, Point(g.rt.X + dw, g.rt.Y),
            Point(g.lb.X, g.lb.Y + dh), Point(g.rb.X + dw, g.rb.Y + dh)};
}

struct NinePartFlags {
    bool edges = false;   // all four edges stretched
    bool client = false;  // client stretched
    TbsStretchType type = stFull;
    bool drawClient = true;
};

void BuildNinePart(bool ex, const Geometry &g, int w, int h, const NinePartFlags &f, const TBitmap &source,
                   TBitmap &b)
{
    const Resized n = ResizeTo(g, w, h);
    auto build = ex ? CreateSkinImageEx : CreateSkinImage;
    build(g.lt, g.rt, g.lb, f.type, f.client, f.edges, f.edges, f.edges, f.edges, f.drawClient, h, w, kSR, source, b,
          n.ncr, n.rb, n.lb, n.rt, n.lt, g.cr, g.rb);
}

// Picture coordinates of skin-rect pixel (x, y).
QPoint InPicture(int x, int y) { return QPoint(kSR.Left + x, kSR.Top + y); }

// Tiled mapping of one axis: fixed margins at both ends, the middle repeated with its period.
int TiledAxis(int d, int size, int sourceSize, int lo, int hi)
{
    if (d < lo)
        return d;
    if (d >= size - (sourceSize - hi))
        return d - (size - sourceSize);
    return lo + (d - lo) % (hi - lo);
}

// Stretched mapping of one axis whose middle of `mid` pixels from `lo` doubles in the result.
int DoubledAxis(int d, int lo, int mid)
{
    if (d < lo)
        return d;
    if (d >= lo + 2 * mid)
        return d - mid;
    return lo + (d - lo) / 2;
}

}  // namespace

TEST(SkinImages, HorizontalStripCopiesTheEndsAndTilesTheMiddleCuttingTheLastTile)
{
    const TBitmap source = TaggedBitmap(40, 30);
    const TRect sr = Rect(5, 3, 35, 9);  // 30 x 6
    TBitmap b;
    CreateHSkinImage(10, 10, b, false, 99, 35, sr, source);
    // Ends copied; the middle tile at x = 10 is whole, the one at x = 20 cut to 5 pixels.
    ExpectPixels(b, 35, 6, [&](int x, int y) {
        const int sx = x < 20 ? x : (x < 25 ? x - 10 : x - 5);
        return QPoint(sr.Left + sx, sr.Top + y);
    });
}

TEST(SkinImages, HorizontalStripStretchesTheMiddleBetweenTheEnds)
{
    const TBitmap source = TaggedBitmap(40, 30);
    const TRect sr = Rect(5, 3, 35, 9);
    TBitmap b;
    CreateHSkinImage(10, 10, b, true, 6, 50, sr, source);
    ExpectPixels(b, 50, 6, [&](int x, int y) {
        // Middle: 10 source columns over 30 result columns, three copies of each.
        const int sx = x < 10 ? x : (x >= 40 ? x - 20 : 10 + (x - 10) / 3);
        return QPoint(sr.Left + sx, sr.Top + y);
    });
}

TEST(SkinImages, VerticalStripCopiesTheEndsAndTilesTheMiddle)
{
    const TBitmap source = TaggedBitmap(40, 40);
    const TRect sr = Rect(3, 5, 9, 35);  // 6 x 30
    TBitmap b;
    CreateVSkinImage(10, 10, b, false, 35, 99, sr, source);
    ExpectPixels(b, 6, 35, [&](int x, int y) {
        const int sy = y < 20 ? y : (y < 25 ? y - 10 : y - 5);
        return QPoint(sr.Left + x, sr.Top + sy);
    });
}

TEST(SkinImages, NinePartAtTheSkinRectSizeReproducesTheSkinRect)
{
    const TBitmap source = TaggedBitmap(40, 30);
    for (const Geometry &g : {kCorners, kInner})
        for (bool ex : {false, true})
            for (bool stretched : {false, true})
                for (TPixelFormat format : {pf24bit, pfDevice}) {
                    TBitmap b;
                    b.SetPixelFormat(format);
                    NinePartFlags f;
                    f.edges = f.client = stretched;
                    BuildNinePart(ex, g, kSR.Width(), kSR.Height(), f, source, b);
                    ExpectPixels(b, kSR.Width(), kSR.Height(), InPicture,
                                 std::string(g.name) + (ex ? " Ex" : "") + (stretched ? " stretched" : " tiled") +
                                     (format == pf24bit ? " 24-bit" : " 32-bit"));
                }
}

TEST(SkinImages, NinePartGrownByTilingRepeatsEdgesAndClientFromTheirStart)
{
    const TBitmap source = TaggedBitmap(40, 30);
    const Geometry &g = kCorners;
    TBitmap b;
    BuildNinePart(true, g, 50, 31, {}, source, b);
    ExpectPixels(b, 50, 31, [&](int x, int y) {
        return InPicture(TiledAxis(x, 50, 24, g.cr.Left, g.cr.Right), TiledAxis(y, 31, 18, g.cr.Top, g.cr.Bottom));
    });
}

TEST(SkinImages, NinePartGrownByStretchingScalesEdgesAndClient)
{
    const TBitmap source = TaggedBitmap(40, 30);
    const Geometry &g = kCorners;
    NinePartFlags f;
    f.edges = f.client = true;
    TBitmap b;
    // The middles double: 14 -> 28 columns and 9 -> 18 rows.
    BuildNinePart(false, g, 38, 27, f, source, b);
    ExpectPixels(b, 38, 27, [&](int x, int y) { return InPicture(DoubledAxis(x, 5, 14), DoubledAxis(y, 4, 9)); });
}

TEST(SkinImages, ClientStretchTypesStretchOneWayAndRepeatTheOther)
{
    const TBitmap source = TaggedBitmap(40, 30);
    const Geometry &g = kCorners;  // client 14 x 9 at (5, 4)
    struct Case {
        TbsStretchType type;
        int w, h;
        std::function<QPoint(int, int)> client;  // skin-rect pixel of client pixel (cx, cy)
    };
    const Case cases[] = {
        {stFull, 38, 27, [](int cx, int cy) { return QPoint(cx / 2, cy / 2); }},
        {stHorz, 50, 27, [](int cx, int cy) { return QPoint(cx % 14, cy / 2); }},
        {stVert, 38, 40, [](int cx, int cy) { return QPoint(cx / 2, cy % 9); }},
    };
    for (const Case &c : cases) {
        NinePartFlags f;
        f.client = true;
        f.type = c.type;
        TBitmap b;
        BuildNinePart(true, g, c.w, c.h, f, source, b);
        const Resized n = ResizeTo(g, c.w, c.h);
        ExpectPixels(b, c.w, c.h, [&](int x, int y) {
            if (!PtInRect(n.ncr, Point(x, y)))
                return InPicture(TiledAxis(x, c.w, 24, 5, 19), TiledAxis(y, c.h, 18, 4, 13));
            const QPoint s = c.client(x - n.ncr.Left, y - n.ncr.Top);
            return InPicture(g.cr.Left + s.x(), g.cr.Top + s.y());
        }, "stretch type " + std::to_string(c.type));
    }
}

TEST(SkinImages, NinePartWithoutTheClientLeavesTheClientAreaAlone)
{
    const TBitmap source = TaggedBitmap(40, 30);
    NinePartFlags f;
    f.drawClient = false;
    TBitmap b;
    BuildNinePart(true, kCorners, 30, 20, f, source, b);
    const Resized n = ResizeTo(kCorners, 30, 20);
    ExpectPixels(b, 30, 20, [&](int x, int y) {
        if (PtInRect(n.ncr, Point(x, y)))
            return QPoint(-1, -1);  // still the new bitmap's white
        return InPicture(TiledAxis(x, 30, 24, 5, 19), TiledAxis(y, 20, 18, 4, 13));
    });
}

TEST(SkinImages, ByClientKeepsTheMarginsAndStretchesTheRest)
{
    const TBitmap source = TaggedBitmap(40, 30);
    const TRect cr = Rect(5, 4, 19, 13);
    TBitmap b(38, 27);
    CreateSkinImageByClient(b, source, kSR, true, cr);
    ExpectPixels(b, 38, 27, [&](int x, int y) { return InPicture(DoubledAxis(x, 5, 14), DoubledAxis(y, 4, 9)); });
}

TEST(SkinImages, BorderImagesAreTheFourBandsOfTheNinePartImage)
{
    const TBitmap source = TaggedBitmap(40, 30);
    const int w = 61, h = 37;
    for (const Geometry &g : {kCorners, kInner})
        for (bool stretched : {false, true}) {
            const std::string what = std::string(g.name) + (stretched ? " stretched" : " tiled");
            NinePartFlags f;
            f.edges = stretched;
            TBitmap whole;
            BuildNinePart(true, g, w, h, f, source, whole);
            const Resized n = ResizeTo(g, w, h);
            TBitmap top, bottom, left, right;
            CreateSkinBorderImages(g.lt, g.rt, g.lb, stretched, stretched, stretched, stretched, h, w, kSR, source,
                                   bottom, right, top, left, n.ncr, n.rb, n.lb, n.rt, n.lt, g.cr, g.rb);
            auto same = [&](const TBitmap &band, int ox, int oy, int bw, int bh, const char *which) {
                ASSERT_EQ(band.Width(), bw) << what << " " << which;
                ASSERT_EQ(band.Height(), bh) << what << " " << which;
                for (int y = 0; y < bh; ++y)
                    for (int x = 0; x < bw; ++x)
                        ASSERT_EQ(PixelAt(band, x, y), PixelAt(whole, ox + x, oy + y))
                            << what << " " << which << " at " << x << ", " << y;
            };
            same(top, 0, 0, w, n.ncr.Top, "top");
            same(bottom, 0, n.ncr.Bottom, w, h - n.ncr.Bottom, "bottom");
            same(left, 0, n.ncr.Top, n.ncr.Left, n.ncr.Height(), "left");
            same(right, n.ncr.Right, n.ncr.Top, w - n.ncr.Right, n.ncr.Height(), "right");
        }
}

// The builders taking the nine-part value read the same flags and, grown to a size, place the
// pieces where the argument builders are told to; edges stretched and tiled in a mix, so a flag
// read for the wrong edge shows.
TEST(SkinImages, NinePartValueGrownToASizeBuildsWhatTheArgumentBuildersBuild)
{
    const TBitmap source = TaggedBitmap(40, 30);
    for (const Geometry &g : {kCorners, kInner})
        for (const TPoint size : {Point(61, 37), Point(24, 18), Point(20, 15)}) {
            const std::string what = std::string(g.name) + " at " + std::to_string(size.X) + "x" + std::to_string(size.Y);
            const int w = size.X, h = size.Y;
            TbsNinePart part;
            part.LeftTopPoint = g.lt;
            part.RightTopPoint = g.rt;
            part.LeftBottomPoint = g.lb;
            part.RightBottomPoint = g.rb;
            part.ClientRect = g.cr;
            part.StretchEffect = true;
            part.StretchType = stVert;
            part.LeftStretch = part.TopStretch = true;
            const Resized n = ResizeTo(g, w, h);

            TBitmap expected, built;
            CreateSkinImageEx(g.lt, g.rt, g.lb, stVert, true, false, false, true, true, true, h, w, kSR, source,
                              expected, n.ncr, n.rb, n.lb, n.rt, n.lt, g.cr, g.rb);
            CreateNinePartImage(built, w, h, part, part.Grown(w - kSR.Width(), h - kSR.Height()), kSR, source);
            EXPECT_TRUE(built.Image() == expected.Image()) << what;

            TBitmap top, bottom, left, right;
            CreateSkinBorderImages(g.lt, g.rt, g.lb, false, false, true, true, h, w, kSR, source, bottom, right, top,
                                   left, n.ncr, n.rb, n.lb, n.rt, n.lt, g.cr, g.rb);
            TbsBorderImages bands;
            CreateNinePartBorders(bands, w, h, part, part.Grown(w - kSR.Width(), h - kSR.Height()), kSR, source);
            EXPECT_TRUE(bands.Top.Image() == top.Image() && bands.Bottom.Image() == bottom.Image() &&
                        bands.Left.Image() == left.Image() && bands.Right.Image() == right.Image())
                << what;
        }
}

// Pieces of no length used to be tiled forever (each tile advancing by zero pixels).
TEST(SkinImages, ZeroLengthPiecesNeitherLoopNorReadOutsideThePiece)
{
    const TBitmap source = TaggedBitmap(40, 40);

    // Strips: the ends fill the skin rect, so the middle is widened to its first column.
    TBitmap strip;
    CreateHSkinImage(15, 15, strip, false, 6, 50, Rect(5, 3, 35, 9), source);
    ExpectPixels(strip, 50, 6, [](int x, int y) {
        return QPoint(5 + (x < 15 ? x : (x >= 35 ? x - 20 : 15)), 3 + y);
    });
    CreateVSkinImage(15, 15, strip, false, 50, 6, Rect(3, 5, 9, 35), source);
    ExpectPixels(strip, 6, 50, [](int x, int y) {
        return QPoint(3 + x, 5 + (y < 15 ? y : (y >= 35 ? y - 20 : 15)));
    });

    // Nine-part: the top edge and the client have no length; the rest is built.
    Geometry flat = kCorners;
    flat.rt = flat.lt;
    flat.cr = Rect(5, 4, 5, 13);
    TBitmap b;
    BuildNinePart(true, flat, 50, 31, {}, source, b);
    EXPECT_EQ(b.Width(), 50);
    EXPECT_EQ(PixelAt(b, 0, 0), Tag(kSR.Left, kSR.Top));

    // Border images: a band without a middle piece is left as it was.
    TBitmap top(3, 3), bottom, left, right;
    const Resized n = ResizeTo(flat, 50, 31);
    CreateSkinBorderImages(flat.lt, flat.rt, flat.lb, false, false, false, false, 31, 50, kSR, source, bottom,
                           right, top, left, n.ncr, n.rb, n.lb, n.rt, n.lt, flat.cr, flat.rb);
    EXPECT_EQ(top.Width(), 3);
    EXPECT_EQ(bottom.Width(), 50);
}

TEST(SkinImages, SkinRectReachingOutsideThePictureCopiesOnlyWhatIsThere)
{
    const TBitmap source = TaggedBitmap(40, 30);
    const TRect sr = Rect(30, 20, 50, 40);  // only its top-left 10 x 10 lies in the picture
    TBitmap b;
    CreateHSkinImage(5, 5, b, true, 20, 20, sr, source);
    // Ends and middle line up 1:1 here, so the result shows the picture's part where there is one.
    ExpectPixels(b, 20, 20, [&](int x, int y) {
        return x < 10 && y < 10 ? QPoint(sr.Left + x, sr.Top + y) : QPoint(-1, -1);
    });
}

TEST(SkinImages, EmptySourceSizesTheResultAndDrawsNothing)
{
    const TBitmap empty;
    TBitmap b;
    BuildNinePart(true, kCorners, 30, 20, {}, empty, b);
    ExpectPixels(b, 30, 20, [](int, int) { return QPoint(-1, -1); });
    TBitmap top(2, 2), bottom(2, 2), left(2, 2), right(2, 2);
    const Resized n = ResizeTo(kCorners, 30, 20);
    CreateSkinBorderImages(kCorners.lt, kCorners.rt, kCorners.lb, false, false, false, false, 20, 30, kSR, empty,
                           bottom, right, top, left, n.ncr, n.rb, n.lb, n.rt, n.lt, kCorners.cr, kCorners.rb);
    for (const TBitmap *band : {&top, &bottom, &left, &right})
        EXPECT_EQ(band->Width(), 2);
}
