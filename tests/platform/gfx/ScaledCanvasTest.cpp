// Drawing on bitmaps with more device pixels than pixels (a screen at scale 2 or 3): pictures are
// enlarged by whole pixels, text and lines are drawn at the device's resolution, and every call in
// pixels keeps its meaning.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <set>
#include <vector>

#include "GfxTestSupport.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ImageList.h"

namespace {

// A bitmap at `scale`, white.
TBitmap ScaledWhite(int width, int height, int scale)
{
    TBitmap b;
    b.SetScale(scale);
    b.SetSize(width, height);
    b.Canvas().Brush.Color = clWhite;
    b.Canvas().FillRect(Rect(0, 0, width, height));
    return b;
}

// A skin-like picture of one pixel per pixel: rows of grey 164, 229, 255, 229, 164, the middle row
// a one-pixel line.
TBitmap RidgePicture(int width)
{
    const int greys[] = {164, 229, 255, 229, 164};
    QImage image(width, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)), width, qRgb(greys[y], greys[y], greys[y]));
    TBitmap b;
    b.SetImage(image);
    return b;
}

// The grey of each device row in column `x` of the bitmap's image.
std::vector<int> DeviceColumn(const TBitmap &b, int x)
{
    std::vector<int> greys;
    const QImage &image = b.Image();
    for (int y = 0; y < image.height(); ++y)
        greys.push_back(qRed(image.pixel(x, y)));
    return greys;
}

// Each value repeated `times` times.
std::vector<int> Repeated(std::initializer_list<int> values, int times)
{
    std::vector<int> out;
    for (int v : values)
        out.insert(out.end(), times, v);
    return out;
}

}  // namespace

TEST(ScaledCanvas, PicturesAreEnlargedByWholePixelsAndNeverUnevenly)
{
    for (int scale : {2, 3}) {
        SCOPED_TRACE(scale);
        const TBitmap ridge = RidgePicture(4);
        TBitmap target = ScaledWhite(4, 15, scale);
        TCanvas &c = target.Canvas();
        c.DrawBitmap(Rect(0, 0, 4, 5), ridge, Rect(0, 0, 4, 5));    // at its own size
        c.DrawBitmap(Rect(0, 5, 4, 15), ridge, Rect(0, 0, 4, 5));   // stretched to twice its height
        std::vector<int> expected = Repeated({164, 229, 255, 229, 164}, scale);
        const std::vector<int> twice = Repeated({164, 229, 255, 229, 164}, 2 * scale);
        expected.insert(expected.end(), twice.begin(), twice.end());
        EXPECT_EQ(DeviceColumn(target, 0), expected);
        EXPECT_EQ(DeviceColumn(target, 4 * scale - 1), expected);
    }
}

TEST(ScaledCanvas, TextIsDrawnAtTheDevicesResolution)
{
    TBitmap sharp = ScaledWhite(120, 24, 2);
    sharp.Canvas().Font.SetHeight(-13);
    sharp.Canvas().Brush.Style = bsClear;
    sharp.Canvas().TextOut(2, 2, "Mossbrook 提醒");
    // Drawn at 1x and enlarged, every 2x2 square of device pixels would be one colour.
    const QImage &image = sharp.Image();
    int mixedSquares = 0;
    std::set<QRgb> shades;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            shades.insert(p);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p)
                ++mixedSquares;
        }
    EXPECT_GT(mixedSquares, 20);
    EXPECT_GT(shades.size(), 3u) << "anti-aliased edges between ink and paper";
    TBitmap plain = ScaledWhite(1, 1, 1);
    plain.Canvas().Font.SetHeight(-13);
    EXPECT_EQ(sharp.Canvas().TextWidth("Mossbrook"), plain.Canvas().TextWidth("Mossbrook")) << "measured in pixels";
}

