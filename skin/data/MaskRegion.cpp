#include "skin/data/MaskRegion.h"

#include <cstring>

#include "skin/data/FBitmap.h"
#include "skin/data/SkinImages.h"
#include "skin/data/SkinValues.h"

namespace {

constexpr uint32_t kHeaderSize = sizeof(RGNDATAHEADER);  // 32 bytes
constexpr uint32_t kRectSize = sizeof(TRect);            // 16 bytes

// The region of a mask's black pixels at an offset; nullptr for an empty mask.
HRGN RegionOfMask(const TBitmap &mask, int xOffset, int yOffset)
{
    std::vector<uint8_t> data;
    const uint32_t size = CreateRgnFromMask(mask, xOffset, yOffset, data);
    if (size == 0)
        return nullptr;
    return ExtCreateRegion(nullptr, size, reinterpret_cast<const RGNDATA *>(data.data()));
}

// Joins `part` into `into` (taking `part` over); either may be nullptr.
void Join(HRGN &into, HRGN part)
{
    if (!part)
        return;
    if (!into) {
        into = part;
        return;
    }
    CombineRgn(into, into, part, RGN_OR);
    DeleteObject(part);
}

bool Ordered(int a, int b) { return a <= b; }

// Spans the band layout can cut: each corner point before its partner along its band, and the
// client rectangle inside the image.
bool Consistent(const TPoint &lt, const TPoint &rt, const TPoint &lb, const TPoint &rb, const TRect &cr, int width,
                int height)
{
    return Ordered(lt.X, rt.X) && Ordered(lb.X, rb.X) && Ordered(lt.Y, lb.Y) && Ordered(rt.Y, rb.Y) &&
           Ordered(0, cr.Left) && Ordered(cr.Left, cr.Right) && Ordered(cr.Right, width) && Ordered(0, cr.Top) &&
           Ordered(cr.Top, cr.Bottom) && Ordered(cr.Bottom, height);
}

}  // namespace

uint32_t CreateRgnFromMask(const TBitmap &mask, int xOffset, int yOffset, std::vector<uint8_t> &data)
{
    data.clear();
    if (mask.Empty())
        return 0;
    const TbsFBitmap bits(mask);
    const int width = bits.Width(), height = bits.Height();
    // The runs are gathered in a growing list: a mask has as many runs as it likes.
    std::vector<TRect> runs;
    runs.reserve(256);
    for (int y = 0; y < height; ++y) {
        const uint8_t *row = bits.ScanLine(y);
        int x = 0;
        while (x < width) {
            const uint8_t *p = row + x * 3;
            if (p[0] + p[1] + p[2] != 0) {
                ++x;
                continue;
            }
            int x2 = x + 1;
            for (p += 3; x2 < width && p[0] + p[1] + p[2] == 0; p += 3)
                ++x2;
            runs.push_back(Rect(xOffset + x, yOffset + y, xOffset + x2, yOffset + y + 1));
            x = x2;
        }
    }
    const uint32_t size = kHeaderSize + kRectSize * static_cast<uint32_t>(runs.size());
    data.assign(size, 0);
    RGNDATAHEADER header{};
    header.dwSize = kHeaderSize;
    header.iType = RDH_RECTANGLES;
    header.nCount = static_cast<uint32_t>(runs.size());
    header.nRgnSize = 0;
    header.rcBound = Rect(xOffset, yOffset, xOffset + width, yOffset + height);
    std::memcpy(data.data(), &header, kHeaderSize);
    if (!runs.empty())
        std::memcpy(data.data() + kHeaderSize, runs.data(), kRectSize * runs.size());
    return size;
}

void CreateRegionFromRects(HRGN &rgn, const TBitmap &mask) { rgn = RegionOfMask(mask, 0, 0); }

void CreateSkinRegionPart(const TPoint &LT, const TPoint &RT, const TPoint &LB, const TPoint &RB, const TRect &CR,
                          const TPoint &NewLT, const TPoint &NewRT, const TPoint &NewLB, const TPoint &NewRB,
                          const TRect &NCR, int NewWidth, int NewHeight, const TRect &SR, const TBitmap &Mask,
                          TBitmap &TopB, TBitmap &BottomB, TBitmap &LeftB, TBitmap &RightB)
{
    CreateSkinBorderImages(LT, RT, LB, false, false, false, false, NewHeight, NewWidth, SR, Mask, BottomB, RightB,
                           TopB, LeftB, NCR, NewRB, NewLB, NewRT, NewLT, CR, RB);
}

void CreateSkinRegion(HRGN &rgn, const TBitmap &Mask, int NewWidth, int NewHeight, const TRect &SR,
                      const TPoint &LT, const TPoint &RT, const TPoint &LB, const TPoint &RB, const TPoint &NewLT,
                      const TPoint &NewRT, const TPoint &NewLB, const TPoint &NewRB, const TRect &CR,
                      const TRect &NCR)
{
    rgn = nullptr;
    if (Mask.Empty() || NewWidth < 1 || NewHeight < 1 ||
        !Consistent(LT, RT, LB, RB, CR, SR.Width(), SR.Height()) ||
        !Consistent(NewLT, NewRT, NewLB, NewRB, NCR, NewWidth, NewHeight))
        return;
    TBitmap top, bottom, left, right;
    CreateSkinRegionPart(LT, RT, LB, RB, CR, NewLT, NewRT, NewLB, NewRB, NCR, NewWidth, NewHeight, SR, Mask, top,
                         bottom, left, right);
    HRGN result = IsNullRect(NCR) ? nullptr : CreateRectRgnIndirect(NCR);
    Join(result, RegionOfMask(top, 0, 0));
    Join(result, RegionOfMask(bottom, 0, NCR.Bottom));
    Join(result, RegionOfMask(left, 0, NCR.Top));
    Join(result, RegionOfMask(right, NCR.Right, NCR.Top));
    // Nothing inside (a white mask and no client) gives no region rather than an empty one: the
    // frame then leaves its window unshaped instead of making it vanish.
    TRect box;
    if (result && GetRgnBox(result, &box) == NULLREGION) {
        DeleteObject(result);
        result = nullptr;
    }
    rgn = result;
}
