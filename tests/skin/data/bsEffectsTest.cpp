// The effect bitmap: transitions and effects on small bitmaps, checked channel by channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include "PixelFixtures.h"
#include "platform/gfx/Bitmap.h"
#include "skin/data/bsEffects.h"

namespace {

// A bitmap of width x height with every channel of pixel (x, y) set to value(x, y).
TbsEffectBmp Gray(int width, int height, const std::function<int(int, int)> &value)
{
    TbsEffectBmp b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t v = value(x, y) & 0xFF;
            b.SetPixel(x, y, v | (v << 8) | (v << 16));
        }
    return b;
}

TbsEffectBmp Flat(int width, int height, int value)
{
    return Gray(width, height, [=](int, int) { return value; });
}

// The blue channel of every pixel, row by row.
std::vector<int> Channel(const TbsEffectBmp &b)
{
    std::vector<int> out;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            out.push_back(b.GetPixel(x, y) & 0xFF);
    return out;
}

using Transition = void (TbsEffectBmp::*)(const TbsEffectBmp &, double);

}  // namespace

TEST(EffectBmp, LayoutIsTwentyFourBitRowsPaddedToFourBytes)
{
    TbsEffectBmp b(5, 3);
    EXPECT_EQ(b.Stride(), 16);  // 5 * 3 + 5 mod 4
    EXPECT_EQ(b.Size(), 48);
    b.SetPixel(1, 2, 0x00112233);
    const uint8_t *p = b.RowPtr(2) + 3;
    EXPECT_EQ(p[0], 0x33);  // the value's low byte first, in the blue slot
    EXPECT_EQ(p[1], 0x22);
    EXPECT_EQ(p[2], 0x11);
    EXPECT_EQ(b.GetPixel(1, 2), 0x00112233u);
    EXPECT_EQ(b.RowPtr(3), nullptr);
    b.SetPixel(9, 9, 0xFFFFFF);  // outside: ignored
    EXPECT_EQ(b.GetPixel(9, 9), 0u);
}

TEST(EffectBmp, CopiesABitmapInAndDrawsItBack)
{
    const TBitmap source = TaggedBitmap(4, 3, pfDevice);
    const TbsEffectBmp e = TbsEffectBmp::CreateFromHBitmap(source);
    ASSERT_EQ(e.Width(), 4);
    ASSERT_EQ(e.Height(), 3);
    EXPECT_EQ(e.GetPixel(3, 2), Tag(3, 2) & 0xFFFFFFu);  // $RRGGBB

    TBitmap target(6, 5);
    e.Draw(target.Canvas(), 2, 1);
    EXPECT_EQ(PixelAt(target, 2, 1), Tag(0, 0));
    EXPECT_EQ(PixelAt(target, 5, 3), Tag(3, 2));
    EXPECT_EQ(PixelAt(target, 1, 1), qRgb(255, 255, 255));
}

// A bitmap at scale 2 goes in as its device pixels and comes back, turned or not, at its own scale
// and size, into a bitmap of either pixel format.
TEST(EffectBmp, ABitmapAtScaleTwoKeepsItsScaleThroughTheBuffer)
{
    TBitmap source = TaggedBitmap(3, 2, pfDevice);
    source.SetScale(2);
    const TbsEffectBmp e(source);
    ASSERT_EQ(e.Width(), 6);
    ASSERT_EQ(e.Height(), 4);
    EXPECT_EQ(e.Scale(), 2);
    TbsEffectBmp turned(e.Height(), e.Width());
    e.RotateLeftTo(turned);
    EXPECT_EQ(turned.Scale(), 2);
    for (TPixelFormat format : {pf24bit, pfDevice}) {
        TBitmap back;
        back.SetPixelFormat(format);
        back.SetScale(1);
        e.AssignTo(back);
        EXPECT_EQ(back.Scale(), 2) << format;
        EXPECT_EQ(back.Width(), 3) << format;
        EXPECT_EQ(back.Height(), 2) << format;
        EXPECT_EQ(back.PixelFormat(), format);
        EXPECT_EQ(back.Image(), source.Image().convertToFormat(back.Image().format())) << format;
    }
}

TEST(EffectBmp, MorphBlendsByTheClampedFactor)
{
    struct Case {
        double kf;
        int expected;
    };
    // old 100, new 200
    for (const Case c : {Case{0, 100}, Case{1, 200}, Case{1.7, 200}, Case{-3, 100}, Case{0.5, 150}, Case{0.25, 125}}) {
        TbsEffectBmp b = Flat(3, 2, 100);
        b.Morph(Flat(3, 2, 200), c.kf);
        EXPECT_EQ(Channel(b), std::vector<int>(6, c.expected)) << c.kf;
    }
}

