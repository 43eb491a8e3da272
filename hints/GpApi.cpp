/*
 * Decodes encoded picture bytes into an image and draws it scaled onto a canvas, recording every
 * failure as a status code instead of throwing. A static object raises a process-wide start-up
 * count when the program starts and lowers it at exit. TGPImage and TGPGraphics check that count
 * when constructed. TGPImage picks its decoder from the byte signature and keeps the sniffed
 * format only when decoding gave a non-empty image.
 */
#include "hints/GpApi.h"

#include "platform/core/Stream.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Jpeg.h"

namespace {

int startupCount = 0;  // how many start-ups are not yet shut down

// The format number of `bytes`, from their signature.
int SniffFormat(const std::string &bytes)
{
    // Compares only when at least n bytes exist, so a short input matches no signature; n is given
    // because several signatures contain zero bytes that would end a plain C string.
    auto startsWith = [&](const char *sig, size_t n) { return bytes.size() >= n && bytes.compare(0, n, sig, n) == 0; };
    if (startsWith("BM", 2))
        return ifBMP;
    if (LooksLikeJpeg(bytes))
        return ifJPEG;
    if (startsWith("\x89PNG\r\n\x1A\n", 8))
        return ifPNG;
    if (startsWith("GIF87a", 6) || startsWith("GIF89a", 6))
        return ifGIF;
    if (startsWith("II*\0", 4) || startsWith("MM\0*", 4))
        return ifTIFF;
    if (startsWith("\0\0\1\0", 4))
        return ifIcon;
    return ifUndefined;
}

// Starts the library when the program starts and shuts it down when it ends.
struct ProgramLifetime {
    ProgramLifetime() { GdiplusStartup(); }
    ~ProgramLifetime() { GdiplusShutdown(); }
} programLifetime;

}  // namespace

void GdiplusStartup()
{
    ++startupCount;
}

void GdiplusShutdown()
{
    // Extra shut-downs stop at zero instead of going negative.
    if (startupCount > 0)
        --startupCount;
}

bool GdiplusStarted()
{
    return startupCount > 0;
}

TGPImage::TGPImage(const std::string &bytes, bool)
{
    if (!GdiplusStarted()) {
        FLastStatus = GdiplusNotInitialized;
        return;
    }
    const int format = SniffFormat(bytes);
    TAlphaImage decoded;
    try {
        if (format == ifBMP) {
            TBitmap bitmap;
            TMemoryStream stream(bytes);
            bitmap.LoadFromStream(stream);
            decoded = TAlphaImage::FromBitmap(bitmap);
        } else if (format == ifJPEG) {
            TBitmap bitmap;
            DecodeJpeg(bytes, bitmap);
            decoded = TAlphaImage::FromBitmap(bitmap);
        } else {
            decoded = TAlphaImage::Decode(bytes);
        }
    } catch (const EInvalidGraphic &) {
        decoded = TAlphaImage();
    }
    // A decoder exception and an empty result end alike: status UnknownImageFormat, FImage empty
    // and FFormat left at ifUndefined.
    if (decoded.Empty()) {
        FLastStatus = UnknownImageFormat;
        return;
    }
    FImage = decoded;
    FFormat = format;
}

unsigned TGPImage::GetWidth()
{
    if (FImage.Empty()) {
        // An earlier failure, such as UnknownImageFormat from the constructor, is kept; only a
        // status still Ok becomes InvalidParameter.
        FLastStatus = FLastStatus == Ok ? InvalidParameter : FLastStatus;
        return 0;
    }
    return static_cast<unsigned>(FImage.Width());
}

unsigned TGPImage::GetHeight()
{
    if (FImage.Empty()) {
        FLastStatus = FLastStatus == Ok ? InvalidParameter : FLastStatus;
        return 0;
    }
    return static_cast<unsigned>(FImage.Height());
}

int TGPImage::GetFormat()
{
    return FImage.Empty() ? ifUndefined : FFormat;
}

TGPGraphics::TGPGraphics(TCanvas &canvas) : FCanvas(canvas)
{
    if (!GdiplusStarted())
        FLastStatus = GdiplusNotInitialized;
    else if (!canvas.HasSurface())
        FLastStatus = InvalidParameter;
}

GpStatus TGPGraphics::DrawImage(TGPImage *image, int x, int y, int width, int height)
{
    GpStatus status = FLastStatus;
    // A failure already recorded by the constructor is returned without drawing; otherwise a null
    // image or a StretchDraw reporting false gives InvalidParameter, which is also kept.
    if (status == Ok && (image == nullptr || !image->Image().StretchDraw(FCanvas, Bounds(x, y, width, height))))
        status = InvalidParameter;
    if (status != Ok)
        FLastStatus = status;
    return status;
}
