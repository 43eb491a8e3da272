#include "skin/data/FBitmap.h"

#include "platform/gfx/Bitmap.h"

TbsFBitmap::TbsFBitmap(const TBitmap &bitmap)
{
    if (!bitmap.Empty())
        FImage = bitmap.Image().convertToFormat(QImage::Format_BGR888);
    FRowInc = static_cast<int>(FImage.bytesPerLine());
    FScanLines.resize(FImage.height());
    for (int y = 0; y < FImage.height(); ++y)
        FScanLines[y] = FImage.constScanLine(y);
}
