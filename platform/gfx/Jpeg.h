// JPEG pictures decoded with libjpeg (IJG interface 62): the encoded bytes are kept as loaded and
// saved back unchanged; drawing uses the decoded pixels, scaled to the rectangle.
#pragma once

#include <memory>
#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Graphic.h"

// A JPEG picture.
class TJPEGImage : public TGraphic {
public:
    TJPEGImage();
    TJPEGImage(const TJPEGImage &other);
    ~TJPEGImage() override;

    bool Empty() const override { return FBitmap.Empty(); }
    int Width() const override { return FBitmap.Width(); }
    int Height() const override { return FBitmap.Height(); }
    void SetWidth(int) override {}   // a JPEG picture's size is its decoded size
    void SetHeight(int) override {}

    void Draw(TCanvas &canvas, const TRect &rect) override;
    void LoadFromStream(TStream &stream) override;      // the rest of the stream; EInvalidGraphic with libjpeg's message
    void SaveToStream(TStream &stream) const override;  // the bytes as loaded
    void Assign(const TGraphic *source) override;        // another JPEG picture
    std::unique_ptr<TGraphic> Clone() const override;

    const TBitmap &Bitmap() const { return FBitmap; }   // the decoded pixels, pf24bit

private:
    std::string FData;
    TBitmap FBitmap;
};

// Decodes JPEG bytes into a pf24bit bitmap; EInvalidGraphic with libjpeg's message on failure.
void DecodeJpeg(const std::string &bytes, TBitmap &target);
bool LooksLikeJpeg(const std::string &bytes);  // starts with the SOI marker FF D8 FF
