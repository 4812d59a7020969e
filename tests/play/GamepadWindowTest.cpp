// A gamepad in a real window (Xvfb under `make test`), through SDL's virtual joystick, so no
// device is needed: SDL maps it as a standard pad and sends its events down the same road as
// a real one's. Plugging in and out while the game runs, and the whole walkthrough played
// with the pad alone: each tap of the walkthrough becomes the d-pad presses that bring the
// focus ring to what it taps, found from what is on screen at that moment, then A.
// Skipped where no display is set.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/WindowSession.h"
#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "tests/fixtures/RecordedReplay.h"
#include "tests/play/WalkthroughCommands.h"
#include "tests/support/OnDisplay.h"
#include "tests/support/PadRoute.h"
#include "tests/support/World.h"

namespace sv::test {
namespace {

// Where the game's buttons sit on a standard pad, as a player holding one finds them.
const std::map<PadButton, SDL_GameControllerButton> kOnAPad = {
    {PadButton::A, SDL_CONTROLLER_BUTTON_A},
    {PadButton::B, SDL_CONTROLLER_BUTTON_B},
    {PadButton::Start, SDL_CONTROLLER_BUTTON_START},
    {PadButton::Up, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {PadButton::Down, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {PadButton::Left, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {PadButton::Right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {PadButton::LeftShoulder, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {PadButton::RightShoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
};

// A pad plugged in and pulled out by the test: one of SDL's virtual joysticks with the
// standard pad's buttons and axes.
class VirtualPad {
public:
    VirtualPad() {
        // SDL passes pad events only to a window with the keyboard focus, and the window tests
        // open their windows side by side on one display, where one of them has it.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    }
    ~VirtualPad() {
        pullOut();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void plugIn() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Virtual test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(index);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
    }
    void pullOut() {
        if (!joystick_) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    // Held down or let go; SDL reads it at its next update of the joysticks.
    void hold(PadButton button, bool down) { SDL_JoystickSetVirtualButton(joystick_, kOnAPad.at(button), down ? 1 : 0); }
    void lean(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }

private:
    SDL_Joystick* joystick_ = nullptr;
};

// SDL reads the pads and the events it makes of them go to the window, without running a
// frame (so moving the ring costs no frame time); the display's own events wait for step().
void deliverPadEvents(WindowSession& s) {
    SDL_JoystickUpdate();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERSENSORUPDATE) == 1) s.handle(e);
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
}

// Presses a button and lets it go.
void push(WindowSession& s, VirtualPad& pad, PadButton button) {
    pad.hold(button, true);
    deliverPadEvents(s);
    pad.hold(button, false);
    deliverPadEvents(s);
}

void runFor(WindowSession& s, double seconds) {
    const double until = s.game().runtime().time() + seconds;
    while (s.game().runtime().time() < until) s.step();
}

std::string logText(Game& game) {
    std::string text;
    for (const LogLine& line : game.log().lines()) text += line.text + "\n";
    return text;
}

// Whether the window shows the focus ring's deep blue at a point of the canvas.
bool ringBlueAt(WindowSession& s, Vec2 reference) {
    const Vec2 at = s.letterbox().toWindow(reference);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(s.window()), &w, &h);
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    SDL_RenderReadPixels(SDL_GetRenderer(s.window()), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    const Uint32 p = pixels[static_cast<std::size_t>(at.y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(at.x)];
    const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    return b > 150 && r < 60 && g < 110;
}

std::string focusedName(WindowSession& s) {
    const auto focused = s.desktop().keys().focused(s.game().runtime());
    return focused ? focused->name : "";
}

class GamepadWindow : public OnDisplay {
protected:
    Options options(const std::string& scene) const {
        Options o;
        o.scene = scene;
        o.saveDir = dir_.path() / "save";
        o.language = "en";
        o.offline = true;
        return o;
    }
    std::unique_ptr<WindowSession> open(const Options& o) {
        auto session = std::make_unique<WindowSession>(o, WindowConfig{});
        runFor(*session, 0.2);
        return session;
    }

    TempDir dir_;
    VirtualPad pad_;
};

TEST_F(GamepadWindow, APadPluggedInPulledOutAndPluggedInAgainPlaysWheneverItIsThere) {
    {
        const auto session = open(options("Demo"));
        EXPECT_EQ(session->gamepads().connected(), 0u);
        pad_.plugIn();
        runFor(*session, 0.1);
        EXPECT_EQ(session->gamepads().connected(), 1u);
        EXPECT_NE(logText(session->game()).find("Gamepad connected: Virtual test pad"), std::string::npos);

        // The stick leans down: the ring comes to the picture, drawn round it in the window;
        // A opens its close-up.
        const ScreenRect picture = session->game().runtime().scene()->find("picture")->screenRect();
        const Vec2 besidePicture{picture.x - 10, picture.y + picture.h / 2};
        EXPECT_FALSE(ringBlueAt(*session, besidePicture));
        pad_.lean(SDL_CONTROLLER_AXIS_LEFTY, 32767);
        deliverPadEvents(*session);
        pad_.lean(SDL_CONTROLLER_AXIS_LEFTY, 0);
        deliverPadEvents(*session);
        EXPECT_EQ(focusedName(*session), "picture");
        session->step();
        EXPECT_TRUE(ringBlueAt(*session, besidePicture));
        push(*session, pad_, PadButton::A);
        runFor(*session, 0.1);
        EXPECT_TRUE(session->game().runtime().scene()->find("closeup")->activeInHierarchy());

        pad_.pullOut();
        runFor(*session, 0.1);
        EXPECT_EQ(session->gamepads().connected(), 0u);
        EXPECT_NE(logText(session->game()).find("Gamepad disconnected: Virtual test pad"), std::string::npos);

        pad_.plugIn();
        runFor(*session, 0.1);
        ASSERT_EQ(session->gamepads().connected(), 1u);
        // The close-up's button is the one control on top: the d-pad finds it, A closes.
        push(*session, pad_, PadButton::Down);
        EXPECT_EQ(focusedName(*session), "closeupClose");
        push(*session, pad_, PadButton::A);
        runFor(*session, 0.1);
        EXPECT_FALSE(session->game().runtime().scene()->find("closeup")->activeInHierarchy());
    }
    // A pad already there when the game starts plays from its first frame.
    const auto session = open(options("Demo"));
    EXPECT_EQ(session->gamepads().connected(), 1u);
    push(*session, pad_, PadButton::Down);
    EXPECT_EQ(focusedName(*session), "picture");
}

// A session played with the pad alone, recorded, replays headless to the same state.
TEST_F(GamepadWindow, ARecordedPadSessionReplaysHeadlessToTheSameState) {
    pad_.plugIn();
    Options o = options("Demo");
    o.record = dir_.path() / "session.txt";
    std::string windowState;
    {
        const auto session = open(o);
        // The ring to the picture, down to the dial, two turns: the door's flag.
        for (const PadButton b : {PadButton::Down, PadButton::Down, PadButton::A, PadButton::A}) {
            push(*session, pad_, b);
            runFor(*session, 0.1);
        }
        windowState = Driver::stateOf(session->game());
    }
    ASSERT_NE(windowState.find("Gotdemodoor"), std::string::npos) << windowState;
    const std::string script = testing::recordingOf(*o.record);
    EXPECT_NE(script.find("\npad down\n"), std::string::npos) << script;
    EXPECT_NE(script.find("\npad a\n"), std::string::npos);

    Options replayed = options("Demo");
    replayed.saveDir = dir_.path() / "replay";
    Driver driver(replayed);
    std::string answers;
    ASSERT_EQ(testing::replay(driver, script, answers), 0) << answers;
    EXPECT_EQ(testing::stateWithoutTime(driver.stateJson()), testing::stateWithoutTime(windowState));
}

// Plays the walkthrough with the pad: what each tap of it reaches, the ring steered there.
class PadPlayer {
public:
    using Opener = std::function<std::unique_ptr<WindowSession>(const Options&)>;
    PadPlayer(VirtualPad& pad, Opener open) : pad_(pad), open_(std::move(open)) {}

    std::unique_ptr<WindowSession> session;

    // Brings the ring to `target` by the fewest d-pad presses, then taps it with A.
    void tap(const TappableControl& target, int taps) {
        Runtime& runtime = session->game().runtime();
        if (!session->desktop().keys().focused(runtime)) push(*session, pad_, PadButton::Down);
        const std::vector<TappableControl> order = focusOrder(runtime);
        const auto placeOf = [&](const Component* c) {
            return static_cast<std::size_t>(std::find_if(order.begin(), order.end(), [&](const auto& t) { return t.control == c; }) -
                                            order.begin());
        };
        const auto focused = session->desktop().keys().focused(runtime);
        ASSERT_TRUE(focused) << "a press brings no ring";
        const auto route = padRoute(order, placeOf(focused->control), placeOf(target.control));
        ASSERT_TRUE(route) << "the d-pad never reaches '" << target.path << "'";
        for (const PadButton b : *route) push(*session, pad_, b);
        ASSERT_EQ(focusedName(*session), target.name);
        for (int i = 0; i < taps; ++i) {
            push(*session, pad_, PadButton::A);
            session->step();
        }
        ++taps_;
        presses_ += route->size() + static_cast<std::size_t>(taps);
    }

    // One line of the walkthrough; fails naming it where the game did not go that way.
    void play(const std::string& line) {
        std::istringstream words(line);
        std::string command, what;
        words >> command >> what;
        std::string rest;
        std::getline(words >> std::ws, rest);
        Game& game = session->game();
        if (command != "expect") audioStart_ = game.audio().record().size();
        if (command == "press") {
            const auto target = controlCalling(game.runtime(), what);
            ASSERT_TRUE(target) << "nothing on screen calls " << what;
            tap(target->control, target->taps);
        } else if (command == "tap") {
            SceneObject* object = game.runtime().scene()->find(what);
            ASSERT_NE(object, nullptr) << "no object " << what;
            Component* control = game.runtime().hitTest(object->screenRect().centre()).control;
            ASSERT_NE(control, nullptr) << "a tap on " << what << " reaches nothing";
            const auto target = tappableNow(*control, game.runtime());
            ASSERT_TRUE(target) << what << "'s control cannot be tapped at its centre";
            tap(*target, 1);
        } else if (command == "wait") {
            runFor(*session, std::stod(what));
        } else if (command == "restart") {
            restart();
        } else if (command == "expect") {
            expect(what, rest);
        } else {
            FAIL() << "the walkthrough has a command this test does not play";
        }
    }

    void restart() {
        const Options o = session->game().options();
        session.reset();
        // The walkthrough's restart is a crash: the game starts from its flags alone.
        std::filesystem::remove(o.saveDir / "Session.json");
        session = open_(o);
    }

    void closeAnyAd() {
        if (const auto close = controlCalling(session->game().runtime(), "ads.close")) tap(close->control, 1);
    }

    std::size_t taps() const { return taps_; }
    std::size_t presses() const { return presses_; }

private:
    void expect(const std::string& what, const std::string& arg) {
        Game& game = session->game();
        const auto shown = [&] {
            SceneObject* o = game.runtime().scene()->find(arg);
            return o && o->activeInHierarchy();
        };
        if (what == "flag") EXPECT_TRUE(game.save().has(arg));
        else if (what == "noflag") EXPECT_FALSE(game.save().has(arg));
        else if (what == "visible") EXPECT_TRUE(shown());
        else if (what == "hidden") EXPECT_FALSE(shown());
        else if (what == "scene") EXPECT_EQ(game.runtime().scene()->name(), arg);
        else if (what == "log") EXPECT_NE(logText(game).find(arg), std::string::npos);
        else if (what == "played") EXPECT_TRUE(game.audio().playedSince(audioStart_, arg));
        else ADD_FAILURE() << "an expectation this test does not read";
    }

    VirtualPad& pad_;
    Opener open_;
    std::size_t audioStart_ = 0;
    std::size_t taps_ = 0;
    std::size_t presses_ = 0;
};

TEST_F(GamepadWindow, TheWholeWalkthroughPlaysWithAPadAlone) {
    pad_.plugIn();
    Options o = options("TitleScene");
    o.ads = AdFill::Fill;
    PadPlayer player(pad_, [this](const Options& options) { return open(options); });
    player.session = open(o);
    ASSERT_EQ(player.session->gamepads().connected(), 1u);
    const std::vector<std::string> script = walkthroughCommands();
    ASSERT_FALSE(script.empty());
    for (std::size_t i = 0; i < script.size(); ++i) {
        SCOPED_TRACE("walkthrough command " + std::to_string(i + 1) + ": " + script[i]);
        player.closeAnyAd();
        player.play(script[i]);
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
    std::printf("the walkthrough's %zu taps took %zu pad presses\n", player.taps(), player.presses());
}

}  // namespace
}  // namespace sv::test
