/*
 * TbsEffectBmp keeps pixels as 3-byte blue, green, red triples in one vector, each row padded to a
 * 4-byte stride, and every effect edits that vector in place row by row through RowPtr and
 * ConstRow. A TBitmap enters through the constructor, which converts a copy to 24 bits and stores
 * device pixels with the bitmap's scale, and leaves through AssignTo or Draw, which divide the
 * scale back out. The transitions blend or copy columns from a same-sized second buffer, turning
 * their factor into a column count with Columns; the turns and flip write into a separate
 * pre-sized destination.
 */
#include "skin/data/bsEffects.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace {

// A channel value rounded to the nearest integer (ties to even) and kept within 0..255.
inline uint8_t ClampRGB(double value)
{
    // nearbyint under the default rounding mode: 254.5 gives 254, 255.6 gives 256 and then 255,
    // -0.4 gives 0.
    const double r = std::nearbyint(value);
    return static_cast<uint8_t>(r < 0 ? 0 : (r > 255 ? 255 : r));
}

inline double Clamp01(double k) { return k < 0 ? 0 : (k > 1 ? 1 : k); }

// round(count * kf) as the transitions derive a column count; kf is first held to a range that
// gives the same result for every count, so that a huge factor cannot overflow.
inline int Columns(int count, double kf)
{
    // For example count 100 with kf 1e12 yields 300 rather than a value too large for int.
    kf = std::clamp(kf, -2.0, 3.0);
    return static_cast<int>(std::nearbyint(count * kf));
}

// One pixel becomes f * old + (1 - f) * new.
inline void BlendPixel(uint8_t *old, const uint8_t *fresh, double f)
{
    for (int c = 0; c < 3; ++c)
        old[c] = ClampRGB(f * old[c] + (1 - f) * fresh[c]);
}

// The grain of a pixel: a scrambled value of its position alone, so a picture repainted in the same
// state shows the same grain every time instead of shimmering.
uint32_t Grain(int x, int y)
{
    // Each coordinate is multiplied by its own odd constant and the two are combined, then
    // alternating shifts and multiplies spread the bits; all arithmetic wraps in 32 bits.
    uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

}  // namespace

TbsEffectBmp::TbsEffectBmp(int width, int height)
    : FWidth(std::max(width, 0)), FHeight(std::max(height, 0)), FStride((FWidth * 3 + 3) / 4 * 4)
{
    // assign zeroes every byte, padding included, so a new buffer is black.
    FBits.assign(static_cast<size_t>(FStride) * FHeight, 0);
}

TbsEffectBmp::TbsEffectBmp(const TBitmap &bitmap) : TbsEffectBmp(0, 0)
{
    if (bitmap.Empty())
        return;
    // The conversion works on a copy, leaving the caller's bitmap in its own format.
    TBitmap pixels(bitmap);
    pixels.SetPixelFormat(pf24bit);
    // The buffer holds device pixels: a 10 x 10 bitmap at scale 2 becomes a 20 x 20 buffer, and
    // rows 0..19 are read with ScanLine.
    const int scale = pixels.Scale();
    *this = TbsEffectBmp(pixels.Width() * scale, pixels.Height() * scale);
    // Set after the assignment, because the temporary that replaced *this was built with scale 1.
    FScale = scale;
    for (int y = 0; y < FHeight; ++y)
        std::memcpy(RowPtr(y), pixels.ScanLine(y), static_cast<size_t>(FWidth) * 3);
}

void TbsEffectBmp::Draw(TCanvas &canvas, int x, int y) const
{
    if (FWidth == 0 || FHeight == 0)
        return;
    TBitmap picture;
    picture.SetPixelFormat(pf24bit);
    AssignTo(picture);
    canvas.Draw(x, y, picture);
}

