// BMP files (skin pictures, the log-in picture): any bytes load or fail with EInvalidGraphic.
#include "FuzzSupport.h"

#include "platform/core/Stream.h"
#include "platform/gfx/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TMemoryStream stream(std::string(reinterpret_cast<const char *>(data), size));
    TBitmap bitmap;
    try {
        bitmap.LoadFromStream(stream);
    } catch (const EInvalidGraphic &) {
        return 0;
    }
    // A picture that loaded is drawn from: every pixel it claims is there.
    TBitmap target;
    target.SetSize(8, 8);
    target.Canvas().StretchDraw(Rect(0, 0, 8, 8), bitmap);
    return 0;
}
