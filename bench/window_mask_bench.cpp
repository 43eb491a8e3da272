// What a form's transparent colour costs on top of a repaint: a small part of the reminder-sized
// window (246 x 121, white drawn transparent) repainted with new pixels, with the same pixels, and
// the same repaint on a window without a transparent colour.
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/FormTransparency.h"
#include "platform/ui/controls/Panel.h"

#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

struct MaskedWindow {
    TForm *Form = new TForm(Application);
    TPanel *Block = new TPanel(Form);

    explicit MaskedWindow(bool transparent)
    {
        Form->SetBorderStyle(bsNone);
        Form->SetColor(clWhite);
        Form->SetBounds(100, 100, 246, 121);
        Block->SetParent(Form);
        Block->SetBevelOuter(bvNone);
        Block->SetCaption("");
        Block->SetBounds(20, 20, 16, 16);
        if (transparent) SetTransparentColor(*Form, clWhite);
        Form->Show();
        Settle();
    }
    ~MaskedWindow() { delete Form; }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
};

void Repaint(benchmark::State &state, bool transparent, bool newPixels)
{
    MaskedWindow window(transparent);
    bool red = false;
    for (auto _ : state) {
        if (newPixels) {
            red = !red;
            window.Block->SetColor(red ? clRed : clBlue);
        }
        window.Block->Repaint();
        MaskedWindow::Settle();
    }
}

void BM_RepaintPlain(benchmark::State &state) { Repaint(state, false, true); }
void BM_RepaintTransparentNewPixels(benchmark::State &state) { Repaint(state, true, true); }
void BM_RepaintTransparentSamePixels(benchmark::State &state) { Repaint(state, true, false); }

BENCHMARK(BM_RepaintPlain);
BENCHMARK(BM_RepaintTransparentNewPixels);
BENCHMARK(BM_RepaintTransparentSamePixels);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
