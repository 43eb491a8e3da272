// The abstract picture every picture format derives from: size, emptiness, drawing on a canvas
// into a rectangle, loading and saving its encoded bytes, a transparency switch and a change event.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/gfx/Geometry.h"

class TCanvas;

// A picture whose bytes cannot be decoded, with the cause.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// The user's words for the picture file `path` that does not decode, the decoder's `detail` last.
std::string UnreadablePictureText(const std::string &path, const std::string &detail);

// Base of bitmaps, JPEG pictures and the other picture formats.
class TGraphic {
public:
    virtual ~TGraphic() = default;

    virtual void Draw(TCanvas &canvas, const TRect &rect) = 0;  // drawn into rect (scaled where the format scales)
    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetWidth(int width) = 0;
    virtual void SetHeight(int height) = 0;
    virtual bool Transparent() const { return FTransparent; }
    virtual void SetTransparent(bool transparent);

    virtual void LoadFromStream(TStream &stream) = 0;      // EInvalidGraphic on undecodable bytes
    virtual void SaveToStream(TStream &stream) const = 0;
    virtual void LoadFromFile(const std::string &path);    // EStreamError / EInvalidGraphic with the file's name
    virtual void SaveToFile(const std::string &path) const;
    virtual void Assign(const TGraphic *source) = 0;       // copies a picture of the same kind
    virtual std::unique_ptr<TGraphic> Clone() const = 0;   // a new picture of the same kind and contents

    std::function<void()> OnChange;  // after the picture changed

protected:
    void Changed();

private:
    bool FTransparent = false;
};
