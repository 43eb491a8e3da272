// Thin picture-decoding and drawing classes in the shape of the GDI+ flat interface the hints were
// written against: an image decoded from a stream of encoded bytes (BMP, JPEG, PNG, GIF, icon, and
// what else Qt's readers know), its size and format number, and a graphics object that draws it
// scaled onto a canvas. Failures are kept as the last status, never thrown. A process-wide count
// stands for the library's start-up and shut-down.
#pragma once

#include <string>

#include "platform/gfx/AlphaImage.h"
#include "platform/gfx/Canvas.h"

using GpStatus = int;
constexpr GpStatus Ok = 0;                       // success
constexpr GpStatus GenericError = 1;             // anything else
constexpr GpStatus InvalidParameter = 2;         // no image or no surface
constexpr GpStatus OutOfMemory = 3;              // allocation failed
constexpr GpStatus UnknownImageFormat = 13;      // the bytes decode as no known picture
constexpr GpStatus GdiplusNotInitialized = 18;   // used before start-up or after shut-down

// Image format numbers as TGPImage.GetFormat reports them.
constexpr int ifUndefined = 0;  // any other format
constexpr int ifMemoryBMP = 1;  // a bitmap made in memory
constexpr int ifBMP = 2;        // Windows bitmap file
constexpr int ifEMF = 3;        // enhanced metafile
constexpr int ifWMF = 4;        // Windows metafile
constexpr int ifJPEG = 5;       // JPEG
constexpr int ifPNG = 6;        // PNG
constexpr int ifGIF = 7;        // GIF
constexpr int ifTIFF = 8;       // TIFF
constexpr int ifEXIF = 9;       // EXIF
constexpr int ifIcon = 10;      // icon

// Start-up and shut-down of the decoding library, counted for the whole process: the first
// start-up and the last shut-down do the work. Started once when the program starts.
void GdiplusStartup();
void GdiplusShutdown();
bool GdiplusStarted();

// Base of the wrapper classes.
class TGdiplusBase {
public:
    virtual ~TGdiplusBase() = default;
};

// A decoded picture.
class TGPImage : public TGdiplusBase {
public:
    // Decodes `bytes`; colour management has no effect here. The status tells the outcome.
    TGPImage(const std::string &bytes, bool useColorManagement = false);

    unsigned GetWidth();   // 0 when nothing was decoded (the status is kept)
    unsigned GetHeight();
    int GetFormat();       // one of the if* numbers; ifUndefined when nothing was decoded
    GpStatus GetLastStatus() const { return FLastStatus; }
    const TAlphaImage &Image() const { return FImage; }  // empty when not decoded

private:
    TAlphaImage FImage;
    int FFormat = ifUndefined;
    GpStatus FLastStatus = Ok;
};

// Draws images onto a canvas.
class TGPGraphics : public TGdiplusBase {
public:
    explicit TGPGraphics(TCanvas &canvas);

    // Draws `image` scaled (smoothly) into the rectangle at (x, y) of width x height; a null
    // image is InvalidParameter.
    GpStatus DrawImage(TGPImage *image, int x, int y, int width, int height);
    GpStatus GetLastStatus() const { return FLastStatus; }

private:
    TCanvas &FCanvas;
    GpStatus FLastStatus = Ok;
};
