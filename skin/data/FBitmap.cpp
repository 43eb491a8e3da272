/*
 * Copies a bitmap into 24-bit rows held in one buffer, then records each row's start address, so
 * ScanLine is a table lookup.
 */
#include "skin/data/FBitmap.h"

#include <cstring>

#include "platform/gfx/Bitmap.h"

TbsFBitmap::TbsFBitmap(const TBitmap &bitmap)
{
    if (!bitmap.Empty()) {
        TBitmap pixels(bitmap);
        pixels.SetPixelFormat(pf24bit);
        FWidth = pixels.Width() * pixels.Scale();
        FHeight = pixels.Height() * pixels.Scale();
        FRowInc = pixels.BytesPerScanLine();
        FBits.resize(static_cast<size_t>(FRowInc) * FHeight);
        for (int y = 0; y < FHeight; ++y)
            std::memcpy(FBits.data() + static_cast<size_t>(y) * FRowInc, pixels.ScanLine(y), FRowInc);
    }
    // An empty bitmap leaves the height at 0, so the row table stays empty.
    FScanLines.resize(FHeight);
    for (int y = 0; y < FHeight; ++y)
        FScanLines[y] = FBits.data() + static_cast<size_t>(y) * FRowInc;
}
