/*
 * Holds a picture as its encoded bytes plus the file name they came from, and decodes a fresh
 * TGPImage on each Draw or GetImageSizes call instead of keeping a decoded copy. Loading,
 * assigning and stored-property reading replace the bytes and set the empty flag. Width and Height
 * change only when the picture is measured, copied or drawn in a non-BMP format. OnClear is fired
 * through the private Clear, which leaves the bytes alone.
 */
#include "hints/GpPicture.h"

#include <cerrno>
#include <cstring>
#include <new>

#include "hints/GpApi.h"
#include "platform/core/FileFaults.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

TGpPicture::TGpPicture() = default;

TGpPicture::TGpPicture(const TGpPicture &other)
    : TGraphic(), FData(other.FData.Bytes()), FFileName(other.FFileName), FEmpty(other.FEmpty), FWidth(other.FWidth),
      FHeight(other.FHeight)
{
}

TGpPicture::~TGpPicture() = default;

void TGpPicture::Clear()
{
    if (OnClear)
        OnClear();
}

void TGpPicture::Assign(const TGraphic *source)
{
    FEmpty = true;
    if (source == nullptr) {
        FData.Clear();
        FFileName.clear();
        Changed();
        Clear();
        return;
    }
    if (const auto *picture = dynamic_cast<const TGpPicture *>(source)) {
        if (picture != this) {
            FData = TMemoryStream(picture->FData.Bytes());
            FFileName = picture->FFileName;
        }
        FEmpty = false;
        Changed();
    }
}

std::string TGpPicture::CopyOfData() const
{
    // Copying all the bytes can fail for a large picture; the std::bad_alloc becomes an Exception
    // giving the out-of-memory cause, with the file name when the bytes came from a file.
    try {
        return FData.Bytes();
    } catch (const std::bad_alloc &) {
        if (FFileName.empty())
            throw Exception("无法解码图片：" + CauseInWords(ENOMEM) + "。\n详细信息：" + std::strerror(ENOMEM));
        throw Exception(FileFailureText("无法解码图片", FFileName, ENOMEM));
    }
}

void TGpPicture::Draw(TCanvas &canvas, const TRect &rect)
{
    if (FEmpty || FData.Size() == 0)
        return;
    const std::string bytes = CopyOfData();
    TGPGraphics graphics(canvas);
    TGPImage image(bytes);
    // A BMP is decoded a second time through TBitmap so the canvas applies its automatic
    // transparent colour; a BMP that fails there draws nothing.
    if (image.GetFormat() == ifBMP) {
        // A bitmap keeps its own size and its transparent colour, as the canvas draws bitmaps.
        TBitmap bitmap;
        TMemoryStream stream(bytes);
        try {
            bitmap.LoadFromStream(stream);
        } catch (const EInvalidGraphic &) {
            return;
        }
        bitmap.SetTransparentMode(tmAuto);
        bitmap.SetTransparent(true);
        canvas.Draw(rect.Left, rect.Top, bitmap);
        return;
    }
    FWidth = static_cast<int>(image.GetWidth());
    FHeight = static_cast<int>(image.GetHeight());
    // The returned status is not looked at; a decoding failure leaves Width and Height at 0.
    graphics.DrawImage(&image, rect.Left, rect.Top, rect.Width(), rect.Height());
}

bool TGpPicture::GetImageSizes()
{
    if (FEmpty || FData.Size() == 0)
        return false;
    TGPImage image(CopyOfData());
    FWidth = static_cast<int>(image.GetWidth());
    FHeight = static_cast<int>(image.GetHeight());
    return true;
}

void TGpPicture::LoadFromFile(const std::string &path)
{
    // Loading into a local stream first leaves FData and FFileName as they were when the file
    // cannot be read.
    TMemoryStream loaded;
    loaded.LoadFromFile(path);
    FData = std::move(loaded);
    FFileName = path;
    FEmpty = false;
    Clear();
    Changed();
}

void TGpPicture::LoadFromStream(TStream &stream)
{
    FData.LoadFromStream(stream);
    FFileName.clear();
    FEmpty = false;
    Changed();
}

void TGpPicture::SaveToStream(TStream &stream) const
{
    FData.SaveToStream(stream);
}

void TGpPicture::ReadData(TStream *stream)
{
    if (stream == nullptr)
        return;
    FData.LoadFromStream(*stream);
    FFileName.clear();
    FEmpty = false;
}

void TGpPicture::WriteData(TStream *stream) const
{
    if (stream != nullptr)
        FData.SaveToStream(*stream);
}

std::unique_ptr<TGraphic> TGpPicture::Clone() const
{
    return std::make_unique<TGpPicture>(*this);
}
