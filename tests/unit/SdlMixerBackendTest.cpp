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
