// Frame repaint speed: the whole non-client area of a 1280 x 720 window painted from a theme (the
// frame cut into its four bands with the caption buttons and caption drawn in) and in the built-in
// look. Target: under 10 ms per repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "platform/gfx/Canvas.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "skin/data/SkinData.h"
#include "skin/frame/SkinFrame.h"

namespace {

void Repaint(benchmark::State &state, const char *theme)
{
    auto *form = new TForm(Application);
    auto *frame = new TbsSkinFrame(form);
    TbsSkinData skin(nullptr);
    if (theme) {
        // The bench programs sit in <build>/bench; the themes in <build>/Mossbrook/Theme.
        const std::string root = QCoreApplication::applicationDirPath().toStdString() + "/../Mossbrook/Theme/";
        if (!skin.LoadFromFile(root + theme + "/skin.ini")) {
            state.SkipWithError(skin.LastLoadError().c_str());
            delete form;
            return;
        }
        frame->SetSkinData(&skin);
    }
    form->SetBounds(0, 0, 1280, 720);
    QImage surface(1280, 720, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&surface);
        TCanvas canvas;
        canvas.Attach(&painter);
        frame->PaintNC(canvas);
        canvas.Detach();
    }
    delete form;
}

void BM_FrameRepaintSkinned(benchmark::State &state) { Repaint(state, "Express"); }
void BM_FrameRepaintMasked(benchmark::State &state) { Repaint(state, "MossLine"); }
void BM_FrameRepaintDefault(benchmark::State &state) { Repaint(state, nullptr); }

BENCHMARK(BM_FrameRepaintSkinned)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRepaintMasked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRepaintDefault)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
