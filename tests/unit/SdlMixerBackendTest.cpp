#include "platform/audio/sdl/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/SoundLibrary.h"

namespace sv {
namespace {

std::size_t errorLines(const Log& log) {
    std::size_t count = 0;
    for (const LogLine& line : log.lines()) count += line.level == LogLevel::Error;
    return count;
}

TEST(SdlMixerBackend, PlaysEffectsAndMusicOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log log;
    std::unique_ptr<AudioBackend> backend = openSdlMixerBackend(log);
    ASSERT_NE(backend, nullptr) << (log.lines().empty() ? "" : log.lines().back().text);
    SoundLibrary library;
    library.loadFile(SV_CONTENT_DIR "/sounds.json");
    backend->prepare(library);
    backend->finishPreparing();

    // A burst of effects that fills every free channel must not keep the music out.
    for (int i = 0; i < 2 * kMixerChannels; ++i) backend->playOnce("Click");
    const int music = backend->startLoop("BGM");
    EXPECT_EQ(Mix_Playing(-1), kMixerChannels - kLoopChannels + 1);
    const int title = backend->startLoop("TitleBGM");
    EXPECT_NE(music, title);
    backend->stopLoop(music);
    backend->stopLoop(music);  // a second stop is harmless
    backend->stopLoop(title);
    EXPECT_EQ(errorLines(log), 0u);

    backend->playOnce("NoSuchClip");
    EXPECT_TRUE(log.contains("Unknown sound clip \"NoSuchClip\""));

    backend.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "audio left open";
}

int loopChannelsPlaying() {
    int playing = 0;
    for (int channel = 0; channel < kLoopChannels; ++channel) playing += Mix_Playing(channel) != 0;
    return playing;
}

// Synthesis runs on a thread: a start must not wait for the music, and what is asked for
// before its clip is ready must still happen (or not, once stopped).
TEST(SdlMixerBackend, PlaysAskedForDuringSynthesisHappenWhenTheirClipIsReady) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log log;
    std::unique_ptr<AudioBackend> backend = openSdlMixerBackend(log);
    ASSERT_NE(backend, nullptr);
    SoundLibrary library;
    library.loadFile(SV_CONTENT_DIR "/sounds.json");
    backend->prepare(library);
    backend->startLoop("BGM");
    backend->stopLoop(backend->startLoop("TitleBGM"));
    backend->playOnce("Click");
    backend->finishPreparing();
    // A loop stopped after it started fades out: wait for it, within bounds.
    for (int tries = 0; tries < 300 && loopChannelsPlaying() != 1; ++tries) SDL_Delay(10);
    EXPECT_EQ(loopChannelsPlaying(), 1);
    EXPECT_EQ(errorLines(log), 0u);

    // Closing while the clips are still being made stops the work.
    backend->prepare(library);
    backend.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(SdlMixerBackend, NoDeviceMeansOneInfoLineAndSilence) {
    setenv("SDL_AUDIODRIVER", "nonexistent", 1);
    Log log;
    EXPECT_EQ(openSdlMixerBackend(log), nullptr);
    ASSERT_EQ(log.count(), 1u);
    const LogLine& line = log.lines().front();
    EXPECT_EQ(line.level, LogLevel::Info);
    EXPECT_EQ(line.text.rfind("No audio device (", 0), 0u) << line.text;
    EXPECT_NE(line.text.find("): sound is off"), std::string::npos) << line.text;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
}  // namespace sv