TEST(EffectBmp, TransitionsBetweenDifferentSizesChangeNothing)
{
    const Transition all[] = {&TbsEffectBmp::Morph,          &TbsEffectBmp::MorphGrad,
                              &TbsEffectBmp::MorphLeftGrad,  &TbsEffectBmp::MorphRightGrad,
                              &TbsEffectBmp::MorphLeftSlide, &TbsEffectBmp::MorphRightSlide,
                              &TbsEffectBmp::MorphPush};
    for (Transition t : all) {
        TbsEffectBmp b = Flat(4, 3, 10);
        (b.*t)(Flat(4, 4, 200), 0.5);
        (b.*t)(Flat(3, 3, 200), 0.5);
        EXPECT_EQ(Channel(b), std::vector<int>(12, 10));
    }
}

// Old pixels 0, new pixels 200 + column, so each result tells how much of which column it holds.
TEST(EffectBmp, ColumnTransitionsOnOneRow)
{
    struct Case {
        const char *name;
        Transition t;
        int width;
        double kf;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // n = 4, band 2, columns 2..6 new, fading to old outwards by halves (100.5 rounds to 100).
        {"grad", &TbsEffectBmp::MorphGrad, 8, 0.5, {0, 100, 202, 203, 204, 205, 206, 104}},
        // n = 2, step 1/2: column 0 new, 1 half, 2 old.
        {"left grad", &TbsEffectBmp::MorphLeftGrad, 5, 0.4, {200, 100, 0, 0, 0}},
        // m = 3, step 1/2: column 4 new, 3 half.
        {"right grad", &TbsEffectBmp::MorphRightGrad, 5, 0.4, {0, 0, 0, 102, 204}},
        // n = 2: the new image's last two columns arrive at the left.
        {"left slide", &TbsEffectBmp::MorphLeftSlide, 4, 0.5, {202, 203, 0, 0}},
        {"right slide", &TbsEffectBmp::MorphRightSlide, 4, 0.5, {0, 0, 200, 201}},
        {"left slide full", &TbsEffectBmp::MorphLeftSlide, 4, 1.0, {201, 202, 203, 0}},
    };
    for (const Case &c : cases) {
        TbsEffectBmp b = Flat(c.width, 1, 0);
        (b.*c.t)(Gray(c.width, 1, [](int x, int) { return 200 + x; }), c.kf);
        EXPECT_EQ(Channel(b), c.expected) << c.name;
    }
}

TEST(EffectBmp, PushMovesTheOldImageRightAndBringsInTheNewOne)
{
    TbsEffectBmp b = Gray(4, 1, [](int x, int) { return 10 + x; });
    b.MorphPush(Gray(4, 1, [](int x, int) { return 200 + x; }), 0.5);
    // n = 2: old moves right by three columns; columns 0..2 get the new columns 1..3.
    EXPECT_EQ(Channel(b), (std::vector<int>{201, 202, 203, 10}));
}

TEST(EffectBmp, GradRunsDownTheRowsOfATallBitmap)
{
    TbsEffectBmp b = Flat(1, 8, 0);
    b.MorphGrad(Gray(1, 8, [](int, int y) { return 200 + y; }), 0.5);
    EXPECT_EQ(Channel(b), (std::vector<int>{0, 100, 202, 203, 204, 205, 206, 104}));
}

// One-pixel-wide bitmaps leave no room for a wipe: the transitions whose column count is held to
// 1 .. width - 1 used to run past the last column.
TEST(EffectBmp, OnePixelWideTransitionsStayInsideTheBitmap)
{
    for (Transition t : {&TbsEffectBmp::MorphLeftGrad, &TbsEffectBmp::MorphLeftSlide, &TbsEffectBmp::MorphRightSlide})
        for (double kf : {0.0, 0.5, 1.0, 5.0}) {
            TbsEffectBmp b = Flat(1, 3, 10);
            (b.*t)(Flat(1, 3, 200), kf);
            EXPECT_EQ(Channel(b), std::vector<int>(3, 10)) << kf;
        }
    for (Transition t : {&TbsEffectBmp::MorphGrad, &TbsEffectBmp::MorphRightGrad, &TbsEffectBmp::MorphPush})
        for (double kf : {-1.0, 0.0, 0.5, 1.0, 1e12}) {
            TbsEffectBmp b = Flat(1, 1, 10);
            (b.*t)(Flat(1, 1, 200), kf);
            EXPECT_EQ(b.Width(), 1);
        }
}

