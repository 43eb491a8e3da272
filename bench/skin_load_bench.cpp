// Theme switching: loading each generated theme into a skin model from its folder and from its
// packed ".skn" form (target: under 50 ms a switch).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <filesystem>

#include "platform/core/Stream.h"
#include "skin/data/SkinCompressed.h"
#include "skin/data/SkinData.h"

namespace {

// Indices 0 to 5 match DenseRange(0, 5) below, so adding a theme means widening both ranges.
const char *const kThemes[] = {"Corner", "Creative", "MossLine", "Express", "Mac", "VistaLight"};

std::string ThemeRoot()
{
    // The bench programs sit in <build>/bench; the themes in <build>/Mossbrook/Theme.
    const std::filesystem::path bench = QCoreApplication::applicationDirPath().toStdString();
    // This goes one level up from the bench folder, then down into Mossbrook/Theme.
    return (bench.parent_path() / "Mossbrook" / "Theme").string();
}

std::string ThemeDir(const benchmark::State &state)
{
    // Example: a range of 3 selects ".../Theme/Express/".
    return ThemeRoot() + "/" + kThemes[state.range(0)] + "/";
}

void BM_LoadThemeFolder(benchmark::State &state)
{
    TbsSkinData skin(nullptr);
    const std::string ini = ThemeDir(state) + "skin.ini";
    // The one skin object is loaded again on every iteration.
    for (auto _ : state)
        if (!skin.LoadFromFile(ini))
            state.SkipWithError(skin.LastLoadError().c_str());
    state.SetLabel(kThemes[state.range(0)]);
}
BENCHMARK(BM_LoadThemeFolder)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_LoadThemePacked(benchmark::State &state)
{
    // The packed file is written to the temp folder once, before timing starts.
    const std::string skn = std::filesystem::temp_directory_path() / (std::string(kThemes[state.range(0)]) + ".skn");
    {
        TbsCompressedStoredSkin stored(nullptr);
        stored.LoadFromIniFile(ThemeDir(state) + "skin.ini");
        TFileStream file(skn, fmCreate);
        stored.SaveToStream(file);
    }
    TbsSkinData skin(nullptr);
    for (auto _ : state)
        if (!skin.LoadFromCompressedFile(skn))
            state.SkipWithError(skin.LastLoadError().c_str());
    state.SetLabel(kThemes[state.range(0)]);
    // The temporary ".skn" file is removed after each theme's run.
    std::filesystem::remove(skn);
}
BENCHMARK(BM_LoadThemePacked)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
