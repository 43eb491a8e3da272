// A bitmap with the framework's behaviour: a size, a canvas, a pixel format whose scan lines have
// the layout of a device-independent bitmap (pf24bit: blue, green, red, rows padded to 4 bytes;
// pf32bit and pfDevice: blue, green, red, unused), transparency by one colour (the bottom-left
// pixel unless fixed), and the BMP file format. New pixels of a bitmap are white.
// A bitmap has a whole-number scale: its sizes and canvas are in pixels of the program, its image
// and scan lines in device pixels (scale x scale of them per pixel). A bitmap made to be drawn on
// takes the scale the screen is painted at, so what is drawn into it stays sharp there; pictures
// read from files or decoded keep their own pixels (scale 1) and are enlarged when drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QImage>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Graphic.h"

// The scale new bitmaps are made at: the device pixels per pixel of the screen last painted,
// at least 1 and whole.
int SurfaceScale();
void SetSurfaceScale(int scale);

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
    int Width() const override { return FImage.width() / FScale; }
    int Height() const override { return FImage.height() / FScale; }
    void SetWidth(int width) override { SetSize(width, Height()); }
    void SetHeight(int height) override { SetSize(Width(), height); }
    void SetSize(int width, int height);  // keeps the pixels that stay inside; new ones are white
    int Scale() const { return FScale; }  // device pixels along each pixel's side
    void SetScale(int scale);             // same size, each pixel repeated or sampled to the new scale

    TPixelFormat PixelFormat() const { return FFormat; }
    void SetPixelFormat(TPixelFormat format);  // pf24bit, pf32bit or pfDevice (32-bit); others give pf24bit

    // Rows of device pixels: row 0 is the top row, Height() * Scale() rows; EInvalidGraphic outside.
    uint8_t *ScanLine(int row);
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

    // The pixels as an image, its device pixel ratio the scale (the canvas's pending drawing
    // finished first).
    const QImage &Image() const;
    // Replaces the pixels with `image` converted to the bitmap's pixel format; its device pixel
    // ratio, rounded, becomes the scale.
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
    int FScale = 1;
};
