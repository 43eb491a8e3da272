// Hint pictures of any format: held as bytes, measured and drawn; bytes that do not decode draw
// nothing and measure 0 x 0.
#include "FuzzSupport.h"

#include "hints/GpPicture.h"
#include "platform/core/Stream.h"
#include "platform/gfx/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TMemoryStream stream(std::string(reinterpret_cast<const char *>(data), size));
    TGpPicture picture;
    picture.LoadFromStream(stream);
    picture.GetImageSizes();
    TBitmap target;
    target.SetSize(16, 16);
    picture.Draw(target.Canvas(), Rect(0, 0, 16, 16));
    return 0;
}
