// The entrance played with a gamepad alone, as on a handheld without mouse or keyboard: the
// d-pad steers the focus ring to a control, A taps it, B closes or goes back, Start opens
// the menu, the shoulder buttons turn.

#include "tests/play/MainScenePlay.h"

#include "tests/play/EntranceWithOneControl.h"
#include "tests/support/PadRoute.h"

namespace sv::play {
namespace {

class Gamepad : public MainScenePlay {
protected:
    void pad(PadButton b) { driver().pad(b); }
    std::string focusedName() const {
        const auto focused = driver().focused();
        return focused ? focused->name : "";
    }
    // Steers the ring to the control named `name` by the fewest d-pad presses, as a player
    // who sees both on screen does; a first press brings the ring back where there is none.
    void steerTo(const std::string& name) {
        if (!driver().focused()) pad(PadButton::Down);
        const std::vector<TappableControl> order = focusOrder(driver().game().runtime());
        const auto indexOf = [&](const std::string& n) {
            return static_cast<std::size_t>(std::find_if(order.begin(), order.end(), [&](const auto& t) { return t.name == n; }) - order.begin());
        };
        const std::size_t to = indexOf(name);
        ASSERT_LT(to, order.size()) << "'" << name << "' cannot be tapped now";
        const auto route = test::padRoute(order, indexOf(focusedName()), to);
        ASSERT_TRUE(route) << "the d-pad never reaches '" << name << "'";
        for (const PadButton b : *route) pad(b);
        EXPECT_EQ(focusedName(), name);
    }
    void tapWithPad(const std::string& name) {
        steerTo(name);
        pad(PadButton::A);
    }
    bool shown(const std::string& name) const {
        try {
            return driver().visible(name);
        } catch (const DriverError&) {
            return false;  // an ad's view is gone once it closes
        }
    }
};

TEST_F(Gamepad, TheNapkinTheHandbagLockAndTheLighterWithThePadOnly) {
    playNapkinHandbagAndLighter(driver(), {
        .tapWith = [&](const std::string& name) { tapWithPad(name); },
        .close = [&] { pad(PadButton::B); },
        .nextView = [&] { pad(PadButton::RightShoulder); },
        .leaveSofa = [&] { pad(PadButton::B); },
        // The dials stand in a row: right goes from one to the next.
        .turnHandbagDials =
            [&] {
                steerTo("hb1");
                for (int i = 0; i < 3; ++i) pad(PadButton::A);
                pad(PadButton::Right);
                EXPECT_EQ(focusedName(), "hb2");
                for (int i = 0; i < 5; ++i) pad(PadButton::A);
                pad(PadButton::Right);
                EXPECT_EQ(focusedName(), "hb3");
                pad(PadButton::A);
            },
        // A selected the item; A twice within the double-tap interval is its close-up.
        .doubleTapSelected =
            [&] {
                driver().wait(0.1);
                pad(PadButton::A);
            },
    });
}

struct BackCase {
    const char* name;
    std::vector<std::string> setup;  // handlers pressed from Room1
    double waitAfter;                 // seconds for an ad to come up
    std::vector<std::string> closes;  // what each B takes away, top first
    std::vector<std::string> backTo;  // the views each B after them goes back to
};

// B never opens the menu: with nothing to close and no way back it does nothing.
TEST_F(Gamepad, BClosesWhatIsOnTopThenGoesBackAndThenDoesNothing) {
    const std::vector<BackCase> cases = {
        {"nothing open", {}, 0, {}, {}},
        {"a lock close-up over the handbag", {"Pushtoroom4", "Pushtoroom3", "Pushtohandbag", "Pushbaglock"}, 0, {"baglockBig"},
         {"Room3"}},
        {"an item close-up over a lock close-up over the handbag",
         {"Pushtotulip", "Pushvase1", "Pushitemclose", "PushBackto1", "Pushtoroom4", "Pushtoroom3", "Pushtohandbag",
          "Pushbaglock", "TulipitemD"},
         0,
         {"tulipBig", "baglockBig"},
         {"Room3"}},
        {"the hint book", {"PushhintBtn"}, 0, {"hintPanel"}, {}},
        {"a rewarded ad over the hint book", {"PushhintBtn", "ShowAdMobReward"}, 6, {"AdRewarded", "hintPanel"}, {}},
        {"the settings menu", {"PushsetBtn"}, 0, {"menuPanel"}, {}},
        {"the sofa, seen from the living room", {"Pushtoroom2", "Pushtofan1"}, 0, {}, {"Room2"}},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        play(c.setup);
        driver().wait(c.waitAfter);
        for (const std::string& top : c.closes) {
            ASSERT_TRUE(shown(top)) << top;
            pad(PadButton::B);
            EXPECT_FALSE(shown(top)) << top;
        }
        for (const std::string& view : c.backTo) {
            pad(PadButton::B);
            EXPECT_EQ(views(), std::vector<std::string>{view});
        }
        const std::vector<std::string> before = views();
        EXPECT_THROW(pad(PadButton::B), DriverError);
        EXPECT_EQ(views(), before);
        EXPECT_FALSE(driver().visible("menuPanel"));
    }
}

TEST_F(Gamepad, StartOpensTheMenuAndTheShouldersTurnWhereAViewHasArrows) {
    pad(PadButton::Start);
    EXPECT_TRUE(driver().visible("menuPanel"));
    EXPECT_THROW(pad(PadButton::Start), DriverError) << "the menu covers its own button";
    pad(PadButton::B);
    EXPECT_FALSE(driver().visible("menuPanel"));

    pad(PadButton::LeftShoulder);
    EXPECT_EQ(views(), std::vector<std::string>{"Room4"});
    pad(PadButton::RightShoulder);
    pad(PadButton::RightShoulder);
    EXPECT_EQ(views(), std::vector<std::string>{"Room2"});
    press("Pushtofan1");
    EXPECT_THROW(pad(PadButton::LeftShoulder), DriverError);
    EXPECT_THROW(pad(PadButton::RightShoulder), DriverError);
    EXPECT_EQ(views(), std::vector<std::string>{"Roomfan1"});
}

// After a tap takes the focused control away (an arrow, with its view), the next press of a
// direction or of A brings the ring back where it was, on the new view's arrow in the same
// place, and taps nothing.
TEST_F(Gamepad, TheRingComesBackWhereItWasWhenItsControlWentWithItsView) {
    for (const PadButton again : {PadButton::Up, PadButton::A}) {
        SCOPED_TRACE(padButtonName(again));
        startFresh();
        steerTo("r1right");
        pad(PadButton::A);
        EXPECT_EQ(views(), std::vector<std::string>{"Room2"});
        EXPECT_EQ(focusedName(), "");
        pad(again);
        EXPECT_EQ(focusedName(), "r2right");
        EXPECT_EQ(views(), std::vector<std::string>{"Room2"});
        pad(PadButton::A);
        EXPECT_EQ(views(), std::vector<std::string>{"Room3"});
    }
}

}  // namespace
}  // namespace sv::play