// A negative factor used to put the growing band's ends outside the bitmap.
TEST(EffectBmp, NegativeGradFactorActsAsZero)
{
    TbsEffectBmp atZero = Flat(8, 2, 0), negative = Flat(8, 2, 0);
    const TbsEffectBmp fresh = Flat(8, 2, 200);
    atZero.MorphGrad(fresh, 0);
    negative.MorphGrad(fresh, -2.5);
    EXPECT_EQ(Channel(negative), Channel(atZero));
}

TEST(EffectBmp, ColourEffects)
{
    struct Case {
        const char *name;
        std::function<void(TbsEffectBmp &)> apply;
        int in, out;
    };
    const Case cases[] = {
        {"brightness black", [](TbsEffectBmp &b) { b.ChangeBrightness(0.5); }, 0, 128},  // 127.5 to even
        {"brightness white", [](TbsEffectBmp &b) { b.ChangeBrightness(0.5); }, 255, 255},
        {"brightness clamped", [](TbsEffectBmp &b) { b.ChangeBrightness(4); }, 3, 255},
        {"darkness", [](TbsEffectBmp &b) { b.ChangeDarkness(0.3); }, 100, 70},
        {"darkness clamped", [](TbsEffectBmp &b) { b.ChangeDarkness(-1); }, 100, 100},
        {"gray of gray", [](TbsEffectBmp &b) { b.GrayScale(); }, 100, 100},
        {"invert", [](TbsEffectBmp &b) { b.Invert(); }, 55, 200},
    };
    for (const Case &c : cases) {
        TbsEffectBmp b = Flat(2, 2, c.in);
        c.apply(b);
        EXPECT_EQ(Channel(b), std::vector<int>(4, c.out)) << c.name;
    }
}

TEST(EffectBmp, GrayScaleWeighsTheChannels)
{
    TbsEffectBmp b(2, 1);
    b.SetPixel(0, 0, 0x00FF00);  // pure green
    b.SetPixel(1, 0, 0x640000);  // the value's high byte is the red byte: red 100
    b.GrayScale();
    EXPECT_EQ(b.GetPixel(0, 0), 0x969696u);  // 0.59 * 255 = 150.45
    EXPECT_EQ(b.GetPixel(1, 0), 0x1E1E1Eu);  // 0.30 * 100 = 30
}

TEST(EffectBmp, MonoNoiseMovesAllThreeChannelsTogetherWithinHalfTheAmount)
{
    TbsEffectBmp b = Flat(20, 20, 128);
    b.AddMonoNoise(50);
    bool changed = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const uint32_t p = b.GetPixel(x, y);
            const int v = p & 0xFF;
            EXPECT_EQ((p >> 8) & 0xFF, static_cast<uint32_t>(v));
            EXPECT_EQ((p >> 16) & 0xFF, static_cast<uint32_t>(v));
            EXPECT_GE(v, 128 - 25);
            EXPECT_LT(v, 128 + 25);
            changed |= v != 128;
        }
    EXPECT_TRUE(changed);
    // The same picture gets the same grain every time, scattered over many values.
    TbsEffectBmp again = Flat(20, 20, 128);
    again.AddMonoNoise(50);
    EXPECT_EQ(Channel(again), Channel(b));
    const std::vector<int> grain = Channel(b);
    EXPECT_GE(std::set<int>(grain.begin(), grain.end()).size(), 40u);
    TbsEffectBmp none = Flat(2, 2, 128);
    none.AddMonoNoise(0);
    EXPECT_EQ(Channel(none), std::vector<int>(4, 128));
}

TEST(EffectBmp, SplitBlurAveragesDiagonalSamplesInPlace)
{
    TbsEffectBmp one = Flat(1, 1, 77);
    one.SplitBlur(1);
    EXPECT_EQ(Channel(one), std::vector<int>{77});

    // One row 0, 100, 200: each pixel takes the blurred pixel on its left.
    TbsEffectBmp row = Gray(3, 1, [](int x, int) { return x * 100; });
    row.SplitBlur(1);
    EXPECT_EQ(Channel(row), (std::vector<int>{50, 125, 162}));

    TbsEffectBmp untouched = Gray(3, 1, [](int x, int) { return x * 100; });
    untouched.SplitBlur(0);
    EXPECT_EQ(Channel(untouched), (std::vector<int>{0, 100, 200}));
}

