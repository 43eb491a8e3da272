// The program's icon at every size a task list or title bar asks for is the whole picture made
// smaller, not a corner of the larger one; the tool-bar glyphs read on a light and a dark face.
#include <gtest/gtest.h>

#include <QImage>

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "app/Icons.h"

namespace {

TEST(IconsTest, EverySizeOfTheProgramIconIsTheWholePicture)
{
    const QImage large = ProgramImage(128).Native().convertToFormat(QImage::Format_ARGB32);
    for (int size : {16, 22, 24, 32, 48, 64}) {
        SCOPED_TRACE(size);
        const QImage image = ProgramImage(size).Native().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size));
        const QImage expected = large.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        long difference = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb a = image.pixel(x, y), b = expected.pixel(x, y);
                difference += std::abs(qAlpha(a) - qAlpha(b)) + std::abs(qGreen(a) - qGreen(b));
            }
        EXPECT_LT(difference / (size * size), 24) << "not the picture made smaller";
    }
}

double Contrast(QRgb a, QRgb b)
{
    auto luminance = [](QRgb c) {
        auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The tool bar takes the theme's face and text: the classic grey, Mac's light grey or Corner's charcoal.
TEST(IconsTest, EveryToolGlyphReadsOnLightAndDarkFaces)
{
    const std::pair<QRgb, TColor> bars[] = {{qRgb(0xC0, 0xC0, 0xC0), clBlack}, {qRgb(0xEC, 0xEC, 0xEC), RGB(0x1E, 0x1E, 0x1E)},
                                            {qRgb(0x2F, 0x32, 0x36), RGB(0xE8, 0xE8, 0xE8)}};
    for (const auto &[face, ink] : bars)
        for (qreal ratio : {1.0, 2.0})
            for (int glyph = 0; glyph < glyphCount; ++glyph) {
                SCOPED_TRACE(testing::Message() << "glyph " << glyph << " at " << ratio << " on " << std::hex << face);
                QImage shown(qRound(16 * ratio), qRound(16 * ratio), QImage::Format_RGB32);
                shown.fill(face);
                const TAlphaImage image = ToolGlyphImage(static_cast<ToolGlyph>(glyph), ratio, FromQColor(QColor(face)), ink);
                QPainter(&shown).drawImage(0, 0, image.Native());
                double best = 0;
                for (int y = 0; y < shown.height(); ++y)
                    for (int x = 0; x < shown.width(); ++x) best = std::max(best, Contrast(shown.pixel(x, y), face));
                EXPECT_GE(best, 3.0);
            }
}

}  // namespace