void TbsEffectBmp::AssignTo(TBitmap &bitmap) const
{
    // The bitmap keeps its pixel format and takes the buffer's size and scale.
    bitmap.SetScale(FScale);
    // Integer division undoes the constructor's multiplication: 20 x 20 at scale 2 gives a 10 x 10
    // bitmap.
    bitmap.SetSize(FWidth / FScale, FHeight / FScale);
    if (bitmap.Empty())
        return;
    // A bitmap in any other format is written as four bytes per pixel, the fourth set to 0xFF.
    const bool packed = bitmap.PixelFormat() == pf24bit;
    for (int y = 0; y < FHeight; ++y) {
        const uint8_t *from = ConstRow(y);
        uint8_t *to = bitmap.ScanLine(y);
        if (packed) {
            std::memcpy(to, from, static_cast<size_t>(FWidth) * 3);
            continue;
        }
        for (int x = 0; x < FWidth; ++x, from += 3, to += 4) {
            std::memcpy(to, from, 3);
            to[3] = 0xFF;
        }
    }
}

uint32_t TbsEffectBmp::GetPixel(int x, int y) const
{
    // Out-of-range reads return 0, the same value as a black pixel.
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight)
        return 0;
    const uint8_t *p = ConstRow(y) + x * 3;
    return p[0] | (p[1] << 8) | (p[2] << 16);
}

void TbsEffectBmp::SetPixel(int x, int y, uint32_t value)
{
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight)
        return;
    uint8_t *p = RowPtr(y) + x * 3;
    p[0] = value & 0xFF;
    p[1] = (value >> 8) & 0xFF;
    p[2] = (value >> 16) & 0xFF;
}

uint8_t *TbsEffectBmp::RowPtr(int y)
{
    if (y < 0 || y >= FHeight || FWidth == 0)
        return nullptr;
    return FBits.data() + static_cast<size_t>(y) * FStride;
}

// Unlike RowPtr this checks nothing; each caller keeps y within 0..FHeight-1.
const uint8_t *TbsEffectBmp::ConstRow(int y) const { return FBits.data() + static_cast<size_t>(y) * FStride; }

void TbsEffectBmp::GetRow(int y, uint8_t *buffer) const
{
    if (y >= 0 && y < FHeight && FWidth > 0)
        std::memcpy(buffer, ConstRow(y), static_cast<size_t>(FWidth) * 3);
}

void TbsEffectBmp::SetRow(int y, const uint8_t *buffer)
{
    if (uint8_t *row = RowPtr(y))
        std::memcpy(row, buffer, static_cast<size_t>(FWidth) * 3);
}

bool TbsEffectBmp::SameSize(const TbsEffectBmp &other) const
{
    return FWidth == other.FWidth && FHeight == other.FHeight;
}

void TbsEffectBmp::Morph(const TbsEffectBmp &other, double kf)
{
    if (!SameSize(other))
        return;
    // kf 1.5 acts as 1 and leaves an exact copy of other; kf 0.25 turns a byte of 200 against 100
    // into 175.
    kf = Clamp01(kf);
    for (int y = 0; y < FHeight; ++y) {
        uint8_t *old = RowPtr(y);
        const uint8_t *fresh = other.ConstRow(y);
        for (int i = 0; i < FWidth * 3; ++i)
            old[i] = ClampRGB((1 - kf) * old[i] + kf * fresh[i]);
    }
}

