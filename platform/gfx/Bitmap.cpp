/*
 * Holds a bitmap's pixels in a QImage sized in device pixels (program pixels times FScale), which
 * its TCanvas draws into through a pointer. Methods that read or replace the pixels first call
 * FCanvas->Flush() so pending canvas drawing reaches FImage. After replacing FImage they call
 * Rebind() so the canvas points at it, then Changed(). New bitmaps take their scale from a
 * file-wide setting, and BMP reading and writing are handed to ReadBmp and WriteBmp24.
 */
#include "platform/gfx/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QPainter>

#include "platform/gfx/BmpFormat_p.h"

namespace {

// Read by each new TBitmap's constructor; only SetSurfaceScale changes it, never below 1.
int gSurfaceScale = 1;

int WholeScale(double ratio) { return std::max(1, static_cast<int>(std::lround(ratio))); }

}  // namespace

int SurfaceScale() { return gSurfaceScale; }

void SetSurfaceScale(int scale) { gSurfaceScale = std::max(1, scale); }

// The new canvas is bound to FImage while it is still null, so a bitmap starts Empty at the
// current surface scale.
TBitmap::TBitmap() : FCanvas(std::make_unique<TCanvas>()), FScale(gSurfaceScale)
{
    Rebind();
}

TBitmap::TBitmap(int width, int height) : TBitmap()
{
    SetSize(width, height);
}

// Delegating to the default constructor gives the copy its own canvas before other's pixels and
// settings are taken.
TBitmap::TBitmap(const TBitmap &other) : TBitmap()
{
    CopyFrom(other);
}

TBitmap &TBitmap::operator=(const TBitmap &other)
{
    if (this != &other) {
        FCanvas->Flush();
        CopyFrom(other);
        Changed();
    }
    return *this;
}

void TBitmap::CopyFrom(const TBitmap &other)
{
    // other.Image() flushes other's canvas, so drawing still pending there is part of the copy.
    FImage = other.Image();
    FScale = other.FScale;
    FFormat = other.FFormat;
    FTransparentMode = other.FTransparentMode;
    FTransparentColor = other.FTransparentColor;
    // The qualified call sets the base class's flag without going through any override of
    // SetTransparent.
    TGraphic::SetTransparent(other.Transparent());
    Rebind();
}

TBitmap::~TBitmap()
{
    // Detaches the canvas from FImage before either member is destroyed.
    FCanvas->SetImage(nullptr);
}

void TBitmap::Rebind()
{
    FCanvas->SetImage(&FImage);
}

QImage::Format TBitmap::QtFormat() const
{
    // pf24bit is held as packed 3-byte pixels; pf32bit and pfDevice, the only other formats
    // SetPixelFormat keeps, as 32-bit RGB32.
    return FFormat == pf24bit ? QImage::Format_BGR888 : QImage::Format_RGB32;
}

void TBitmap::SetSize(int width, int height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    // Compared in program pixels, so a call with the same size keeps the pixels and sends no
    // change notice.
    if (width == Width() && height == Height())
        return;
    FCanvas->Flush();
    if (width == 0 || height == 0) {
        FImage = QImage();
    } else {
        // Allocated in device pixels: a 10 x 5 bitmap at scale 2 gets a 20 x 10 image.
        QImage resized(width * FScale, height * FScale, QtFormat());
        resized.fill(Qt::white);
        if (!FImage.isNull()) {
            const int rows = std::min(resized.height(), FImage.height());
            // Counts bytes from FImage's depth over the narrower width. Shrinking from 20 to 12
            // device pixels at 32 bits copies 48 bytes per row, and any widened area keeps the
            // white fill.
            const int bytes = std::min(resized.width(), FImage.width()) * (FImage.depth() / 8);
            for (int y = 0; y < rows; ++y)
                std::memcpy(resized.scanLine(y), FImage.constScanLine(y), bytes);
        }
        resized.setDevicePixelRatio(FScale);
        FImage = resized;
    }
    Rebind();
    Changed();
}

