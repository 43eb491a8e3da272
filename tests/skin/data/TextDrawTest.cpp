// Text measuring, shortening with "..." and single-line drawing.
#include <gtest/gtest.h>

#include <string>

#include "PixelFixtures.h"
#include "skin/data/TextDraw.h"

namespace {

// A 200 by 40 bitmap whose canvas measures and draws with Arial at one fixed height.
struct TextCanvas {
    TBitmap bitmap{200, 40};
    // Declared after bitmap, so it binds to a bitmap that is already constructed.
    TCanvas &canvas = bitmap.Canvas();
    TextCanvas()
    {
        canvas.Font.SetName("Arial");
        canvas.Font.SetHeight(-12);
    }
};

// Invalid UTF-8 does not survive Qt's decode and re-encode byte for byte, so equality means the
// bytes are valid.
bool IsValidUtf8(const std::string &s) { return QString::fromUtf8(s.data(), s.size()).toUtf8() == QByteArray(s.data(), s.size()); }

}  // namespace

TEST(TextDraw, MeasuresWidthAndHeight)
{
    TextCanvas t;
    EXPECT_GT(WideTextWidth(t.canvas, "Hello"), WideTextWidth(t.canvas, "Hel"));
    EXPECT_GT(WideTextHeight(t.canvas, "Hello"), 0);
    EXPECT_EQ(WideTextWidth(t.canvas, ""), 0);
}

TEST(TextDraw, ShortensByWholeCharactersUntilTheEllipsisFits)
{
    TextCanvas t;
    const std::string fits = "Notes";
    std::string unchanged = fits;
    // A width exactly equal to the text's own width leaves the text unchanged.
    CorrectTextByWidth(t.canvas, unchanged, WideTextWidth(t.canvas, fits));
    EXPECT_EQ(unchanged, fits);

    std::string tiny = "Reminder";
    // Even when "..." itself is too wide, the result is "..." alone rather than empty.
    CorrectTextByWidth(t.canvas, tiny, WideTextWidth(t.canvas, "...") - 1);
    EXPECT_EQ(tiny, "...");

    for (const std::string &original : {std::string("Weekly reminder text"), std::string("每周提醒事项的标题文字")}) {
        // Half the full width forces shortening for both the Latin text and the Chinese text.
        const int width = WideTextWidth(t.canvas, original) / 2;
        std::string shortened = original;
        CorrectTextByWidth(t.canvas, shortened, width);
        ASSERT_GE(shortened.size(), 3u);
        EXPECT_EQ(shortened.substr(shortened.size() - 3), "...");
        EXPECT_LE(WideTextWidth(t.canvas, shortened), width);
        const std::string kept = shortened.substr(0, shortened.size() - 3);
        EXPECT_TRUE(IsValidUtf8(kept)) << "a character was split";
        EXPECT_EQ(original.compare(0, kept.size(), kept), 0);
        // One character more would not have fitted.
        const size_t next = kept.size() + (static_cast<unsigned char>(original[kept.size()]) >= 0xE0 ? 3 : 1);
        EXPECT_GT(WideTextWidth(t.canvas, original.substr(0, next) + "..."), width);
    }
}

TEST(TextDraw, AnsiTextDrawsOneLineAndNothingWhenEmpty)
{
    TextCanvas t;
    // A clear brush leaves the background unpainted, so only glyph pixels differ from the white
    // that the checks expect of a fresh bitmap.
    t.canvas.Brush.Style = bsClear;
    DrawAnsiText(t.canvas, "", Rect(0, 0, 200, 40));
    auto inked = [&](int x0, int x1) {
        for (int y = 0; y < 40; ++y)
            for (int x = x0; x < x1; ++x)
                if (PixelAt(t.bitmap, x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    EXPECT_FALSE(inked(0, 200));
    // The CRLF text is drawn into a rectangle starting at x 10.
    DrawAnsiText(t.canvas, "Line one\r\nLine two", Rect(10, 0, 200, 40));
    EXPECT_FALSE(inked(0, 10));  // left aligned from the rectangle's left edge
    EXPECT_TRUE(inked(10, 200));
}