void TbsEffectBmp::MorphGrad(const TbsEffectBmp &other, double kf)
{
    if (!SameSize(other) || FWidth == 0 || FHeight == 0)
        return;
    // The transition runs along the longer side: columns when the bitmap is at least as wide as
    // high, rows otherwise. The weight of the old pixel is worked out once per column (row).
    const bool vertical = FHeight > FWidth;
    const int count = vertical ? FHeight : FWidth;
    // A negative factor would put the growing band's ends outside the bitmap; it acts as 0.
    const int n = std::clamp(Columns(count, kf), 0, 2 * count);
    // Example: count 100, kf 0.4 gives n 40, band 30, step 1/30, x1 30 and x2 70; columns 30..70
    // take the new pixel, and the old weight climbs by 1/30 outward, reaching 1 at column 0 and
    // 29/30 at column 99.
    const int band = (count - n) / 2;
    const double step = band == 0 ? 1.0 : 1.0 / band;
    const int x1 = std::max(count / 2 - n / 2, 0);
    const int x2 = std::min(count / 2 + n / 2, count - 1);

    std::vector<double> oldWeight(count, 0.0);  // 0: the new pixel
    double f = 0;
    for (int x = x1; x >= 0; --x) {
        oldWeight[x] = f;
        f = std::min(f + step, 1.0);
    }
    f = 0;
    for (int x = x2; x < count; ++x) {
        oldWeight[x] = f;
        f = std::min(f + step, 1.0);
    }
    for (int y = 0; y < FHeight; ++y) {
        uint8_t *old = RowPtr(y);
        const uint8_t *fresh = other.ConstRow(y);
        for (int x = 0; x < FWidth; ++x)
            BlendPixel(old + x * 3, fresh + x * 3, oldWeight[vertical ? y : x]);
    }
}

void TbsEffectBmp::MorphLeftGrad(const TbsEffectBmp &other, double kf)
{
    // A bitmap narrower than two columns has no room for the wipe's two sides.
    if (!SameSize(other) || FWidth < 2)
        return;
    // Example: width 10, kf 0.5 gives n 5 and step 0.2; columns 0..5 get old weights 0, 0.2, ...
    // 1.0 and columns 6..9 stay old, so the new picture enters from the left. The lower bound 1
    // keeps step finite and the upper bound keeps column n inside the row.
    const int n = std::clamp(Columns(FWidth, kf), 1, FWidth - 1);
    const double step = 1.0 / n;
    for (int y = 0; y < FHeight; ++y) {
        uint8_t *old = RowPtr(y);
        const uint8_t *fresh = other.ConstRow(y);
        double f = 0;
        for (int x = 0; x <= n; ++x) {
            BlendPixel(old + x * 3, fresh + x * 3, f);
            f = std::min(f + step, 1.0);
        }
    }
}

void TbsEffectBmp::MorphRightGrad(const TbsEffectBmp &other, double kf)
{
    if (!SameSize(other) || FWidth == 0)
        return;
    // m is the leftmost column touched: width 10, kf 0.3 gives m 7 and step 1/3, so columns 9, 8
    // and 7 get old weights 0, 1/3 and 2/3.
    const int m = std::clamp(FWidth - Columns(FWidth, kf), 0, FWidth - 1);
    const double step = FWidth - m < 1 ? 1.0 : 1.0 / (FWidth - m);
    for (int y = 0; y < FHeight; ++y) {
        uint8_t *old = RowPtr(y);
        const uint8_t *fresh = other.ConstRow(y);
        double f = 0;
        for (int x = FWidth - 1; x >= m; --x) {
            BlendPixel(old + x * 3, fresh + x * 3, f);
            f = std::min(f + step, 1.0);
        }
    }
}

void TbsEffectBmp::MorphLeftSlide(const TbsEffectBmp &other, double kf)
{
    if (!SameSize(other) || FWidth < 2)
        return;
    const int n = std::clamp(Columns(FWidth, kf), 1, FWidth - 1);
    // The right-hand n columns of other land in the left n columns: width 10, kf 0.3 copies
    // other's columns 7..9 to columns 0..2.
    for (int y = 0; y < FHeight; ++y)
        std::memcpy(RowPtr(y), other.ConstRow(y) + (FWidth - n) * 3, static_cast<size_t>(n) * 3);
}

