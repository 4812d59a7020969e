// The engine on a scene the size of the game's: 30 room views of 100 objects each (3,000
// objects: buttons, pictures, texts, a toggle group, a grid layout, nested decor) written
// as templates and includes, and 50 timed sequences that keep showing and hiding objects.
// Every room is active, so each frame and each tap meets the whole tree.
//
// Targets: loading it from JSON ≤ 30 ms, one headless frame ≤ 50 µs, one tap's hit test ≤ 10 µs.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "platform/core/Field.h"
#include "platform/core/SceneObject.h"
#include "tests/support/World.h"

namespace sv::test {
namespace {

constexpr int kAreas = 10;
constexpr int kRoomsPerArea = 3;
constexpr int kSpinners = 50;

class Keeper : public Component {
public:
    SV_FIELD(ObjectArray, rooms);
    void Tap() {}
};

// Shows and hides its target for ever, `period` seconds apart.
class Spinner : public Component {
public:
    SV_FIELD(Number, period, 0.1f);
    SV_FIELD(ObjectRef, target);

protected:
    void onStart() override { start(Spin()); }

private:
    Task Spin() {
        for (;;) {
            co_await wait(period);
            target->setActive(!target->activeSelf());
        }
    }
};

void registerClasses(ClassRegistry& registry) {
    registry.add<Keeper>("Keeper").handler("Tap", &Keeper::Tap);
    registry.add<Spinner>("Spinner");
}

const char* const kTemplates = R"({"templates": {
  "hotspot": {"object": {"size": [90, 90], "image": {"sprite": "square"}, "button": {"onClick": ["Keeper.Tap"]}}},
  "item": {"object": {"size": [80, 80], "image": {"sprite": "round"}}},
  "choice": {"params": {"group": null},
             "object": {"size": [100, 60], "image": {}, "toggle": {"group": "$group", "checkmark": "${name}Mark"},
                        "children": [{"name": "${name}Mark", "size": [80, 40], "image": {"raycastTarget": false}}]}}}})";

std::string pos(double x, double y) { return "[" + std::to_string(x) + ", " + std::to_string(y) + "]"; }

// One room of exactly 100 objects; `spinners` counts the Spinner components handed out.
std::string room(const std::string& id, int& spinners) {
    std::string c;
    auto add = [&](const std::string& object) { c += (c.empty() ? "" : ",\n") + object; };
    std::string shelf;
    for (int k = 0; k < 10; ++k) shelf += std::string(k ? ", " : "") + R"({"use": "item", "name": "item)" + id + "_" + std::to_string(k) + "\"}";
    add(R"({"name": "shelf)" + id + R"(", "pos": [0, -800], "size": [1000, 200], "gridLayout": {"cell": [90, 90], "columns": 10}, "children": [)" +
        shelf + "]}");
    // 40 hotspots on a grid with gaps between them (the gaps are where nothing is hit).
    for (int k = 0; k < 40; ++k)
        add(R"({"use": "hotspot", "name": "spot)" + id + "_" + std::to_string(k) + R"(", "pos": )" +
            pos(-450 + (k % 8) * 128, 700 - (k / 8) * 150) + "}");
    for (int k = 0; k < 20; ++k)
        add(R"({"name": "note)" + id + "_" + std::to_string(k) + R"(", "pos": )" + pos(-400 + (k % 4) * 260, -100 - (k / 4) * 70) +
            R"(, "size": [240, 60], "text": {"text": "A clue written on the wall", "fontSize": 30}})");
    std::string choices;
    for (int k = 0; k < 6; ++k)
        choices += std::string(k ? ", " : "") + R"({"use": "choice", "name": "choice)" + id + "_" + std::to_string(k) + R"(", "pos": )" +
                   pos(-375 + k * 150, 0) + R"(, "with": {"group": "bar)" + id + "\"}}";
    add(R"({"name": "bar)" + id + R"(", "pos": [0, -520], "size": [900, 80], "toggleGroup": {}, "children": [)" + choices + "]}");
    for (int k = 0; k < 5; ++k) {
        const std::string decor = "decor" + id + "_" + std::to_string(k);
        std::string spinner;
        if (spinners < kSpinners) {
            spinner = R"(, "Spinner": {"period": )" + std::to_string(0.05 * (1 + spinners % 10)) + R"(, "target": ")" + decor + "a\"}";
            ++spinners;
        }
        add(R"({"name": ")" + decor + R"(", "pos": )" + pos(-400 + k * 200, 350) + R"(, "size": [150, 150], "image": {"sprite": "wide"})" +
            spinner + R"(, "children": [{"name": ")" + decor + R"(a", "pos": [0, 40], "size": [60, 60], "image": {}}, {"name": ")" + decor +
            R"(b", "pos": [0, -40], "size": [60, 60], "text": {"text": "b"}}]})");
    }
    return R"({"name": "Room)" + id + R"(", "children": [)" + c + "]}";
}

