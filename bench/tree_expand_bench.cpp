// "展开所有节点" and "合拢所有节点" on a shown tree of 100 000 events of three shapes: one long list of
// siblings, ten children to a node, and one chain (each event the only child of the one before);
// the chain also at 20 000 levels; the first expansion of a fresh tree too. Each run ends once the
// view has painted.
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/controls/TreeViewWidget.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Form.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

enum Shape { List, Bushy, Chain };

// The levels of `events` nodes in absolute order.
std::vector<TTreeNodeSpec> Nodes(Shape shape, int events)
{
    std::vector<TTreeNodeSpec> nodes;
    nodes.reserve(static_cast<size_t>(events));
    if (shape == Bushy) {
        // Node k's children are 10k + 1 .. 10k + 10 (breadth-first numbers), listed depth-first.
        std::vector<std::pair<int, int>> stack{{0, 0}};  // number and level
        while (!stack.empty()) {
            auto [number, level] = stack.back();
            stack.pop_back();
            nodes.push_back({"事件 " + std::to_string(number), number, level});
            for (int child = 10 * number + 10; child > 10 * number; --child)
                if (child < events)
                    stack.emplace_back(child, level + 1);
        }
        return nodes;
    }
    for (int i = 0; i < events; ++i)
        nodes.push_back({"事件 " + std::to_string(i), i, shape == Chain ? i : (i > 0 ? 1 : 0)});
    return nodes;
}

// A main-window-sized tree control on a shown form holding the tree.
struct ShownTree {
    TForm form{nullptr};
    TTreeViewControl tree{&form};

    ShownTree(Shape shape, int events)
    {
        form.SetBounds(0, 0, 400, 600);
        tree.SetParent(&form);
        tree.SetBounds(0, 0, 400, 600);
        tree.Items().AddSubtree(nullptr, Nodes(shape, events));
        form.Show();
        QApplication::processEvents();
    }
};

double Timed(ShownTree &shown, const std::function<void()> &step)
{
    auto start = std::chrono::steady_clock::now();
    step();
    QApplication::processEvents();
    shown.tree.TreeWidget()->viewport()->repaint();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ExpandAll(benchmark::State &state)
{
    ShownTree shown(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.SetIterationTime(Timed(shown, [&] { shown.tree.FullExpand(); }));
        state.PauseTiming();
        shown.tree.FullCollapse();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// The first expansion of a freshly loaded tree, when no caption has been measured yet.
void BM_FirstExpandAll(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownTree>(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1)));
        state.ResumeTiming();
        state.SetIterationTime(Timed(*shown, [&] { shown->tree.FullExpand(); }));
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
}

void BM_CollapseAll(benchmark::State &state)
{
    ShownTree shown(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        shown.tree.FullExpand();
        QApplication::processEvents();
        state.ResumeTiming();
        state.SetIterationTime(Timed(shown, [&] { shown.tree.FullCollapse(); }));
    }
}

void Shapes(benchmark::internal::Benchmark *bench)
{
    bench->ArgNames({"shape", "events"});
    bench->Args({List, 100000})->Args({Bushy, 100000})->Args({Chain, 20000})->Args({Chain, 100000});
    bench->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}
BENCHMARK(BM_ExpandAll)->Apply(Shapes);
BENCHMARK(BM_FirstExpandAll)->Apply(Shapes);
BENCHMARK(BM_CollapseAll)->Apply(Shapes);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Application->Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
