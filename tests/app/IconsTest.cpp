// The program's icon at every size a task list or title bar asks for is the whole picture made
// smaller, not a corner of the larger one.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

#include "app/Icons.h"

namespace {

TEST(IconsTest, EverySizeOfTheProgramIconIsTheWholePicture)
{
    const QImage large = ProgramImage(128).convertToFormat(QImage::Format_ARGB32);
    for (int size : {16, 22, 24, 32, 48, 64}) {
        SCOPED_TRACE(size);
        const QImage image = ProgramImage(size).convertToFormat(QImage::Format_ARGB32);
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

}  // namespace
