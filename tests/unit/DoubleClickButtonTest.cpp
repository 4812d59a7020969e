// DoubleClickButton: which taps make a double tap, and its listener across disable/enable.

#include <gtest/gtest.h>

#include <vector>

#include "Scripts/DoubleClickButton.h"
#include "tests/fixtures/CodeScene.h"

namespace {

using sv::testing::CodeWorld;

// Checks how DoubleClickButton pairs taps, using a code-built scene with one 200 by 200 icon.
// SetUp starts the world and attaches two counters, one to the click event and one to the
// double-click event, then waits a second so that the tests begin well after the start. Tests then
// tap at chosen gaps of game time and compare the counters. The test of a run's very first tap
// builds its own world, because that pause would defeat its purpose.
class DoubleClickButtonTest : public ::testing::Test {
protected:
    DoubleClickButtonTest()
        : world([](sv::Scene& scene, sv::testing::SceneBinder&) {
              sv::SceneObject& icon = scene.root().addChild("icon");
              icon.setSize({200, 200});
              icon.add<game::DoubleClickButton>();
          }) {}

    void SetUp() override {
        world.start();
        button().onClick.addPersistent("count.click", [this] { ++clicks; });
        button().OnDoubleClick.addPersistent("count.double", [this] { ++doubles; });
        world.wait(1.0);  // a pause since the start
    }
    game::DoubleClickButton& button() { return *world.scene().find("icon")->get<game::DoubleClickButton>(); }
    void tap() { world.tap(*world.scene().find("icon")); }
    // The next tap `gap` seconds after the previous one.
    void tapAfter(double gap) {
        // The wait is one frame short because the tap accounts for the last one. At 60 frames a
        // second, a gap of 0.25 s would be 14 frames of waiting and one for the tap.
        world.wait(gap - 1.0 / CodeWorld::kFrameRate);
        tap();
    }

    CodeWorld world;
    int clicks = 0;
    int doubles = 0;
};

TEST_F(DoubleClickButtonTest, TapsCloserThanTheDoubleClickTimeMakeDoubleTaps) {
    struct Case {
        const char* what;
        std::vector<double> gaps;  // between consecutive taps
        int doubles;
    };
    // A double tap does not move the time that later taps are measured from; a tap that comes too
    // late does. At gaps of 0.2 s the third tap is 0.4 s after the first and does not count, while
    // at 0.1 s it is 0.2 s after and does. After a gap of 0.5 s the second tap becomes the new
    // start, so the third makes a pair with it.
    const std::vector<Case> cases = {
        {"two taps 0.25 s apart", {0.25}, 1},
        {"two taps 0.35 s apart", {0.35}, 0},
        {"three taps 0.1 s apart", {0.1, 0.1}, 2},
        {"a slow pair, then a quick one", {0.5, 0.2}, 1},
        {"three taps 0.2 s apart: the third is counted from the first", {0.2, 0.2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = doubles = 0;
        tap();
        for (double gap : c.gaps) tapAfter(gap);
        EXPECT_EQ(doubles, c.doubles);
        EXPECT_EQ(clicks, static_cast<int>(c.gaps.size()) + 1);  // every tap is also a click
        // The pause keeps the next case's first tap from pairing with this case's last.
        world.wait(1.0);
    }
}

// The run's first tap comes before any other, however soon after the start.
TEST(DoubleClickButtonStart, TheFirstTapOfARunIsASingleTap) {
    CodeWorld world([](sv::Scene& scene, sv::testing::SceneBinder&) {
        scene.root().addChild("icon").setSize({200, 200});
        scene.find("icon")->add<game::DoubleClickButton>();
    });
    world.start();
    int doubles = 0;
    world.scene().find("icon")->get<game::DoubleClickButton>()->OnDoubleClick.addPersistent("count.double", [&] { ++doubles; });
    world.tap(*world.scene().find("icon"));
    EXPECT_EQ(doubles, 0);
}

TEST_F(DoubleClickButtonTest, DisabledAndEnabledAgainItListensOnce) {
    sv::SceneObject& icon = *world.scene().find("icon");
    for (int i = 0; i < 2; ++i) {
        icon.setActive(false);
        // SetUp's counter is still attached, but as a persistent listener, which this count leaves
        // out. Zero means that the button has taken its own listener off.
        EXPECT_EQ(button().onClick.listenerCount(), 0u);
        icon.setActive(true);
    }
    // Were the listener added on enable but not removed on disable, the count would grow with each
    // round.
    EXPECT_EQ(button().onClick.listenerCount(), 1u);
    tap();
    tapAfter(0.2);
    EXPECT_EQ(doubles, 1);
}

TEST_F(DoubleClickButtonTest, TheDriverKnowsADoubleTapEvent) {
    const auto events = button().tapEvents();
    ASSERT_EQ(events.size(), 2u);
    // The pointers must be those of the button's own events, each with the number of taps that
    // fires it.
    EXPECT_EQ(events[0].event, &button().onClick);
    EXPECT_EQ(events[0].taps, 1);
    EXPECT_EQ(events[1].event, &button().OnDoubleClick);
    EXPECT_EQ(events[1].taps, 2);
}

}  // namespace
