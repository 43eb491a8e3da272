// Skin drawing speed: a full-screen frame image from a skin picture (target: under 10 ms) and a
// window region from a full-screen mask.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Region.h"
#include "skin/data/MaskRegion.h"
#include "skin/data/SkinImages.h"
#include "skin/data/bsEffects.h"

namespace {

// Full-HD target size: every frame image, border band and mask below is built at these dimensions.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A 24-bit skin picture of 120 x 90 with a 12-pixel border around a patterned client.
TBitmap SkinPicture()
{
    // Worked pixel: at (10, 3) red is 20, green is 6 and blue is (10 ^ 3) & 0xFF = 9. Red peaks at
    // 2 * 119 = 238 and green at 2 * 89 = 178, so no channel passes 255.
    QImage image(120, 90, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 2, y * 2, (x ^ y) & 0xFF));
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetImage(image);
    return b;
}

const TRect kSkinRect = Rect(0, 0, 120, 90);
// Client inset: 12 px left and right (108 = 120 - 12), 30 px at the top and 12 px at the bottom
// (78 = 90 - 12).
const TRect kClient = Rect(12, 30, 108, 78);

void NinePart(benchmark::State &state, bool stretched, TPixelFormat format)
{
    const TBitmap picture = SkinPicture();
    const TPoint lt{kClient.Left, kClient.Top}, rt{kClient.Right, kClient.Top};
    const TPoint lb{kClient.Left, kClient.Bottom}, rb{kClient.Right, kClient.Bottom};
    // The screen exceeds the picture by dw = 1920 - 120 = 1800 and dh = 1080 - 90 = 990. So ncr
    // becomes (12, 30, 1812, 1020), the right and bottom points shift by those amounts, and the
    // left and top points stay put.
    const int dw = kWidth - kSkinRect.Width(), dh = kHeight - kSkinRect.Height();
    const TRect ncr = Rect(kClient.Left, kClient.Top, kClient.Right + dw, kClient.Bottom + dh);
    const TPoint nrt{rt.X + dw, rt.Y}, nlb{lb.X, lb.Y + dh}, nrb{rb.X + dw, rb.Y + dh};
    TBitmap result;
    result.SetPixelFormat(format);
    for (auto _ : state) {
        // The one `stretched` value fills five argument positions at once, so each run is either
        // entirely one mode or entirely the other.
        CreateSkinImageEx(lt, rt, lb, stFull, stretched, stretched, stretched, stretched, stretched, true, kHeight,
                          kWidth, kSkinRect, picture, result, ncr, nrb, nlb, nrt, lt, kClient, rb);
        // Reading the bottom row of the finished image keeps the call observable, so the optimiser
        // cannot drop the work.
        benchmark::DoNotOptimize(result.ScanLine(kHeight - 1));
    }
}

void BM_NinePartFullScreenTiled(benchmark::State &state) { NinePart(state, false, pfDevice); }
void BM_NinePartFullScreenStretched(benchmark::State &state) { NinePart(state, true, pfDevice); }
// This is the same stretched run as the line above, but into a 24-bit result, so the cost of the
// pixel format shows on its own.
void BM_NinePartFullScreenStretched24(benchmark::State &state) { NinePart(state, true, pf24bit); }

void BM_FrameBordersFullScreen(benchmark::State &state)
{
    const TBitmap picture = SkinPicture();
    const TPoint lt{kClient.Left, kClient.Top}, rt{kClient.Right, kClient.Top};
    const TPoint lb{kClient.Left, kClient.Bottom}, rb{kClient.Right, kClient.Bottom};
    const int dw = kWidth - kSkinRect.Width(), dh = kHeight - kSkinRect.Height();
    const TRect ncr = Rect(kClient.Left, kClient.Top, kClient.Right + dw, kClient.Bottom + dh);
    const TPoint nrt{rt.X + dw, rt.Y}, nlb{lb.X, lb.Y + dh}, nrb{rb.X + dw, rb.Y + dh};
    // The four bands are filled by each call, in the order bottom, right, top, left.
    TBitmap top, bottom, left, right;
    for (auto _ : state) {
        CreateSkinBorderImages(lt, rt, lb, false, true, false, true, kHeight, kWidth, kSkinRect, picture, bottom,
                               right, top, left, ncr, nrb, nlb, nrt, lt, kClient, rb);
        benchmark::DoNotOptimize(top.ScanLine(0));
    }
}

// A full-screen mask: black with rounded (white) corners, or a fine comb of one-pixel runs.
TBitmap Mask(bool comb)
{
    // The mask is built once, outside the timed loop, one pixel at a time over the full screen.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int dx = std::min(x, kWidth - 1 - x), dy = std::min(y, kHeight - 1 - y);
            // Worked corner: (0, 0) gives 64 + 64 = 128 > 64, so it is white; (4, 4) gives 16 + 16
            // = 32, so it is black. The comb makes every odd column white, giving 960 one-pixel
            // runs per row.
            const bool outside = comb ? x % 2 == 1 : (dx < 8 && dy < 8 && (8 - dx) * (8 - dx) + (8 - dy) * (8 - dy) > 64);
            image.setPixel(x, y, outside ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    TBitmap b;
    b.SetImage(image);
    return b;
}

void Region(benchmark::State &state, bool comb)
{
    const TBitmap mask = Mask(comb);
    for (auto _ : state) {
        // The handle starts null for CreateRegionFromRects to fill. It is deleted on every
        // iteration, so handles do not pile up over the run.
        HRGN rgn = nullptr;
        CreateRegionFromRects(rgn, mask);
        benchmark::DoNotOptimize(rgn);
        DeleteObject(rgn);
    }
}

void BM_RegionFromFullScreenMask(benchmark::State &state) { Region(state, false); }
void BM_RegionFromFullScreenCombMask(benchmark::State &state) { Region(state, true); }

void BM_InactiveEffectFullScreenTopBand(benchmark::State &state)
{
    TBitmap band(kWidth, 30);
    for (auto _ : state) {
        // The effect object is built inside the loop, so its construction from the 1920 x 30 band
        // is timed along with the effect itself.
        TbsEffectBmp effect(band);
        // DenseRange(0, 5) gives six runs, one for each effect value from 0 to 5.
        effect.ApplyInactiveEffect(static_cast<TbsInactiveEffect>(state.range(0)));
        benchmark::DoNotOptimize(effect.Bits());
    }
}

}  // namespace

BENCHMARK(BM_NinePartFullScreenTiled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NinePartFullScreenStretched)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NinePartFullScreenStretched24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameBordersFullScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegionFromFullScreenMask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegionFromFullScreenCombMask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InactiveEffectFullScreenTopBand)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
