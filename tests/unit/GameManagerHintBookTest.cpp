// The hint book: the panel, page turning and the covers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/GameManagerScene.h"

namespace {

using sv::testing::GameManagerWorld;
using Events = std::vector<std::string>;

std::string page(int n) { return "hint" + std::to_string(n); }

class GameManagerHintBook : public ::testing::Test {
protected:
    void SetUp() override { w.start(); }
    // The log is emptied before the press, so the result holds only what this one handler did and
    // not what earlier steps or setActive calls logged.
    Events pressed(const std::string& handler) {
        w.events().clear();
        w.press(handler);
        return w.events().take();
    }
    // Reads each page's own flag through activeSelf, so the answer does not depend on whether the
    // panel is open.
    std::vector<int> shownPages() {
        std::vector<int> shown;
        for (int n = 1; n <= 24; ++n)
            if (w.object(page(n)).activeSelf()) shown.push_back(n);
        return shown;
    }
    GameManagerWorld w;
};

// A new game's book opens at the page for its first step, the letter, and stays there.
TEST_F(GameManagerHintBook, OpensWithAKeyboardSoundAndCloses) {
    EXPECT_EQ(pressed("PushhintBtn"), (Events{"+hintPanel", "play:Keyboard", "-hint1", "+hint2"}));
    EXPECT_EQ(pressed("Pushhintclose"), (Events{"-hintPanel"}));
    // The log holds only changes: hint2 is already on and hint1 already off, so the second opening
    // adds just the panel and the sound.
    EXPECT_EQ(pressed("PushhintBtn"), (Events{"+hintPanel", "play:Keyboard"}));
    EXPECT_EQ(pressed("Pushhintclose"), (Events{"-hintPanel"}));
}

TEST_F(GameManagerHintBook, APageShowsItselfAndHidesOnlyItsTwoNeighbours) {
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(n);
        // Page n starts closed and the other 23 open, so a handler that hid more than its
        // neighbours would leave extra entries in the log.
        for (int other = 1; other <= 24; ++other) w.object(page(other)).setActive(other != n);
        Events expected;
        // The order counts: page 5 must give -hint4, +hint5, -hint6, while the ends have one
        // neighbour, as in +hint1, -hint2 for page 1.
        if (n > 1) expected.push_back("-" + page(n - 1));
        expected.push_back("+" + page(n));
        if (n < 24) expected.push_back("-" + page(n + 1));
        EXPECT_EQ(pressed("Pushtohint" + std::to_string(n)), expected);
    }
}

TEST_F(GameManagerHintBook, ThePageTurnedToIsStillOpenWhenTheBookIsReopened) {
    w.press("PushhintBtn");
    // The pages are turned one at a time because a page hides only its neighbours; a jump from 2
    // to 5 would leave hint2 open as well.
    for (int n = 2; n <= 5; ++n) w.press("Pushtohint" + std::to_string(n));
    EXPECT_EQ(shownPages(), std::vector<int>{5});
    w.press("Pushhintclose");
    w.press("PushhintBtn");
    EXPECT_EQ(shownPages(), std::vector<int>{5});
    EXPECT_TRUE(w.visible("hint5"));
}

TEST_F(GameManagerHintBook, ACoverStaysAwayUntilTheSceneIsLoadedAgain) {
    for (int n = 1; n <= 24; ++n) {
        const std::string cover = "h" + std::to_string(n);
        EXPECT_EQ(pressed("Pushh" + std::to_string(n)), (Events{"-" + cover})) << cover;
    }
    w.press("PushhintBtn");
    w.press("Pushhintclose");
    w.press("PushhintBtn");
    EXPECT_FALSE(w.visible("h7"));
    w.restart();
    // The cover's own flag is read here, so the check does not need the book to be open again
    // after the restart.
    EXPECT_TRUE(w.object("h7").activeSelf());
}

}  // namespace
