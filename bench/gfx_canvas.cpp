// Costs of the canvas calls a skinned repaint is made of: transparent glyphs, stretched and tiled
// skin pieces, single-line captions, and regions built from mask runs.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DrawText.h"
#include "platform/gfx/Region.h"

namespace {

// Makes a w x h 24-bit bitmap of one colour, used both as a source piece and as a target canvas.
TBitmap Filled(int w, int h, TColor color)
{
    TBitmap b(w, h);
    b.SetPixelFormat(pf24bit);
    b.Canvas().Brush.Color = color;
    b.Canvas().FillRect(Rect(0, 0, w, h));
    return b;
}

void BM_TransparentGlyph16(benchmark::State &state)
{
    // Fuchsia border around a navy 8 x 8 square; with fuchsia transparent, each Draw puts only the
    // square onto the target.
    TBitmap glyph = Filled(16, 16, clFuchsia);
    glyph.Canvas().Brush.Color = clNavy;
    glyph.Canvas().FillRect(Rect(4, 4, 12, 12));
    glyph.SetTransparentColor(clFuchsia);
    glyph.SetTransparent(true);
    TBitmap target = Filled(200, 30, clBtnFace);
    for (auto _ : state)
        target.Canvas().Draw(5, 5, glyph);
}
BENCHMARK(BM_TransparentGlyph16);

void BM_StretchSkinPiece(benchmark::State &state)
{
    // A 10 x 20 piece stretched to 800 x 20: eighty times wider, same height.
    TBitmap piece = Filled(10, 20, clTeal);
    TBitmap target = Filled(800, 30, clBtnFace);
    for (auto _ : state)
        target.Canvas().StretchDraw(Rect(0, 0, 800, 20), piece);
}
BENCHMARK(BM_StretchSkinPiece);

void BM_TileSkinPiece(benchmark::State &state)
{
    TBitmap source = Filled(60, 20, clTeal);
    TBitmap target = Filled(800, 20, clBtnFace);
    for (auto _ : state)
        for (int x = 0; x < 800; x += 10)
            target.Canvas().CopyRect(Rect(x, 0, x + 10, 20), source.Canvas(), Rect(20, 0, 30, 20));
}
BENCHMARK(BM_TileSkinPiece);

void BM_CaptionText(benchmark::State &state)
{
    TBitmap target = Filled(300, 24, clBtnFace);
    // With a clear brush the caption does not fill its rectangle, so each draw adds only text.
    target.Canvas().Brush.Style = bsClear;
    for (auto _ : state) {
        TRect r = Rect(0, 0, 300, 24);
        DrawText(target.Canvas(), "Mossbrook 记事本", r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}
BENCHMARK(BM_CaptionText);

void BM_RegionFromMaskRuns(benchmark::State &state)
{
    // A 400 x 300 mask with a rounded outline: two runs a row.
    std::vector<TRect> runs;
    for (int y = 0; y < 300; ++y) {
        // Row 0 has inset 5 and row 4 inset 1; rows 5 to 294 have none; row 299 is back at 5.
        // Column 200 is left out of both runs, so each row gives two.
        const int inset = y < 5 ? 5 - y : (y > 294 ? y - 294 : 0);
        runs.push_back(Rect(inset, y, 200, y + 1));
        runs.push_back(Rect(201, y, 400 - inset, y + 1));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(RegionFromRects(runs.data(), runs.size()));
}
BENCHMARK(BM_RegionFromMaskRuns);

}  // namespace

int main(int argc, char **argv)
{
    // The offscreen platform lets the benchmarks run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's text and image drawing need a QGuiApplication to exist first.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
