/*
 * Tests TFont, the font wrapper that converts to a QFont. It maps Windows family names to
 * installed families and converts point sizes to pixel heights at 96 pixels per inch. It applies
 * the sign convention for heights and fires OnChange once for each real change.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "platform/gfx/Font.h"

TEST(Font, WindowsNamesResolveToInstalledFamilies)
{
    // These families must be installed on the machine running the tests.
    EXPECT_EQ(ResolveFontFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(ResolveFontFamily("Tahoma"), "DejaVu Sans");
    TFont f;
    EXPECT_EQ(f.Name(), "Tahoma");
    EXPECT_EQ(QFontInfo(f.ToQFont()).family(), "DejaVu Sans");
}

TEST(Font, SizeAndHeightConvertAtNinetySixPixelsPerInch)
{
    const struct {
        int points;
        int height;
    } cases[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {14, -19}};
    for (const auto &c : cases) {
        TFont f;
        // At 96 pixels per inch the height is minus points × 96 / 72, rounded. For example, 8
        // points is 10.67 pixels, giving -11, and 14 points is 18.67 pixels, giving -19.
        f.SetSize(c.points);
        EXPECT_EQ(f.Height(), c.height) << c.points;
        EXPECT_EQ(f.Size(), c.points) << c.points;
    }
}

TEST(Font, PositiveHeightIsTheCellHeightNegativeTheCharacterHeight)
{
    TFont f;
    f.SetName("Arial");
    for (int cell : {12, 14, 20, 33}) {
        // A positive height must produce a QFont whose line height is at most the cell and no more
        // than 2 pixels short of it.
        f.SetHeight(cell);
        const int h = QFontMetrics(f.ToQFont()).height();
        EXPECT_LE(h, cell) << cell;
        EXPECT_GE(h, cell - 2) << cell;
    }
    // A negative height goes straight to the pixel size, so the line height, including leading,
    // comes out larger than 14.
    f.SetHeight(-14);
    EXPECT_EQ(f.ToQFont().pixelSize(), 14);
    EXPECT_GT(QFontMetrics(f.ToQFont()).height(), 14);
}

TEST(Font, ChangesRunOnChangeAndStylesReachTheQtFont)
{
    TFont f;
    int changes = 0;
    f.OnChange = [&] { ++changes; };
    f.SetStyle({fsBold, fsUnderline});
    f.SetColor(clRed);
    f.SetColor(clRed);  // no change
    TFont other;
    other.SetName("Arial");
    f.Assign(other);
    // Three changes are counted: the style, the first colour and Assign. Setting the colour to its
    // current value fires nothing.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(f.Name(), "Arial");
    EXPECT_TRUE(f.Style().Empty());

    // Adding style sets gives their union: bold, italic and strike-out but no underline.
    f.SetStyle(TFontStyles{fsBold} + TFontStyles{fsItalic, fsStrikeOut});
    const QFont q = f.ToQFont();
    EXPECT_TRUE(q.bold());
    EXPECT_TRUE(q.italic());
    EXPECT_TRUE(q.strikeOut());
    EXPECT_FALSE(q.underline());
}
