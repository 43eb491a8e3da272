#include "hints/GpApi.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "platform/core/Stream.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Jpeg.h"

namespace {

int startupCount = 0;  // how many start-ups are not yet shut down

// The format number of `bytes`, from their signature.
int SniffFormat(const std::string &bytes)
{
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
    QImage decoded;
    try {
        if (format == ifBMP) {
            TBitmap bitmap;
            TMemoryStream stream(bytes);
            bitmap.LoadFromStream(stream);
            decoded = bitmap.Image();
        } else if (format == ifJPEG) {
            TBitmap bitmap;
            DecodeJpeg(bytes, bitmap);
            decoded = bitmap.Image();
        } else {
            QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
            QBuffer buffer(&data);
            QImageReader reader(&buffer);
            decoded = reader.read();
        }
    } catch (const EInvalidGraphic &) {
        decoded = QImage();
    }
    if (decoded.isNull()) {
        FLastStatus = UnknownImageFormat;
        return;
    }
    FImage = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    FFormat = format;
}

unsigned TGPImage::GetWidth()
{
    if (FImage.isNull()) {
        FLastStatus = FLastStatus == Ok ? InvalidParameter : FLastStatus;
        return 0;
    }
    return static_cast<unsigned>(FImage.width());
}

unsigned TGPImage::GetHeight()
{
    if (FImage.isNull()) {
        FLastStatus = FLastStatus == Ok ? InvalidParameter : FLastStatus;
        return 0;
    }
    return static_cast<unsigned>(FImage.height());
}

int TGPImage::GetFormat()
{
    return FImage.isNull() ? ifUndefined : FFormat;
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
    GpStatus status = Ok;
    QPainter *painter = FLastStatus == Ok ? FCanvas.Painter() : nullptr;
    if (image == nullptr || image->Native().isNull() || painter == nullptr) {
        status = FLastStatus != Ok ? FLastStatus : InvalidParameter;
    } else {
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->drawImage(QRect(x, y, width, height), image->Native());
        painter->restore();
    }
    if (status != Ok)
        FLastStatus = status;
    return status;
}
