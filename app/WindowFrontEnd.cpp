/*
 * Builds a window session with real sound and speech, then steps it until it ends or the requested
 * number of frames has been shown. A missing display gives exit status 2; other exceptions pass to
 * the caller.
 */
#include "app/WindowFrontEnd.h"

#include <cstdio>
#include <optional>

#include "app/WindowSession.h"
#include "platform/audio/espeak/EspeakSpeech.h"
#include "platform/audio/sdl/SdlMixerBackend.h"

namespace sv {

int runWindow(const Options& options) {
    std::optional<WindowSession> session;
    try {
        WindowConfig config;
        config.audio = openSdlMixerBackend;
        config.desktop = {saveDirectoryFor(options) / kWindowPlacementFile, openEspeakSpeech};
        session.emplace(options, config);
    } catch (const NoDisplayError& e) {
        std::fprintf(stderr, "sunnyvilla: cannot open a window: %s; run with --headless to play without one\n", e.what());
        return 2;
    }
    while (session->step())
        if (options.exitAfterFrames && session->framesShown() >= *options.exitAfterFrames) break;
    // The session's destructor still frees SDL objects, so it must run before SDL_Quit().
    session.reset();
    SDL_Quit();
    return 0;
}

}  // namespace sv