void TbsEffectBmp::MorphRightSlide(const TbsEffectBmp &other, double kf)
{
    if (!SameSize(other) || FWidth < 2)
        return;
    const int n = std::clamp(Columns(FWidth, kf), 1, FWidth - 1);
    // The mirror of the left slide: other's first n columns fill the last n columns.
    for (int y = 0; y < FHeight; ++y)
        std::memcpy(RowPtr(y) + (FWidth - n) * 3, other.ConstRow(y), static_cast<size_t>(n) * 3);
}

void TbsEffectBmp::MorphPush(const TbsEffectBmp &other, double kf)
{
    if (!SameSize(other) || FWidth == 0)
        return;
    const int n = std::clamp(Columns(FWidth, kf), 0, FWidth - 1);
    for (int y = 0; y < FHeight; ++y) {
        uint8_t *row = RowPtr(y);
        // Walking right to left reads each source column, which lies n + 1 to the left, before it
        // is overwritten.
        for (int x = FWidth - 1; x >= n; --x)
            std::memcpy(row + x * 3, row + std::max(x - n - 1, 0) * 3, 3);
        // Example: width 10, kf 0.3 gives n 3; old columns 0..5 move to 4..9 and other's columns
        // 6..9 fill 0..3.
        std::memcpy(row, other.ConstRow(y) + (FWidth - n - 1) * 3, static_cast<size_t>(n + 1) * 3);
    }
}

void TbsEffectBmp::MorphByKind(TbsMorphKind kind, const TbsEffectBmp &other, double kf)
{
    switch (kind) {
    case mkGradient: MorphGrad(other, kf); break;
    case mkLeftGradient: MorphLeftGrad(other, kf); break;
    case mkRightGradient: MorphRightGrad(other, kf); break;
    case mkLeftSlide: MorphLeftSlide(other, kf); break;
    case mkRightSlide: MorphRightSlide(other, kf); break;
    case mkPush: MorphPush(other, kf); break;
    // Any kind not listed above falls back to the plain cross-fade of Morph.
    default: Morph(other, kf); break;
    }
}

void TbsEffectBmp::ChangeBrightness(double k)
{
    k = Clamp01(k);
    for (int y = 0; y < FHeight; ++y) {
        uint8_t *row = RowPtr(y);
        // k 0.5 turns a byte of 100 into 177.5, rounded to 178.
        for (int i = 0; i < FWidth * 3; ++i)
            row[i] = ClampRGB((1 - k) * row[i] + 255 * k);
    }
}

void TbsEffectBmp::ChangeDarkness(double k)
{
    k = Clamp01(k);
    for (int y = 0; y < FHeight; ++y) {
        uint8_t *row = RowPtr(y);
        for (int i = 0; i < FWidth * 3; ++i)
            row[i] = ClampRGB((1 - k) * row[i]);
    }
}

void TbsEffectBmp::GrayScale()
{
    for (int y = 0; y < FHeight; ++y) {
        uint8_t *p = RowPtr(y);
        for (int x = 0; x < FWidth; ++x, p += 3) {
            // Red p[2], green p[1] and blue p[0] are weighted; the weights sum to 1, so white
            // stays 255.
            const uint8_t g = ClampRGB(0.30 * p[2] + 0.59 * p[1] + 0.11 * p[0]);
            p[0] = p[1] = p[2] = g;
        }
    }
}

void TbsEffectBmp::Invert()
{
    for (int y = 0; y < FHeight; ++y) {
        uint8_t *row = RowPtr(y);
        for (int i = 0; i < FWidth * 3; ++i)
            row[i] = static_cast<uint8_t>(255 - row[i]);
    }
}

void TbsEffectBmp::AddMonoNoise(int amount)
{
    if (amount <= 0)
        return;
    for (int y = 0; y < FHeight; ++y) {
        uint8_t *p = RowPtr(y);
        for (int x = 0; x < FWidth; ++x, p += 3) {
            // With amount 50 the offset is 0..49 minus 25, so -25..24, and the same offset on all
            // three channels keeps gray pixels gray.
            const int r = static_cast<int>(Grain(x, y) % static_cast<uint32_t>(amount)) - amount / 2;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint8_t>(std::clamp(p[c] + r, 0, 255));
        }
    }
}

