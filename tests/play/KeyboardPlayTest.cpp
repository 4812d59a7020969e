// The entrance played with the keyboard alone, as a desktop player without a mouse plays it:
// Tab to a control, Enter to tap it, the arrow keys to turn, Escape to close.

#include "tests/play/MainScenePlay.h"

#include "tests/play/EntranceWithOneControl.h"

namespace sv::play {
namespace {

class Keyboard : public MainScenePlay {
protected:
    void key(NavKey k) { driver().key(k); }
    void keys(NavKey k, int times) {
        for (int i = 0; i < times; ++i) key(k);
    }
    std::string focusedName() const {
        const auto focused = driver().focused();
        return focused ? focused->name : "";
    }
    // Tabs forward until the control named `name` has the focus, as a player does.
    void tabTo(const std::string& name) {
        const std::size_t controls = driver().tappable().size();
        for (std::size_t i = 0; i <= controls; ++i) {
            key(NavKey::Tab);
            if (focusedName() == name) return;
        }
        FAIL() << "Tab never reaches '" << name << "'";
    }
    // Shown now; an ad's view is gone once it closes.
    bool shown(const std::string& name) const {
        try {
            return driver().visible(name);
        } catch (const DriverError&) {
            return false;
        }
    }
    void tapWithKeys(const std::string& name) {
        tabTo(name);
        key(NavKey::Enter);
    }
};

TEST_F(Keyboard, TheNapkinTheHandbagLockAndTheLighterWithKeysOnly) {
    playNapkinHandbagAndLighter(driver(), {
        .tapWith = [&](const std::string& name) { tapWithKeys(name); },
        .close = [&] { key(NavKey::Escape); },
        .nextView = [&] { key(NavKey::Right); },
        .leaveSofa = [&] { tapWithKeys("fan1back"); },
        .turnHandbagDials =
            [&] {
                tabTo("hb1");
                keys(NavKey::Enter, 3);
                tabTo("hb2");
                keys(NavKey::Space, 5);
                tapWithKeys("hb3");
            },
        // Enter selected the item; Shift+Enter is its double tap, the close-up, and so is a
        // second Enter within the double-tap interval.
        .doubleTapSelected =
            [&] {
                key(NavKey::ShiftEnter);
                EXPECT_TRUE(driver().visible("lighterBig"));
                key(NavKey::Escape);
                tabTo("lighter_item");
                key(NavKey::Enter);
                driver().wait(0.1);
                key(NavKey::Enter);
            },
    });
}

// Tab runs in reading order, the open close-up first, and comes round again.
TEST_F(Keyboard, TabVisitsTheOpenCloseUpFirstThenTheRestInReadingOrder) {
    press("Pushletter");
    std::vector<std::string> visited;
    for (std::size_t i = 0; i <= driver().tappable().size(); ++i) {
        key(NavKey::Tab);
        visited.push_back(focusedName());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"letterBigClose", "hintBtn", "setBtn", "inventory", "AdBanner", "letterBigClose"}));
    key(NavKey::ShiftTab);
    EXPECT_EQ(focusedName(), "AdBanner");
}

// A click moves the focus, so the keys go on from what was clicked.
TEST_F(Keyboard, AClickMovesTheFocus) {
    take("tulip");
    driver().tap("r1right");
    EXPECT_EQ(focusedName(), "");  // the arrow went with its view
    driver().tap("tulip_item");
    EXPECT_EQ(focusedName(), "tulip_item");
    key(NavKey::ShiftEnter);
    EXPECT_TRUE(driver().visible("tulipBig"));
    key(NavKey::Tab);  // on from the item: the banner below the bar
    EXPECT_EQ(focusedName(), "AdBanner");
}

struct EscapeCase {
    const char* name;
    std::vector<std::string> setup;  // handlers pressed from Room1
    double waitAfter;                 // seconds for an ad to come up
    // What each Escape takes away, top first; the one after them opens the menu.
    std::vector<std::string> closes;
};

TEST_F(Keyboard, EscapeClosesWhatIsOnTopThenOpensTheMenu) {
    const std::vector<EscapeCase> cases = {
        {"nothing open", {}, 0, {}},
        {"a lock close-up over a room", {"Pushtoroom4", "Pushtoroom3", "Pushtohandbag", "Pushbaglock"}, 0, {"baglockBig"}},
        {"an item close-up over a lock close-up over a room",
         {"Pushtotulip", "Pushvase1", "Pushitemclose", "PushBackto1", "Pushtoroom4", "Pushtoroom3", "Pushtohandbag",
          "Pushbaglock", "TulipitemD"},
         0,
         {"tulipBig", "baglockBig"}},
        {"the hint book", {"PushhintBtn"}, 0, {"hintPanel"}},
        {"a rewarded ad over the hint book", {"PushhintBtn", "ShowAdMobReward"}, 6, {"AdRewarded", "hintPanel"}},
        {"the settings menu", {"PushsetBtn"}, 0, {"menuPanel"}},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        startFresh();
        play(c.setup);
        driver().wait(c.waitAfter);
        for (const std::string& top : c.closes) {
            ASSERT_TRUE(shown(top)) << top;
            key(NavKey::Escape);
            EXPECT_FALSE(shown(top)) << top;
        }
        EXPECT_FALSE(driver().visible("menuPanel"));
        key(NavKey::Escape);
        EXPECT_TRUE(driver().visible("menuPanel"));
    }
}

TEST_F(Keyboard, TheArrowKeysTurnWhereAViewHasArrowsAndNowhereElse) {
    key(NavKey::Left);
    EXPECT_EQ(views(), std::vector<std::string>{"Room4"});
    key(NavKey::Right);
    key(NavKey::Right);
    EXPECT_EQ(views(), std::vector<std::string>{"Room2"});
    press("Pushtofan1");
    EXPECT_THROW(key(NavKey::Left), DriverError);
    EXPECT_EQ(views(), std::vector<std::string>{"Roomfan1"});
}

}  // namespace
}  // namespace sv::play
