// JPEG files (the log-in picture): any bytes load or fail with EInvalidGraphic.
#include "FuzzSupport.h"

#include "platform/core/Stream.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TMemoryStream stream(std::string(reinterpret_cast<const char *>(data), size));
    TJPEGImage picture;
    try {
        picture.LoadFromStream(stream);
    } catch (const EInvalidGraphic &) {
        return 0;
    }
    TBitmap target;
    target.SetSize(8, 8);
    picture.Draw(target.Canvas(), Rect(0, 0, 8, 8));
    return 0;
}
