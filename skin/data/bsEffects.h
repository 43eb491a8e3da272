// The effect bitmap of the skinning layer: a 24-bit top-down pixel buffer with the transitions
// between two states of a skinned part (cross-fade, gradient wipes, slides, push), the looks of an
// inactive frame (lighter, darker, gray, noisy, blurred, inverted) and the quarter turns and flip
// of vertical and bottom tabs. Callers copy a bitmap in, apply an operation and draw the result.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "skin/data/SkinDescriptorBase.h"

class TBitmap;
class TCanvas;

// A 24-bit pixel buffer (blue, green, red per pixel; rows padded to 4 bytes, top row first) with
// the skin effects, applied in place.
class TbsEffectBmp {
public:
    TbsEffectBmp(int width, int height);     // a black buffer of that size
    explicit TbsEffectBmp(const TBitmap &bitmap);  // a copy of the bitmap's pixels

    static TbsEffectBmp CreateSize(int width, int height) { return TbsEffectBmp(width, height); }
    static TbsEffectBmp CreateFromHBitmap(const TBitmap &bitmap) { return TbsEffectBmp(bitmap); }

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Stride() const { return FStride; }          // bytes per row: width * 3 rounded up to 4
    int Size() const { return FStride * FHeight; }  // bytes of the whole buffer
    uint8_t *Bits() { return FBits.data(); }
    // Device pixels along each pixel's side: a copy of a bitmap at scale 2 draws at half its size.
    int Scale() const { return FScale; }

    void Draw(TCanvas &canvas, int x, int y) const;  // the whole buffer, unscaled, at (x, y)
    void AssignTo(TBitmap &bitmap) const;            // the bitmap becomes a copy of the buffer

    // A pixel as the value $00RRGGBB (its low byte is the blue byte in memory); 0 outside.
    uint32_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, uint32_t value);  // ignored outside the buffer
    uint8_t *RowPtr(int y);                       // nullptr outside the buffer
    void GetRow(int y, uint8_t *buffer) const;    // copies width * 3 bytes out
    void SetRow(int y, const uint8_t *buffer);    // copies width * 3 bytes in

    // Transitions of this buffer towards `other` (the new state) by kf, normally 0..1; each does
    // nothing unless both buffers have the same size.
    void Morph(const TbsEffectBmp &other, double kf);
    void MorphGrad(const TbsEffectBmp &other, double kf);
    void MorphLeftGrad(const TbsEffectBmp &other, double kf);
    void MorphRightGrad(const TbsEffectBmp &other, double kf);
    void MorphLeftSlide(const TbsEffectBmp &other, double kf);
    void MorphRightSlide(const TbsEffectBmp &other, double kf);
    void MorphPush(const TbsEffectBmp &other, double kf);
    void MorphByKind(TbsMorphKind kind, const TbsEffectBmp &other, double kf);  // the descriptor's transition

    void ChangeBrightness(double k);  // towards white by k (0..1)
    void ChangeDarkness(double k);    // towards black by k (0..1)
    void GrayScale();
    void Invert();
    // One value in [-amount/2, amount/2) per pixel, scattered by the pixel's position: the same
    // picture always gets the same grain.
    void AddMonoNoise(int amount);
    void SplitBlur(int amount);     // average of the four diagonal neighbours `amount` away
    // The inactive-frame look: brightness 0.5, darkness 0.3, gray, noise 50, split blur 1, invert.
    void ApplyInactiveEffect(TbsInactiveEffect effect);

    // Turned copies into `destination`, which must already be height x width (rotations) or
    // width x height (flip); a destination of another size is left alone.
    void RotateLeftTo(TbsEffectBmp &destination) const;   // quarter turn counter-clockwise
    void RotateRightTo(TbsEffectBmp &destination) const;  // quarter turn clockwise
    void FlipVertTo(TbsEffectBmp &destination) const;     // upside down

private:
    bool SameSize(const TbsEffectBmp &other) const;
    // Copies every pixel (x, y) to place(x, y) of `destination`, which is height x width.
    void TurnTo(TbsEffectBmp &destination, const std::function<TPoint(int, int)> &place) const;
    const uint8_t *ConstRow(int y) const;

    std::vector<uint8_t> FBits;
    int FWidth = 0;
    int FHeight = 0;
    int FStride = 0;
    int FScale = 1;
};