Files bigScene() {
    Files files{{"templates/bench.json", kTemplates}};
    std::string includes = R"({"name": "gm", "Keeper": {"rooms": [)";
    for (int a = 0; a < kAreas; ++a)
        for (int r = 0; r < kRoomsPerArea; ++r) includes += std::string(a || r ? ", " : "") + "\"Room" + std::to_string(a) + "_" + std::to_string(r) + "\"";
    includes += "]}}";
    int spinners = 0;
    for (int a = 0; a < kAreas; ++a) {
        std::string rooms;
        for (int r = 0; r < kRoomsPerArea; ++r) rooms += std::string(r ? ",\n" : "") + room(std::to_string(a) + "_" + std::to_string(r), spinners);
        files.push_back({"Big/area" + std::to_string(a) + ".json", "{\"objects\": [" + rooms + "]}"});
        includes += R"(, {"include": "area)" + std::to_string(a) + ".json\"}";
    }
    files.push_back({"Big/scene.json", sceneFile("Big", includes)});
    return files;
}

std::size_t countObjects(SceneObject& root) {
    std::size_t n = 0;
    forEachInTree(root, [&](SceneObject&) { ++n; });
    return n - 1;
}

// The whole of a scene's arrival from disk: read and expand the JSON, build, wake.
void BM_LoadSceneFromJson(benchmark::State& state) {
    World world(bigScene(), registerClasses);
    for (auto _ : state) {
        std::optional<ContentLibrary> library;
        std::optional<Runtime> runtime;
        library.emplace(world.contentRoot(), world.registry());
        runtime.emplace(world.services(), *library);
        runtime->loadScene("Big");
        benchmark::DoNotOptimize(runtime->scene());
        state.PauseTiming();  // the scene's teardown is not part of its load
        runtime.reset();
        state.ResumeTiming();
    }
    world.load("Big");
    state.counters["objects"] = static_cast<double>(countObjects(world.scene().root()));
}

// A scene change within a run: the description is already read; build and wake.
void BM_BuildSceneFromDescription(benchmark::State& state) {
    World world(bigScene(), registerClasses);
    world.load("Big");
    for (auto _ : state) world.load("Big");
}

void BM_HeadlessFrame(benchmark::State& state) {
    World world(bigScene(), registerClasses);
    world.load("Big");
    world.frames(120);
    for (auto _ : state) world.frame();
    state.counters["sequences"] = static_cast<double>(world.scene().scheduler().running());
}

// A tap on a hotspot of the topmost room, and one in a gap, where the whole tree is searched.
void BM_HitTest(benchmark::State& state, bool inAGap) {
    World world(bigScene(), registerClasses);
    world.load("Big");
    world.frame();
    const Vec2 spot = world.object("spot9_2_0").screenRect().centre();
    const Vec2 point = inAGap ? Vec2{spot.x + 64, spot.y} : spot;
    const Hit check = world.runtime().hitTest(point);
    if (inAGap ? check.blocker != nullptr : check.control == nullptr) state.SkipWithError("the point does not hit what it should");
    for (auto _ : state) benchmark::DoNotOptimize(world.runtime().hitTest(point));
}

BENCHMARK(BM_LoadSceneFromJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildSceneFromDescription)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HitTest, topmost_hotspot, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HitTest, gap_whole_tree, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv::test

BENCHMARK_MAIN();