TEST(EffectBmp, QuarterTurnsAndFlip)
{
    // 3 x 2 source with values 10 * y + x.
    const TbsEffectBmp b = Gray(3, 2, [](int x, int y) { return 10 * y + x; });
    TbsEffectBmp left(2, 3), right(2, 3), flipped(3, 2), wrong(3, 3);
    b.RotateLeftTo(left);
    b.RotateRightTo(right);
    b.FlipVertTo(flipped);
    b.RotateLeftTo(wrong);
    EXPECT_EQ(Channel(left), (std::vector<int>{2, 12, 1, 11, 0, 10}));
    EXPECT_EQ(Channel(right), (std::vector<int>{10, 0, 11, 1, 12, 2}));
    EXPECT_EQ(Channel(flipped), (std::vector<int>{10, 11, 12, 0, 1, 2}));
    EXPECT_EQ(Channel(wrong), std::vector<int>(9, 0));

    TbsEffectBmp inPlace = b;
    inPlace.FlipVertTo(inPlace);
    EXPECT_EQ(Channel(inPlace), Channel(flipped));
}

// The descriptor's transition word reaches its own transition: each kind gives what its routine
// gives, and the fixture tells every routine apart, so a kind sent to the wrong one shows.
TEST(EffectBmp, EveryMorphKindRunsItsOwnTransition)
{
    const struct {
        TbsMorphKind kind;
        Transition routine;
    } table[] = {
        {mkDefault, &TbsEffectBmp::Morph},
        {mkGradient, &TbsEffectBmp::MorphGrad},
        {mkLeftGradient, &TbsEffectBmp::MorphLeftGrad},
        {mkRightGradient, &TbsEffectBmp::MorphRightGrad},
        {mkLeftSlide, &TbsEffectBmp::MorphLeftSlide},
        {mkRightSlide, &TbsEffectBmp::MorphRightSlide},
        {mkPush, &TbsEffectBmp::MorphPush},
    };
    const auto from = [] { return Gray(6, 3, [](int x, int y) { return 10 * x + 3 * y; }); };
    const TbsEffectBmp to = Gray(6, 3, [](int x, int y) { return 200 - 20 * x + 7 * y; });
    std::vector<std::vector<int>> seen;
    for (const auto &row : table) {
        TbsEffectBmp byKind = from(), direct = from();
        byKind.MorphByKind(row.kind, to, 0.4);
        (direct.*row.routine)(to, 0.4);
        EXPECT_EQ(Channel(byKind), Channel(direct)) << "kind " << int(row.kind);
        for (const std::vector<int> &other : seen)
            EXPECT_NE(Channel(byKind), other) << "kind " << int(row.kind) << " looks like an earlier kind";
        seen.push_back(Channel(byKind));
    }
}

// The inactive looks with their factors: lighter by half, darker by 0.3, grey, noise of 50,
// blur of one pixel, inverted; every look differs from the others on the fixture.
TEST(EffectBmp, EveryInactiveEffectAppliesItsLookWithItsFactor)
{
    const auto fixture = [] {
        TbsEffectBmp b(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                b.SetPixel(x, y, (uint32_t(40 + 30 * x) << 16) | (uint32_t(90 + 20 * y) << 8) | uint32_t(20 + 9 * x * y));
        return b;
    };
    const auto pixels = [](const TbsEffectBmp &b) {
        std::vector<uint32_t> out;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                out.push_back(b.GetPixel(x, y));
        return out;
    };
    const struct {
        TbsInactiveEffect effect;
        std::function<void(TbsEffectBmp &)> look;
    } table[] = {
        {ieBrightness, [](TbsEffectBmp &b) { b.ChangeBrightness(0.5); }},
        {ieDarkness, [](TbsEffectBmp &b) { b.ChangeDarkness(0.3); }},
        {ieGrayScale, [](TbsEffectBmp &b) { b.GrayScale(); }},
        {ieSplitBlur, [](TbsEffectBmp &b) { b.SplitBlur(1); }},
        {ieInvert, [](TbsEffectBmp &b) { b.Invert(); }},
    };
    std::vector<std::vector<uint32_t>> seen{pixels(fixture())};
    for (const auto &row : table) {
        TbsEffectBmp applied = fixture(), expected = fixture();
        applied.ApplyInactiveEffect(row.effect);
        row.look(expected);
        EXPECT_EQ(pixels(applied), pixels(expected)) << "effect " << int(row.effect);
        for (const std::vector<uint32_t> &other : seen)
            EXPECT_NE(pixels(applied), other) << "effect " << int(row.effect) << " looks like another";
        seen.push_back(pixels(applied));
    }
    // Noise: every pixel moves by one value in [-25, 25) on all three channels.
    TbsEffectBmp noisy = Flat(16, 16, 128);
    noisy.ApplyInactiveEffect(ieNoise);
    int spread = 0;
    for (int v : Channel(noisy)) {
        EXPECT_GE(v, 128 - 25);
        EXPECT_LT(v, 128 + 25);
        spread = std::max(spread, std::abs(v - 128));
    }
    EXPECT_GT(spread, 12) << "a noise of 50 moves some pixel by more than a quarter of it";
}