void TBitmap::SetScale(int scale)
{
    scale = std::max(1, scale);
    if (scale == FScale)
        return;
    FCanvas->Flush();
    if (!FImage.isNull()) {
        // FastTransformation repeats or drops device pixels without blending. Width() and Height()
        // still divide by the old FScale here, so the program size stays the same.
        FImage = FImage.scaled(Width() * scale, Height() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        FImage.setDevicePixelRatio(scale);
    }
    FScale = scale;
    Rebind();
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat format)
{
    if (format != pf32bit && format != pfDevice)
        format = pf24bit;
    if (format == FFormat)
        return;
    FCanvas->Flush();
    FFormat = format;
    if (!FImage.isNull())
        FImage = FImage.convertToFormat(QtFormat());
    Rebind();
    Changed();
}

uint8_t *TBitmap::ScanLine(int row)
{
    // Rows count device pixels, so a bitmap 10 pixels high at scale 2 has rows 0 to 19.
    if (row < 0 || row >= FImage.height())
        throw EInvalidGraphic("Scan line index out of range");
    FCanvas->Flush();
    return FImage.scanLine(row);
}

const uint8_t *TBitmap::ScanLine(int row) const
{
    if (row < 0 || row >= FImage.height())
        throw EInvalidGraphic("Scan line index out of range");
    FCanvas->Flush();
    return FImage.constScanLine(row);
}

int TBitmap::BytesPerScanLine() const
{
    return static_cast<int>(FImage.bytesPerLine());
}

TColor TBitmap::TransparentColor() const
{
    if (FTransparentMode == tmFixed)
        return FTransparentColor;
    if (Empty())
        return clDefault;
    // The bottom-left device pixel: the last row, column 0.
    return FromQColor(QColor(Image().pixel(0, FImage.height() - 1)));
}

void TBitmap::SetTransparentColor(TColor color)
{
    FTransparentColor = color;
    // clDefault stands for automatic mode, so setting it switches back to tmAuto.
    FTransparentMode = color == clDefault ? tmAuto : tmFixed;
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode mode)
{
    if (mode == FTransparentMode)
        return;
    if (mode == tmAuto)
        FTransparentColor = clDefault;
    else
        FTransparentColor = TransparentColor();
    FTransparentMode = mode;
    Changed();
}

const QImage &TBitmap::Image() const
{
    FCanvas->Flush();
    return FImage;
}

void TBitmap::SetImage(const QImage &image)
{
    FCanvas->Flush();
    // A ratio of 1.5 gives scale 2 without resampling, so the program size becomes the image's
    // device size divided by 2.
    FScale = WholeScale(image.devicePixelRatio());
    FImage = image.isNull() ? QImage() : image.convertToFormat(QtFormat());
    if (!FImage.isNull())
        FImage.setDevicePixelRatio(FScale);
    Rebind();
    Changed();
}

QImage TBitmap::MaskedImage() const
{
    const QImage &pixels = Image();
    if (!Transparent() || pixels.isNull())
        return pixels;
    // Only the RGB bits are compared, so alpha never prevents a match; each matching pixel becomes
    // 0, fully transparent.
    const QRgb key = ToQColor(TransparentColor()).rgb() & 0x00FFFFFF;
    QImage masked = pixels.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((row[x] & 0x00FFFFFF) == key)
                row[x] = 0;
    }
    return masked;
}

void TBitmap::Draw(TCanvas &canvas, const TRect &rect)
{
    if (Empty())
        return;
    // The source rectangle spans the whole bitmap in program pixels, the same units as Width() and
    // Height().
    canvas.DrawImage(rect, Transparent() ? MaskedImage() : Image(), Rect(0, 0, Width(), Height()));
}

void TBitmap::LoadFromStream(TStream &stream)
{
    bool was32bit = false;
    // Decoding comes first, so when ReadBmp throws, the pixels, format and scale are untouched.
    QImage decoded = ReadBmp(stream.ReadAll(), was32bit);
    FCanvas->Flush();
    FFormat = was32bit ? pf32bit : pf24bit;
    FImage = decoded;
    // Loaded pixels keep their own size: scale 1 whatever the surface scale.
    FScale = 1;
    Rebind();
    Changed();
}

void TBitmap::SaveToStream(TStream &stream) const
{
    if (Empty())
        return;
    // The image is in device pixels, so a scale-2 bitmap is saved at twice its program size. A
    // pf32bit bitmap loses its fourth byte in the 24-bit file.
    stream.WriteString(WriteBmp24(Image()));
}

void TBitmap::Assign(const TGraphic *source)
{
    if (source == this)
        return;
    if (source == nullptr) {
        SetSize(0, 0);
        return;
    }
    if (const auto *bitmap = dynamic_cast<const TBitmap *>(source)) {
        *this = *bitmap;
        return;
    }
    FCanvas->Flush();
    // With FImage null, SetSize cannot take its early return unless the source is empty. It then
    // builds a fresh white image at scale 1.
    FImage = QImage();
    FScale = 1;  // a picture keeps its own pixels
    SetSize(source->Width(), source->Height());
    if (!Empty())
        source->Clone()->Draw(Canvas(), Rect(0, 0, Width(), Height()));
    // SetSize may already have notified; this reports the drawn content.
    Changed();
}

std::unique_ptr<TGraphic> TBitmap::Clone() const
{
    return std::make_unique<TBitmap>(*this);
}
