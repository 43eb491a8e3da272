#include "hints/GpPicture.h"

#include <new>

#include "hints/GpApi.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

TGpPicture::TGpPicture() = default;

TGpPicture::TGpPicture(const TGpPicture &other)
    : TGraphic(), data_(other.data_.Bytes()), empty_(other.empty_), width_(other.width_), height_(other.height_)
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
    empty_ = true;
    if (source == nullptr) {
        data_.Clear();
        Changed();
        Clear();
        return;
    }
    if (const auto *picture = dynamic_cast<const TGpPicture *>(source)) {
        if (picture != this)
            data_ = TMemoryStream(picture->data_.Bytes());
        empty_ = false;
        Changed();
    }
}

std::string TGpPicture::CopyOfData() const
{
    try {
        return data_.Bytes();
    } catch (const std::bad_alloc &) {
        throw Exception("Could not allocate memory for image");
    }
}

void TGpPicture::Draw(TCanvas &canvas, const TRect &rect)
{
    if (empty_ || data_.Size() == 0)
        return;
    const std::string bytes = CopyOfData();
    TGPGraphics graphics(canvas);
    TGPImage image(bytes);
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
    width_ = static_cast<int>(image.GetWidth());
    height_ = static_cast<int>(image.GetHeight());
    graphics.DrawImage(&image, rect.Left, rect.Top, rect.Width(), rect.Height());
}

bool TGpPicture::GetImageSizes()
{
    if (empty_ || data_.Size() == 0)
        return false;
    TGPImage image(CopyOfData());
    width_ = static_cast<int>(image.GetWidth());
    height_ = static_cast<int>(image.GetHeight());
    return true;
}

void TGpPicture::LoadFromFile(const std::string &path)
{
    TMemoryStream loaded;
    loaded.LoadFromFile(path);
    data_ = std::move(loaded);
    empty_ = false;
    Clear();
    Changed();
}

void TGpPicture::LoadFromStream(TStream &stream)
{
    data_.LoadFromStream(stream);
    empty_ = false;
    Changed();
}

void TGpPicture::SaveToStream(TStream &stream) const
{
    data_.SaveToStream(stream);
}

void TGpPicture::ReadData(TStream *stream)
{
    if (stream == nullptr)
        return;
    data_.LoadFromStream(*stream);
    empty_ = false;
}

void TGpPicture::WriteData(TStream *stream) const
{
    if (stream != nullptr)
        data_.SaveToStream(*stream);
}

std::unique_ptr<TGraphic> TGpPicture::Clone() const
{
    return std::make_unique<TGpPicture>(*this);
}