TEST(ScaledCanvas, CallsInPixelsKeepTheirMeaning)
{
    TBitmap b = ScaledWhite(6, 6, 2);
    TCanvas &c = b.Canvas();
    EXPECT_EQ(b.Width(), 6);
    EXPECT_EQ(b.Image().width(), 12);
    EXPECT_EQ(c.ClipRect(), Rect(0, 0, 6, 6));

    c.MoveTo(1, 1);
    c.LineTo(5, 1);  // columns 1..4, the end point left out
    c.MoveTo(1, 2);
    c.LineTo(4, 5);  // a diagonal: (1,2) (2,3) (3,4)
    EXPECT_EQ(Row(b, 1), ".####.");
    EXPECT_EQ(Row(b, 3), "..#...");
    const QImage &lines = b.Image();
    EXPECT_EQ(qRed(lines.pixel(9, 3)), 0) << "a one-pixel line is two device pixels thick";
    EXPECT_EQ(qRed(lines.pixel(9, 2)), 0);
    EXPECT_EQ(qRed(lines.pixel(10, 3)), 255) << "and leaves out its end point whole";
    EXPECT_EQ(qRed(lines.pixel(5, 7)), 0) << "each diagonal step is a whole square";

    c.SetPixels(5, 5, clRed);
    EXPECT_EQ(At(b, 5, 5), clRed);
    EXPECT_EQ(b.Image().pixel(11, 11), qRgb(255, 0, 0));
    EXPECT_EQ(At(b, 6, 0), CLR_INVALID);
    EXPECT_EQ(b.TransparentColor(), clWhite);

    const QImage before = b.Image().copy();
    c.DrawFocusRect(Rect(0, 0, 6, 6));
    EXPECT_NE(b.Image(), before);
    c.DrawFocusRect(Rect(0, 0, 6, 6));
    EXPECT_EQ(b.Image(), before) << "a focus rectangle drawn twice leaves the pixels as they were";

    TBitmap copy = ScaledWhite(6, 6, 2);
    copy.Canvas().CopyRect(Rect(0, 0, 2, 2), c, Rect(4, 4, 6, 6));
    EXPECT_EQ(At(copy, 1, 1), clRed);
    EXPECT_EQ(At(copy, 0, 0), clWhite);
}

TEST(ScaledCanvas, NewBitmapsTakeTheScaleOfTheScreenWhilePicturesKeepTheirPixels)
{
    SetSurfaceScale(2);
    TBitmap drawn(3, 4);
    TMemoryStream bytes;
    drawn.SaveToStream(bytes);
    bytes.SetPosition(0);
    TBitmap picture;
    picture.LoadFromStream(bytes);
    TBitmap copied(drawn);
    QImage fine(8, 8, QImage::Format_RGB32);
    fine.setDevicePixelRatio(2);
    TBitmap adopted;
    adopted.SetImage(fine);
    SetSurfaceScale(1);

    EXPECT_EQ(drawn.Scale(), 2);
    EXPECT_EQ(drawn.Image().size(), QSize(6, 8));
    EXPECT_EQ(picture.Scale(), 1);
    EXPECT_EQ(picture.Width(), 6) << "a file's pixels are the picture's pixels";
    EXPECT_EQ(copied.Scale(), 2);
    EXPECT_EQ(adopted.Scale(), 2);
    EXPECT_EQ(adopted.Width(), 4);
    EXPECT_EQ(TBitmap(1, 1).Scale(), 1);

    drawn.SetScale(1);  // back to one pixel each: the size stays
    EXPECT_EQ(drawn.Width(), 3);
    EXPECT_EQ(drawn.Image().size(), QSize(3, 4));
}

TEST(ScaledCanvas, ImageListCellsOfAScaledBitmapAreDrawnAtTheirSize)
{
    TBitmap strip = ScaledWhite(8, 4, 2);
    strip.Canvas().Brush.Color = clRed;
    strip.Canvas().FillRect(Rect(4, 0, 8, 4));  // the second cell
    TImageList images(4, 4);
    ASSERT_EQ(images.Add(strip, nullptr), 0);
    ASSERT_EQ(images.Count(), 2);
    TBitmap target = ScaledWhite(8, 8, 2);
    images.Draw(target.Canvas(), 2, 2, 1);
    EXPECT_EQ(At(target, 2, 2), clRed);
    EXPECT_EQ(At(target, 5, 5), clRed);
    EXPECT_EQ(At(target, 6, 6), clWhite);
    EXPECT_EQ(At(target, 1, 1), clWhite);
}
