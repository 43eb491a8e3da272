// A bitmap with the framework's behaviour: a size, a canvas, a pixel format whose scan lines have
// the layout of a device-independent bitmap (pf24bit: blue, green, red, rows padded to 4 bytes;
// pf32bit and pfDevice: blue, green, red, unused), transparency by one colour (the bottom-left
// pixel unless fixed), and the BMP file format. New pixels of a bitmap are white.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QImage>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Graphic.h"

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TTransparentMode { tmAuto, tmFixed };

// A picture held as pixels that can be drawn on through its canvas.
class TBitmap : public TGraphic {
public:
    TBitmap();
    TBitmap(int width, int height);
    TBitmap(const TBitmap &other);
    TBitmap &operator=(const TBitmap &other);
    ~TBitmap() override;

    TCanvas &Canvas() { return *FCanvas; }

    bool Empty() const override { return FImage.isNull(); }
    int Width() const override { return FImage.width(); }
    int Height() const override { return FImage.height(); }
    void SetWidth(int width) override { SetSize(width, Height()); }
    void SetHeight(int height) override { SetSize(Width(), height); }
    void SetSize(int width, int height);  // keeps the pixels that stay inside; new ones are white

    TPixelFormat PixelFormat() const { return FFormat; }
    void SetPixelFormat(TPixelFormat format);  // pf24bit, pf32bit or pfDevice (32-bit); others give pf24bit

    uint8_t *ScanLine(int row);                // row 0 is the top row; EInvalidGraphic outside the bitmap
    const uint8_t *ScanLine(int row) const;
    int BytesPerScanLine() const;              // row stride (a multiple of 4)

    TColor TransparentColor() const;           // tmAuto: the bottom-left pixel's colour
    void SetTransparentColor(TColor color);    // also switches to tmFixed
    TTransparentMode TransparentMode() const { return FTransparentMode; }
    void SetTransparentMode(TTransparentMode mode);

    void Draw(TCanvas &canvas, const TRect &rect) override;
    void LoadFromStream(TStream &stream) override;  // BMP; EInvalidGraphic on malformed input, bitmap unchanged
    void SaveToStream(TStream &stream) const override;  // 24-bit BMP
    void Assign(const TGraphic *source) override;       // bitmaps, and any picture by drawing it
    std::unique_ptr<TGraphic> Clone() const override;

    // The pixels as an image (the canvas's pending drawing finished first).
    const QImage &Image() const;
    // Replaces the pixels with `image` converted to the bitmap's pixel format.
    void SetImage(const QImage &image);
    // The image with the transparent colour made fully transparent (the pixels themselves when
    // the bitmap is not transparent).
    QImage MaskedImage() const;

private:
    QImage::Format QtFormat() const;
    void Rebind();
    void CopyFrom(const TBitmap &other);  // pixels, format and transparency of `other`

    QImage FImage;
    std::unique_ptr<TCanvas> FCanvas;
    TPixelFormat FFormat = pfDevice;
    TTransparentMode FTransparentMode = tmAuto;
    TColor FTransparentColor = clDefault;
};
