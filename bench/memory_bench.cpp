// Resident memory once both fonts are open and every view of every scene has been drawn
// once (views: objects named Room…, close-ups named …Big or closeup), through the
// screenshot camera at reference size, the way the glyph caches fill in play. The caches
// are bounded, so this does not grow with the length of a game. Budget: 120 MB.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Screenshot.h"
#include "platform/core/Scene.h"

namespace sv {
namespace {

constexpr double kBudgetMb = 120;

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

bool isView(const SceneObject& o) {
    return o.name().starts_with("Room") || o.name().ends_with("Big") || o.name() == "closeup";
}

// Shows the object and its ancestors, draws, and puts their flags back.
void drawShown(SceneObject& view, ScreenshotCamera& camera, const Runtime& runtime) {
    std::vector<std::pair<SceneObject*, bool>> chain;
    for (SceneObject* o = &view; o && o->parent(); o = o->parent()) chain.emplace_back(o, o->activeSelf());
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->first->setActive(true);
    camera.draw(runtime);
    for (const auto& [o, active] : chain) o->setActive(active);
}

void BM_ResidentAfterEveryView(benchmark::State& state) {
    std::size_t views = 0;
    for (auto _ : state) {
        Options options;
        options.saveDir = std::filesystem::temp_directory_path() / "sv-bench-memory";
        options.scene = "Demo";
        Game game(options, FrontEnd::Headless);
        ScreenshotCamera camera;
        for (const std::string& scene : game.content().sceneNames()) {
            game.runtime().loadScene(scene);
            game.frame(0);
            std::vector<SceneObject*> found;
            forEachInTree(game.runtime().scene()->root(), [&](SceneObject& o) {
                if (isView(o)) found.push_back(&o);
            });
            for (SceneObject* view : found) drawShown(*view, camera, game.runtime());
            views += found.size();
        }
        state.counters["VmRSS_MB"] = statusMb("VmRSS");
        state.counters["VmHWM_MB"] = statusMb("VmHWM");
        state.counters["views"] = static_cast<double>(views);
        std::filesystem::remove_all(options.saveDir);
    }
    if (statusMb("VmHWM") > kBudgetMb) state.SkipWithError("resident memory over the 120 MB budget");
    state.SetLabel("budget 120 MB");
}
BENCHMARK(BM_ResidentAfterEveryView)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv

BENCHMARK_MAIN();
