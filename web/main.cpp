// Sunnyvilla in a web page: the window front end on the page's canvas, driven by the
// browser's animation frames, and the headless driver behind a function the page calls.
//
// The page (index.html) passes the options as the program's arguments: the save folder
// (kept in IndexedDB), the content and fonts it loaded, the browser's language, and what the
// address adds after "?args=". sunnyvilla.drive(line) runs one driver command and answers
// as --headless does; its first call ends the played session and starts the driver's game
// on the same save, so a walkthrough plays from the title as it does headless.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL_mixer.h>
#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/Options.h"
#include "app/TappableControls.h"
#include "app/WindowSession.h"
#include "platform/content/ContentError.h"
#include "platform/audio/ClipSynth.h"
#include "platform/audio/sdl/SdlMixerBackend.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "web/SoundAfterFirstFrame.h"
#include "web/WebSpeech.h"

namespace {

// The page's sound at the rate the game's clips are made at: SDL would otherwise take the
// browser's own rate (48 kHz, mostly) and resample every buffer in the page's own code, where
// the browser does it natively. The context starts at the first tap or key, as browsers allow.
EM_JS(void, openWebAudio, (int sampleRate), {
    if (typeof AudioContext === "undefined") return;
    Module.SDL2 = Module.SDL2 || {};
    if (Module.SDL2.audioContext) return;
    try {
        Module.SDL2.audioContext = new AudioContext({sampleRate: sampleRate});
    } catch (e) {
        return;  // a rate the browser does not take: SDL opens one at the browser's
    }
    autoResumeAudioContext(Module.SDL2.audioContext);
});

// Sleeps the page's main loop for `ms`, or until the player does something or the page
// changes (input, a resize, the network, the focus), whichever comes first; it wakes on a
// timer, not an animation frame, which would set the compositor going again.
EM_JS(void, sleepMainLoop, (int ms), {
    const wake = () => {
        clearTimeout(Module.svWakeTimer);
        if (!Module.svAsleep) return;
        Module.svAsleep = false;
        _emscripten_set_main_loop_timing(0, 0);
        Module.resumeMainLoop();
    };
    if (!Module.svWakeListening) {
        Module.svWakeListening = true;
        const options = {capture: true, passive: true};
        for (const type of ["pointerdown", "pointerup", "pointermove", "keydown", "keyup", "touchstart", "touchend", "wheel",
                            "resize", "online", "offline", "focus", "blur"])
            window.addEventListener(type, wake, options);
        document.addEventListener("visibilitychange", wake, options);
    }
    Module.pauseMainLoop();
    Module.svAsleep = true;
    Module.svWakeTimer = setTimeout(wake, ms);
});

// An animation frame costs the page a compositor frame even when the game draws nothing, and
// every tick costs a wake of the page: far more than the desktop's idle frame. Once the
// picture has held still for half a second, the loop sleeps between frames, waking at once
// for input, and takes animation frames again from the first frame it draws. Timed things
// that end without moving anything are answered up to one sleep late.
class FrameTiming {
public:
    void afterFrame(bool drew) {
        stillFrames_ = drew ? 0 : stillFrames_ + 1;
        if (drew && !animationFrames_) {
            emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
            animationFrames_ = true;
        } else if (stillFrames_ >= kStillFrames) {
            sleepMainLoop(kStillSleepMs);
            animationFrames_ = false;
        }
    }

private:
    static constexpr int kStillFrames = 30;
    static constexpr int kStillSleepMs = 100;
    int stillFrames_ = 0;
    bool animationFrames_ = true;
};

// The page's one game: played on the canvas, or by the driver once the page asks for it.
struct Page {
    sv::Options options;
    std::optional<sv::WindowSession> session;
    std::optional<sv::Driver> driver;
    sv::SoundAfterFirstFrame* sound = nullptr;  // the session's, while it lives
    FrameTiming timing;
    int channelsFinished = 0;  // sounds the mixer has played to their end
    std::string answer;        // what the last call handed to the page
};

Page& page() {
    static Page thePage;
    return thePage;
}

void endSession(Page& p) {
    p.sound = nullptr;
    p.session.reset();
}

// Frames shown before the page makes its sound: the title is on screen by then.
constexpr std::uint64_t kFramesBeforeSound = 3;

void frame() {
    Page& p = page();
    if (!p.session) {
        p.timing.afterFrame(false);
        return;
    }
    try {
        if (p.sound && p.session->framesShown() >= kFramesBeforeSound) p.sound->makeReady();
        const std::uint64_t drawnBefore = p.session->framesDrawn();
        if (!p.session->step()) endSession(p);
        p.timing.afterFrame(p.session && p.session->framesDrawn() != drawnBefore);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sunnyvilla: %s\n", e.what());
        endSession(p);
    }
}

const char* hand(std::string text) {
    page().answer = std::move(text);
    return page().answer.c_str();
}

sv::Game* shownGame() {
    Page& p = page();
    if (p.driver) return &p.driver->game();
    return p.session ? &p.session->game() : nullptr;
}

}  // namespace

