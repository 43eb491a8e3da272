// TGpPicture: a picture that keeps its encoded bytes as loaded and decodes them only to measure
// or draw. A BMP is drawn at its own size with its transparent colour (the bottom-left pixel);
// any other format is scaled to the rectangle. Bytes that cannot be decoded draw nothing and
// measure 0 x 0. OnClear runs once the bytes are replaced by a file (before OnChange) or cleared
// (after OnChange).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Stream.h"
#include "platform/gfx/Graphic.h"

// A picture of any decodable format, held as its encoded bytes.
class TGpPicture : public TGraphic {
public:
    TGpPicture();
    TGpPicture(const TGpPicture &other);
    ~TGpPicture() override;

    // Nothing (source nullptr: the bytes cleared, then OnChange and OnClear), a copy of another
    // TGpPicture's bytes (then OnChange), or for any other source only the empty flag set.
    void Assign(const TGraphic *source) override;
    // Draws at the rectangle's top-left (BMP at its own size, else scaled to the rectangle).
    // When the bytes cannot be copied for decoding, an Exception saying so in words, naming the file
    // the picture was loaded from.
    void Draw(TCanvas &canvas, const TRect &rect) override;
    bool Empty() const override { return FEmpty; }
    int Width() const override { return FWidth; }    // as last measured or drawn
    int Height() const override { return FHeight; }
    void SetWidth(int) override {}                    // the size comes only from the picture
    void SetHeight(int) override {}

    void LoadFromFile(const std::string &path) override;  // OnClear, then OnChange; unchanged on failure
    void LoadFromStream(TStream &stream) override;        // the whole stream; then OnChange
    void SaveToStream(TStream &stream) const override;    // the bytes as loaded
    void ReadData(TStream *stream);                       // stored-property reading: the bytes
    void WriteData(TStream *stream) const;                // stored-property writing
    std::unique_ptr<TGraphic> Clone() const override;

    // Decodes to measure: false for an empty picture or no bytes; otherwise true, with Width and
    // Height set (0 x 0 when the bytes cannot be decoded).
    bool GetImageSizes();

    const TMemoryStream &Data() const { return FData; }

    std::function<void()> OnClear;  // the bytes were replaced by a file or cleared

private:
    std::string CopyOfData() const;
    void Clear();

    TMemoryStream FData;
    std::string FFileName;  // the file the bytes came from; empty when they came from a stream
    bool FEmpty = true;
    int FWidth = 0;
    int FHeight = 0;
};