void TbsEffectBmp::SplitBlur(int amount)
{
    if (amount <= 0)
        return;
    // In place: rows above and pixels to the left are already blurred when they are sampled.
    for (int y = 0; y < FHeight; ++y) {
        // Near the top or bottom edge the sample row falls back to y itself; columns near the
        // sides do the same below.
        const int upper = y - amount < 0 ? y : y - amount;
        const int lower = y + amount >= FHeight ? y : y + amount;
        uint8_t *row = RowPtr(y);
        const uint8_t *up = RowPtr(upper);
        const uint8_t *down = RowPtr(lower);
        for (int x = 0; x < FWidth; ++x) {
            // With amount 1 at x 0 the left sample is column 0 itself and the right sample column
            // 1.
            const int left = (x - amount < 0 ? x : x - amount) * 3;
            const int right = (x + amount >= FWidth ? x : x + amount) * 3;
            // Four bytes sum to at most 1020; the shift takes the floor of their mean.
            for (int c = 0; c < 3; ++c)
                row[x * 3 + c] = static_cast<uint8_t>(
                    (up[left + c] + down[left + c] + up[right + c] + down[right + c]) >> 2);
        }
    }
}

void TbsEffectBmp::ApplyInactiveEffect(TbsInactiveEffect effect)
{
    switch (effect) {
    case ieBrightness: ChangeBrightness(0.5); break;
    case ieDarkness: ChangeDarkness(0.3); break;
    case ieGrayScale: GrayScale(); break;
    case ieNoise: AddMonoNoise(50); break;
    case ieSplitBlur: SplitBlur(1); break;
    case ieInvert: Invert(); break;
    default: break;
    }
}

void TbsEffectBmp::RotateLeftTo(TbsEffectBmp &destination) const
{
    // (x, y) goes to (y, width - 1 - x): in a 3 x 2 buffer the top-right pixel (2, 0) lands at (0,
    // 0) of the 2 x 3 destination.
    TurnTo(destination, [this](int x, int y) { return Point(y, FWidth - 1 - x); });
}

void TbsEffectBmp::RotateRightTo(TbsEffectBmp &destination) const
{
    // (x, y) goes to (height - 1 - y, x): the source's top-left pixel lands in the destination's
    // top-right corner.
    TurnTo(destination, [this](int x, int y) { return Point(FHeight - 1 - y, x); });
}

void TbsEffectBmp::TurnTo(TbsEffectBmp &destination, const std::function<TPoint(int, int)> &place) const
{
    if (&destination == this) {  // turning in place works from a copy
        // The copy is checked against the buffer itself, so only a square buffer passes the size
        // test below when turned in place; any other is left unchanged.
        TbsEffectBmp(*this).TurnTo(destination, place);
        return;
    }
    if (destination.FWidth != FHeight || destination.FHeight != FWidth)
        return;
    // The destination takes the source's scale along with its pixels.
    destination.FScale = FScale;
    for (int y = 0; y < FHeight; ++y) {
        const uint8_t *p = ConstRow(y);
        for (int x = 0; x < FWidth; ++x) {
            const TPoint to = place(x, y);
            std::memcpy(destination.RowPtr(to.Y) + to.X * 3, p + x * 3, 3);
        }
    }
}

void TbsEffectBmp::FlipVertTo(TbsEffectBmp &destination) const
{
    if (&destination == this) {  // flipping in place reads every row before it is overwritten
        TbsEffectBmp(*this).FlipVertTo(destination);
        return;
    }
    if (!destination.SameSize(*this) || FWidth == 0)
        return;
    destination.FScale = FScale;
    for (int y = 0; y < FHeight; ++y)
        std::memcpy(destination.RowPtr(FHeight - 1 - y), ConstRow(y), static_cast<size_t>(FWidth) * 3);
}
