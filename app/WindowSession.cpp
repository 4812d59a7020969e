#include "app/WindowSession.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "app/EmptyComposeTable.h"
#include "platform/core/Beside.h"
#include "platform/render/SceneRenderer.h"

namespace sv {
namespace {

constexpr int kMinimumWidth = 180;
constexpr int kMinimumHeight = 320;

bool hasEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// The first frame's emoji are rasterised on threads of their own, one a spare emoji face,
// where the machine has the cores.
int spareEmojiFaces() {
    constexpr unsigned kMost = 3;
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::min(kMost, cores > 1 ? cores - 1 : 0));
}

// Frees what `owned` holds on a thread of its own, joined when the answer goes; here and now
// where no thread can be had.
template <class T>
std::jthread freeBeside(std::unique_ptr<T>& owned) {
    try {
        return std::jthread([doomed = std::move(owned)]() mutable { doomed.reset(); });
    } catch (const std::system_error&) {
        owned.reset();
        return {};
    }
}

std::string sdlFailure(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// Throws NoDisplayError at once where no display is named, before anything else starts.
void lookForDisplay() {
    // Only drivers that show a window, unless SDL_VIDEODRIVER asks for another: SDL would
    // otherwise fall back to an invisible one, or print complaints of its own while probing.
    if (hasEnvironment("SDL_VIDEODRIVER")) return;
    if (!hasEnvironment("DISPLAY") && !hasEnvironment("WAYLAND_DISPLAY"))
        throw NoDisplayError("no display (DISPLAY and WAYLAND_DISPLAY are not set)");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasEnvironment("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
}

}  // namespace

// What draws into the output: rebuilt whenever the output's size changes, since every cached
// glyph is rasterised at an output size.
struct WindowSession::Canvas {
    Painter painter;
    SceneRenderer renderer{painter};
    bool drawn = false;  // before its first frame every text and emoji is new
    Canvas(const PaintTarget& target, Fonts& fonts) : painter(target, fonts) {}
};

WindowSession::SdlVideo::SdlVideo() {
    // The software renderer unless SDL_RENDER_DRIVER names another: the painter then fills
    // the window's pixels itself, and no GL context costs start-up time (on a machine
    // without a GPU, tens of milliseconds). The first hint keeps SDL from backing those
    // pixels with a GL texture all the same.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplayError(std::string("no display (") + SDL_GetError() + ")");
}

WindowSession::SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

WindowSession::WindowSession(const Options& options, const WindowConfig& config) {
    lookForDisplay();
    const EmptyComposeTable noTyping;
    // SDL's video, the window (hidden) and the fonts start while the content is read, the
    // fonts on a thread of their own: none needs the content. Where SDL fails, leaving waits
    // for the fonts and drops what they threw, so the display's fault is the one reported.
    game_ = std::make_unique<Game>(options, FrontEnd::Window, config.audio, [this, &config] {
        auto opening = std::async(kBeside, [files = config.fonts] {
            auto fonts = std::make_unique<Fonts>(files ? *files : FontFiles::locate(), spareEmojiFaces());
            fonts->warmUp();
            return fonts;
        });
        video_.emplace();
        openHiddenWindow(config.width, config.height);
        fonts_ = opening.get();
    });
    // Sized and placed before it shows, so it does not jump on the screen.
    desktop_ = std::make_unique<DesktopControls>(*game_, window_.get(), options, config.desktop);
    cursor_ = std::make_unique<PointerCursor>();
    pads_ = std::make_unique<Gamepads>(game_->log());
    SDL_ShowWindow(window_.get());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    fitOutput();
    game_->runtime().setDrawHook([this] { drawIfChanged(); });
    int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
    SDL_GetWindowSize(window_.get(), &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_.get(), &outputW, &outputH);
    game_->log().info("Window " + std::to_string(windowW) + " x " + std::to_string(windowH) + ", drawn at " +
                      std::to_string(outputW) + " x " + std::to_string(outputH) + " pixels by the " + info.name + " renderer");
    start_ = std::chrono::steady_clock::now();
}

void WindowSession::openHiddenWindow(int width, int height) {
    window_.reset(SDL_CreateWindow("Sunnyvilla", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window_) throw std::runtime_error(sdlFailure("cannot open a window"));
    SDL_SetWindowMinimumSize(window_.get(), kMinimumWidth, kMinimumHeight);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) throw std::runtime_error(sdlFailure("cannot draw into the window"));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    drawsIntoWindowSurface_ = std::string_view(info.name) == "software";
}

WindowSession::~WindowSession() {
    if (game_) {
        game_->runtime().setDrawHook({});
        // However the window ends (its close, Ctrl+Q, SIGTERM, SIGINT or SIGHUP), the player left it.
        try {
            game_->keepSession();
        } catch (const std::exception& e) {
            game_->log().error(std::string("Session not kept: ") + e.what());
        }
    }
    pads_.reset();
    desktop_.reset();  // keeps the window's placement: it asks the window
    canvas_.reset();
    // The game (its trees, its sound device, its saves) and the fonts are freed on threads of
    // their own while SDL takes the window down: none of the three needs another. Both are
    // joined before SDL's video goes.
    const std::jthread freeingGame = freeBeside(game_);
    const std::jthread freeingFonts = freeBeside(fonts_);
    renderer_.reset();
    window_.reset();
}

Painter& WindowSession::painter() { return canvas_->painter; }

void WindowSession::fitOutput() {
    int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
    SDL_GetWindowSize(window_.get(), &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_.get(), &outputW, &outputH);
    letterbox_ = Letterbox::of(windowW, windowH, outputW, outputH);
    canvas_.reset();
    const PaintTarget target{renderer_.get(), drawsIntoWindowSurface_ ? SDL_GetWindowSurface(window_.get()) : nullptr};
    canvas_ = std::make_unique<Canvas>(target, *fonts_);
    canvas_->painter.setTransform(letterbox_.output);
    outputChanged_ = false;
    redraw_.invalidate();
}

void WindowSession::drawIfChanged() {
    SceneRenderer::summarise(game_->runtime(), redraw_.upcoming());
    drewThisFrame_ = redraw_.takeUpcoming();
    if (!drewThisFrame_) return;
    if (!std::exchange(canvas_->drawn, true)) canvas_->renderer.rasteriseAhead(game_->runtime());
    canvas_->renderer.draw(game_->runtime());
    desktop_->drawOver(canvas_->painter);
}

bool WindowSession::step() {
    SDL_Event event;
    while (!quit_ && SDL_PollEvent(&event)) handle(event);
    if (quit_ || desktop_->quitRequested() || hangUp_.hungUp()) return false;
    if (outputChanged_) fitOutput();
    const std::chrono::duration<double> now = std::chrono::steady_clock::now() - start_;
    drewThisFrame_ = false;
    game_->frame(now.count());
    desktop_->afterFrame();
    pointCursor();
    if (drewThisFrame_) {
        SDL_RenderPresent(renderer_.get());
        ++framesDrawn_;
    }
    ++framesShown_;
    if (pacer_.mayRest(drewThisFrame_)) rest();
    else pacer_.endFrame();
    return true;
}

// Until the next event, or kRest; the event is handled at once, so no queue is left half read.
// Not in the browser, whose frames come when it draws the page; nor with a joystick attached,
// where SDL waits for events by polling every millisecond.
void WindowSession::rest() {
#ifndef __EMSCRIPTEN__
    if (!SDL_WasInit(SDL_INIT_JOYSTICK) || SDL_NumJoysticks() == 0) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(FramePacer::kRest.count()))) handle(event);
        return;
    }
