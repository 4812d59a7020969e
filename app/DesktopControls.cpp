#include "app/DesktopControls.h"

#include <ctime>

#include "app/FocusRing.h"
#include "app/Game.h"
#include "app/PicturesFolder.h"
#include "app/Screenshot.h"
#include "app/TappableControls.h"
#include "app/WindowKeys.h"

namespace sv {
namespace {

// Whether a window rectangle shows at least partly on one of the displays now attached.
bool onSomeDisplay(const WindowPlacement& p) {
    const SDL_Rect window{p.x, p.y, p.width, p.height};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(i, &display) == 0 && SDL_HasIntersection(&window, &display)) return true;
    }
    return false;
}

// A window taller than the usable part of its screen (a laptop's) shrinks to fit it, and
// moves to its middle where it would reach past an edge.
void fitOnItsScreen(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    WindowSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    const WindowSize fitted = fitOnScreen(size, {usable.w, usable.h});
    if (fitted == size) return;
    SDL_SetWindowSize(window, fitted.width, fitted.height);
    SDL_Rect placed{0, 0, fitted.width, fitted.height};
    SDL_GetWindowPosition(window, &placed.x, &placed.y);
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&placed, &usable, &inside) || !SDL_RectEquals(&inside, &placed))
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

bool isFullScreen(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

}  // namespace

DesktopControls::DesktopControls(Game& game, SDL_Window* window, const Options& options, DesktopSettings settings)
    : game_(game),
      window_(window),
      narrator_(settings.voice ? Narrator::VoiceOpener([voice = settings.voice, &game] { return voice(game.log()); })
                               : Narrator::VoiceOpener(),
                options.speak, game.device().language()),
      placementFile_(std::move(settings.placementFile)) {
    if (options.record) recorder_.emplace(*options.record, options);
    const bool fullScreen = restorePlacement();
    fitOnItsScreen(window_);
    SDL_GetWindowPosition(window_, &placement_.x, &placement_.y);
    SDL_GetWindowSize(window_, &placement_.width, &placement_.height);
    if (fullScreen) toggleFullScreen();
}

DesktopControls::~DesktopControls() {
    if (recorder_) recorder_->finish(game_);
    if (!placementFile_) return;
    if (!game_.save().mayWriteFolder()) {
        game_.log().info("Window settings not kept: another game is using the save folder");
        return;
    }
    placement_.fullScreen = isFullScreen(window_);
    saveWindowPlacement(*placementFile_, placement_, game_.log());
}

bool DesktopControls::restorePlacement() {
    if (!placementFile_) return false;
    const auto saved = loadWindowPlacement(*placementFile_, game_.log());
    if (!saved) return false;
    if (onSomeDisplay(*saved)) SDL_SetWindowPosition(window_, saved->x, saved->y);
    SDL_SetWindowSize(window_, saved->width, saved->height);
    return saved->fullScreen;
}

double DesktopControls::gameTime() const { return game_.runtime().time(); }

void DesktopControls::onKey(const SDL_KeyboardEvent& event) {
    const auto key = windowKeyOf(event);
    if (!key) return;
    if (const NavKey* nav = std::get_if<NavKey>(&*key)) {
        const KeyboardNavigation::Outcome outcome = keys_.press(*nav, game_.runtime());
        if (recorder_) recorder_->key(*nav, outcome, gameTime());
        afterNavigation(outcome);
        return;
    }
    switch (std::get<WindowCommand>(*key)) {
        case WindowCommand::ToggleFullScreen: toggleFullScreen(); break;
        case WindowCommand::Quit: quit_ = true; break;
        case WindowCommand::ToggleSpeech: narrator_.toggle(); break;
        case WindowCommand::Screenshot: takeScreenshot(); break;
    }
}

void DesktopControls::onPad(PadButton button) {
    const KeyboardNavigation::Outcome outcome = keys_.press(button, game_.runtime());
    if (recorder_) recorder_->pad(button, outcome, gameTime());
    afterNavigation(outcome);
}

void DesktopControls::afterNavigation(KeyboardNavigation::Outcome outcome) {
    if (outcome == KeyboardNavigation::Outcome::Moved) narrator_.focusMoved(*keys_.focused(game_.runtime()));
}

void DesktopControls::onWindowEvent(const SDL_WindowEvent& event) {
    // The windowed place is what is kept: full screen has no place of its own.
    if (isFullScreen(window_)) return;
    if (event.event == SDL_WINDOWEVENT_MOVED) SDL_GetWindowPosition(window_, &placement_.x, &placement_.y);
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) SDL_GetWindowSize(window_, &placement_.width, &placement_.height);
}

void DesktopControls::onTap(Vec2 reference) {
    keys_.tappedAt(reference, game_.runtime());
    if (recorder_) recorder_->tap(reference, tapReaches(game_.runtime(), reference), gameTime());
}

void DesktopControls::onAppState(AppState state) {
    if (recorder_) recorder_->appState(state, gameTime());
}

void DesktopControls::afterFrame() { narrator_.afterFrame(game_.runtime()); }

void DesktopControls::drawOver(Painter& painter) const { drawFocusRing(painter, keys_, game_.runtime()); }

void DesktopControls::toggleFullScreen() {
    const bool toFull = !isFullScreen(window_);
    if (SDL_SetWindowFullscreen(window_, toFull ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        game_.log().error(std::string("Full screen: ") + SDL_GetError());
}

void DesktopControls::takeScreenshot() {
    if (!camera_) camera_ = std::make_unique<ScreenshotCamera>();
    const std::filesystem::path folder = picturesFolder();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = screenshotFileIn(folder, std::time(nullptr));
    try {
        camera_->save(game_.runtime(), file.string());
    } catch (const std::exception& e) {
        game_.log().error(std::string("Screenshot not saved: ") + e.what());
        return;
    }
    game_.log().info("Screenshot saved to " + file.string());
    narrator_.announce("Screenshot saved in " + folder.filename().string(), "スクリーンショットを保存しました");
}

}  // namespace sv
