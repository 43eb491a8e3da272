// Small pictures for the drawing tests: bitmaps whose every pixel tells where it came from, and
// readers that turn a bitmap back into colours.
#pragma once

#include <functional>

#include <QImage>

#include "platform/gfx/Bitmap.h"

// A colour unique to source pixel (x, y) of a picture smaller than 256 x 256.
inline QRgb Tag(int x, int y) { return qRgb(x, y, 77); }

// A bitmap of width x height whose pixel (x, y) is colour(x, y).
inline TBitmap MakeBitmap(int width, int height, const std::function<QRgb(int, int)> &colour,
                          TPixelFormat format = pf24bit)
{
    TBitmap b;
    b.SetPixelFormat(format);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colour(x, y));
    b.SetImage(image);
    return b;
}

inline TBitmap TaggedBitmap(int width, int height, TPixelFormat format = pf24bit)
{
    return MakeBitmap(width, height, Tag, format);
}

inline QRgb PixelAt(const TBitmap &b, int x, int y) { return b.Image().pixel(x, y) | 0xFF000000u; }