#endif
    pacer_.endFrame();
}

void WindowSession::handle(const SDL_Event& event) {
    // Any event but the pointer passing by may change what the window shows in ways its
    // trees do not tell (an exposed window, a key that moves something drawn beside them).
    if (event.type != SDL_MOUSEMOTION) redraw_.invalidate();
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID == SDL_GetWindowID(window_.get())) handleWindowEvent(event.window);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            pointer_ = Vec2{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            pointCursor();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                holdAt({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            // Touches arrive again as finger events; their mouse copies would tap twice.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                tapAt({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            break;
        case SDL_KEYDOWN:
            desktop_->onKey(event.key);
            break;
        case SDL_FINGERDOWN:
            holdAt(fingerPoint(event.tfinger));
            break;
        case SDL_FINGERUP:
            tapAt(fingerPoint(event.tfinger));
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            if (const auto button = pads_->onEvent(event)) desktop_->onPad(*button);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            outputChanged_ = true;  // the glyph textures are gone
            break;
        default:
            break;
    }
}

void WindowSession::pointCursor() {
    if (outputChanged_) fitOutput();
    cursor_->pointAt(game_->runtime(), pointer_ ? letterbox_.toReference(*pointer_) : std::nullopt);
}

void WindowSession::handleWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
    if (event.event == SDL_WINDOWEVENT_LEAVE) {
        pointer_.reset();
        pointCursor();
    }
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) outputChanged_ = true;
    desktop_->onWindowEvent(event);
    if (const auto state = focus_.onWindowEvent(event.event)) {
        desktop_->onAppState(*state);
        game_->device().reportAppState(*state);
    }
}

Vec2 WindowSession::fingerPoint(const SDL_TouchFingerEvent& finger) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return {finger.x * static_cast<float>(w), finger.y * static_cast<float>(h)};
}

// The control under a pointer going down is drawn pressed until it comes up.
void WindowSession::holdAt(Vec2 windowPoint) {
    if (outputChanged_) fitOutput();
    if (const auto reference = letterbox_.toReference(windowPoint)) game_->runtime().holdAt(*reference);
}

void WindowSession::tapAt(Vec2 windowPoint) {
    game_->runtime().releaseHold();
    if (outputChanged_) fitOutput();
    const auto reference = letterbox_.toReference(windowPoint);
    if (!reference) return;
    desktop_->onTap(*reference);
    game_->runtime().queueTap(*reference);
}

}  // namespace sv
