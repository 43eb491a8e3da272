#include "skin/data/FBitmap.h"

#include "platform/gfx/Bitmap.h"

TbsFBitmap::TbsFBitmap(const TBitmap &bitmap)
{
    if (!bitmap.Empty())
        image_ = bitmap.Image().convertToFormat(QImage::Format_BGR888);
    rowInc_ = static_cast<int>(image_.bytesPerLine());
    scanLines_.resize(image_.height());
    for (int y = 0; y < image_.height(); ++y)
        scanLines_[y] = image_.constScanLine(y);
}
