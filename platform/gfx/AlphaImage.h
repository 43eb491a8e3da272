// A picture with an alpha channel: the program's own icons, the tray icon, and pictures decoded from
// any format Qt reads (PNG, GIF, icons, ...), drawn smoothly scaled so a translucent edge stays
// translucent. An image drawn for a device pixel ratio keeps it.
#pragma once

#include <string>

#include <QImage>

#include "platform/gfx/Geometry.h"

class TBitmap;
class TCanvas;

// An image with alpha; empty when nothing was made or decoded.
class TAlphaImage {
public:
    TAlphaImage() = default;
    explicit TAlphaImage(const QImage &image) : FImage(image) {}

    // `bytes` in any format Qt's readers know, premultiplied; an empty image when they decode none.
    static TAlphaImage Decode(const std::string &bytes);
    // The bitmap's pixels, fully opaque, premultiplied.
    static TAlphaImage FromBitmap(const TBitmap &bitmap);

    bool Empty() const { return FImage.isNull(); }
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }

    // The whole image scaled smoothly into `dest`; false (nothing drawn) when the canvas has no
    // surface or the image is empty.
    bool StretchDraw(TCanvas &canvas, const TRect &dest) const;

    const QImage &Native() const { return FImage; }

private:
    QImage FImage;
};