extern "C" {

// One driver command line; the answer as --headless prints it.
EMSCRIPTEN_KEEPALIVE const char* sv_drive(const char* line) {
    Page& p = page();
    try {
        if (!p.driver) {
            endSession(p);
            p.driver.emplace(p.options);
        }
        return hand(p.driver->execute(line));
    } catch (const std::exception& e) {
        return hand(std::string("error: ") + e.what());
    }
}

// What `state` answers, for the game the page shows; "" before it runs.
EMSCRIPTEN_KEEPALIVE const char* sv_state() {
    sv::Game* game = shownGame();
    return hand(game ? sv::Driver::stateOf(*game) : "");
}

// The controls a tap reaches now, with their centres as fractions of the canvas's width and
// height, for clicking them as a player does.
EMSCRIPTEN_KEEPALIVE const char* sv_controls() {
    Page& p = page();
    nlohmann::json list = nlohmann::json::array();
    if (p.session) {
        int w = 1, h = 1;
        SDL_GetWindowSize(p.session->window(), &w, &h);
        for (const auto& c : sv::tappableControls(p.session->game().runtime())) {
            const sv::Vec2 centre = p.session->letterbox().toWindow({c.rect.x + c.rect.w / 2, c.rect.y + c.rect.h / 2});
            list.push_back({{"name", c.name}, {"handlers", c.handlers}, {"at", {centre.x / static_cast<float>(w), centre.y / static_cast<float>(h)}}});
        }
    }
    return hand(list.dump());
}

// Every text shown now, in drawing order.
EMSCRIPTEN_KEEPALIVE const char* sv_texts() {
    nlohmann::json list = nlohmann::json::array();
    if (sv::Game* game = shownGame())
        if (sv::Scene* scene = game->runtime().scene())
            for (const sv::Text* text : scene->componentsOnActiveObjects<sv::Text>()) list.push_back(text->text.value());
    return hand(list.dump());
}

EMSCRIPTEN_KEEPALIVE int sv_frames_drawn() {
    Page& p = page();
    return p.session ? static_cast<int>(p.session->framesDrawn()) : -1;
}

// How many of the mixer's channels are sounding now, and how many sounds it has played to
// their end (which it does only while the page's sound runs).
EMSCRIPTEN_KEEPALIVE int sv_channels_playing() { return Mix_Playing(-1); }
EMSCRIPTEN_KEEPALIVE int sv_channels_finished() { return page().channelsFinished; }

}  // extern "C"

int main(int argc, char** argv) {
    Page& p = page();
    try {
        p.options = sv::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "sunnyvilla: %s\n", e.what());
        return 2;
    }
    // The page has one canvas, and sound goes to the browser's Web Audio.
    setenv("SDL_VIDEODRIVER", "emscripten", 1);
    setenv("SDL_AUDIODRIVER", "emscripten", 1);
    openWebAudio(sv::ClipPcm::kSampleRate);
    try {
        sv::WindowConfig config;
        config.audio = [](sv::Log& log) -> std::unique_ptr<sv::AudioBackend> {
            auto mixer = sv::openSdlMixerBackend(log);
            if (!mixer) return nullptr;
            auto sound = std::make_unique<sv::SoundAfterFirstFrame>(std::move(mixer));
            page().sound = sound.get();
            return sound;
        };
        config.desktop.voice = sv::openWebSpeech;
        p.session.emplace(p.options, config);
        // The window takes the canvas's size on the page (which the page's style sets) rather
        // than one fitted to a screen; SDL follows the page's resizes from here on.
        double cssW = 0, cssH = 0;
        emscripten_get_element_css_size("#canvas", &cssW, &cssH);
        if (cssW > 0 && cssH > 0) SDL_SetWindowSize(p.session->window(), static_cast<int>(cssW), static_cast<int>(cssH));
        Mix_ChannelFinished([](int) { ++page().channelsFinished; });
    } catch (const sv::ContentError& e) {
        std::fprintf(stderr, "sunnyvilla: the content is malformed: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sunnyvilla: %s\n", e.what());
        return 1;
    }
    // The browser calls each frame when it draws the page; main returns and the page lives on.
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
