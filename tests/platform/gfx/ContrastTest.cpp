/*
 * Tests the readability helpers. ContrastRatio gives a ratio from 1 to 21 and accepts system
 * colours. ReadableFill darkens or lightens a fill only until its text reaches the target ratio.
 * ReadableText keeps readable text or swaps it for black or white. The shaded-fill tests check a
 * lower bound of 4.5 and an upper bound of 5.0, so over-shading fails as surely as under-shading.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gfx/Color.h"
#include "platform/gfx/Contrast.h"

TEST(Contrast, RatioRunsFromOneToTwentyOneAndResolvesSystemColours)
{
    // The ratio is symmetric, so swapping the arguments gives the same 21 for black against white.
    EXPECT_DOUBLE_EQ(ContrastRatio(clBlack, RGB(255, 255, 255)), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(RGB(255, 255, 255), clBlack), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(clTeal, clTeal), 1.0);
    // The 16.0 expectation only holds if clHighlight is first resolved to the navy 0x800000 shown
    // in the colour tests.
    EXPECT_NEAR(ContrastRatio(clHighlight, clHighlightText), 16.0, 0.05);  // navy under white
    EXPECT_NEAR(ContrastRatio(RGB(48, 140, 198), RGB(255, 255, 255)), 3.69, 0.01);
}

TEST(Contrast, AFillTooCloseToItsTextIsShadedJustEnoughKeepingItsHue)
{
    const struct {
        const char *what;
        TColor fill, text;
    } cases[] = {
        {"orange under white", RGB(0xD9, 0x6C, 0x35), RGB(255, 255, 255)},
        {"light blue under white", RGB(0x3D, 0x80, 0xE6), RGB(255, 255, 255)},
        {"pale green under dark text", RGB(0x60, 0x80, 0x50), RGB(0x20, 0x20, 0x20)},
        {"dark text on a darker fill", RGB(0x10, 0x10, 0x10), RGB(0x20, 0x20, 0x20)},
        {"mid grey text", RGB(0x70, 0x70, 0x70), RGB(0x76, 0x76, 0x76)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const TColor shaded = ReadableFill(c.fill, c.text, 4.5);
        EXPECT_GE(ContrastRatio(shaded, c.text), 4.5);
        // The upper bound keeps a passing fill close to the original colour instead of pushing it
        // to black or white.
        EXPECT_LT(ContrastRatio(shaded, c.text), 5.0) << "shaded no further than needed";
    }
    // Darkened, an orange stays an orange: its channels keep their proportions.
    const TColor orange = ReadableFill(RGB(0xD9, 0x6C, 0x35), RGB(255, 255, 255), 4.5);
    // Comparing green and blue against red, to within 0.02, shows that the shading scales all
    // three channels together rather than shifting the hue.
    EXPECT_NEAR(double(GetGValue(orange)) / GetRValue(orange), double(0x6C) / 0xD9, 0.02);
    EXPECT_NEAR(double(GetBValue(orange)) / GetRValue(orange), double(0x35) / 0xD9, 0.02);
}

TEST(Contrast, AReadableFillIsKept)
{
    // A fill that already reaches 4.5 against its text is returned as the exact same value, not a
    // recomputed one.
    EXPECT_EQ(ReadableFill(clHighlight, clHighlightText, 4.5), 0x800000);
    EXPECT_EQ(ReadableFill(RGB(0xCD, 0xE6, 0xF7), RGB(0x1E, 0x39, 0x5B), 4.5), RGB(0xCD, 0xE6, 0xF7));
}

TEST(Contrast, TextThatDoesNotReadOnItsFillTurnsBlackOrWhiteWhicheverReads)
{
    const struct {
        const char *what;
        TColor text, fill, expected;
    } cases[] = {
        {"readable text is kept", clNavy, RGB(255, 255, 255), clNavy},
        {"light text on white", RGB(0xE0, 0xE0, 0xE0), RGB(255, 255, 255), clBlack},
        {"black on a dark fill", clBlack, RGB(0x20, 0x20, 0x40), clWhite},
        {"mid grey on mid grey", RGB(0x80, 0x80, 0x80), RGB(0x77, 0x77, 0x77), clBlack},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The returned text must equal the expected colour exactly and also reach 4.5 against the
        // fill. A fallback of black or white therefore has to be the one of the two that actually
        // reads.
        const TColor text = ReadableText(c.text, c.fill);
        EXPECT_EQ(text, c.expected);
        EXPECT_GE(ContrastRatio(text, c.fill), 4.5);
    }
}
