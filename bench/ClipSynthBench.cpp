// What synthesising the shipped sounds costs at start (the window front end pays it once).
#include <benchmark/benchmark.h>

#include "platform/audio/ClipSynth.h"

namespace {

// The static is filled on the first call and shared by later ones, so the clip references taken
// from it stay valid until the program exits.
const sv::SoundLibrary& library() {
    static const sv::SoundLibrary loaded = [] {
        sv::SoundLibrary library;
        library.loadFile(SV_CONTENT_DIR "/sounds.json");
        return library;
    }();
    return loaded;
}

// The name must be in sounds.json, as find's result is dereferenced unchecked. The lookup stays
// outside the timed loop.
void synthesiseClip(benchmark::State& state, const char* name) {
    const sv::SoundClip& clip = *library().find(name);
    for (auto _ : state) benchmark::DoNotOptimize(sv::synthesise(clip));
}

void synthesiseLibrary(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& name : library().names()) benchmark::DoNotOptimize(sv::synthesise(*library().find(name)));
}

void loadLibrary(benchmark::State& state) {
    for (auto _ : state) {
        // A new library each round makes every iteration read the file again, which library()
        // would do only once.
        sv::SoundLibrary library;
        library.loadFile(SV_CONTENT_DIR "/sounds.json");
        benchmark::DoNotOptimize(library);
    }
}

}  // namespace

// The middle argument only labels the run; the quoted one is the name looked up.
BENCHMARK_CAPTURE(synthesiseClip, Click, "Click")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(synthesiseClip, BGM, "BGM")->Unit(benchmark::kMillisecond);
BENCHMARK(synthesiseLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(loadLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
