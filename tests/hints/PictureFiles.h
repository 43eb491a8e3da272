// Small picture files made in the test: BMP through the bitmap class, PNG and icon through Qt's
// writers, JPEG through libjpeg, and a one-pixel GIF.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include "platform/core/Stream.h"
#include "platform/gfx/Bitmap.h"
#include "tests/support/JpegEncoder.h"

// A width x height BMP in `color` with its bottom-left pixel `corner`.
inline std::string BmpFile(int width, int height, TColor color, TColor corner)
{
    TBitmap b(width, height);
    b.SetPixelFormat(pf24bit);
    b.Canvas().Brush.Color = color;
    b.Canvas().FillRect(Rect(0, 0, width, height));
    b.Canvas().SetPixels(0, height - 1, corner);
    TMemoryStream s;
    b.SaveToStream(s);
    return s.Bytes();
}

inline std::string QtFile(int width, int height, QColor color, const char *format)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes.toStdString();
}

inline std::string JpegFile(int width, int height, int r, int g, int b) { return EncodeJpeg(width, height, r, g, b); }

// A 1 x 1 GIF whose only colour is white.
inline std::string GifFile()
{
    return std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00"
                       ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                       35);
}
