// The cabinet's board of sixteen switches. Its pattern, 3, 8, 10, 11 and 13 on, is shown in
// the pool wing (a later area), so the clue's flag is recorded as if the player had seen it.

#include "tests/play/MainScenePlay.h"

namespace sv::play {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::vector<int> kPattern = {3, 8, 10, 11, 13};
const std::vector<int> kStrays = {1, 2, 4, 5, 6, 7, 9, 12, 14, 15, 16};

std::string on(int n) { return "Pushon" + std::to_string(n); }
std::string off(int n) { return "Pushoff" + std::to_string(n); }

class SwitchBoard : public MainScenePlay {
protected:
    void openBoard() { play({"Pushtocabinet", "Pushcabilock"}); }
    // The board is drawn with switch n up (offN shown) exactly while it is on.
    bool isUp(int n) const {
        const std::string id = std::to_string(n);
        return driver().visible("off" + id) && !driver().visible("on" + id);
    }
    void turnOn(const std::vector<int>& switches) {
        for (int n : switches) press(on(n));
    }
    bool opened() const { return driver().flag("Gotcabilock"); }
};

TEST_F(SwitchBoard, BeforeThePatternIsKnownItOnlyFlipsTheSwitches) {
    openBoard();
    for (int n : kPattern) {
        EXPECT_THAT(listen(on(n)).audible, ElementsAre("Soft")) << n;
        EXPECT_TRUE(isUp(n)) << n;
    }
    EXPECT_FALSE(opened());
    press("Pushcabilockclose");
    EXPECT_TRUE(driver().visible("cabilock"));
    EXPECT_FALSE(driver().visible("unlock6"));
    EXPECT_THAT(listen("Pushcabidoor1").audible, IsEmpty());
    EXPECT_TRUE(driver().visible("cabidoor1"));

    seeClue("Gotseearmpit");
    press("Pushcabilock");
    EXPECT_THAT(listen(off(13)).audible, ElementsAre("Soft"));
    EXPECT_FALSE(isUp(13));
    EXPECT_THAT(listen(on(13)).audible, ElementsAre("Soft", "Unlock"));
    EXPECT_TRUE(opened());
}

// Each stray switch, on with the pattern, keeps the board shut, and turning it off again
// does not open it either; the next pattern switch turned on does.
TEST_F(SwitchBoard, EveryStraySwitchBlocksThePattern) {
    seeClue("Gotseearmpit");
    openBoard();
    turnOn({3, 8, 10, 11});
    for (int stray : kStrays) {
        EXPECT_THAT(listen(on(stray)).audible, ElementsAre("Soft")) << stray;
        EXPECT_TRUE(isUp(stray)) << stray;
        EXPECT_THAT(listen(on(13)).audible, ElementsAre("Soft")) << "with " << stray << " on";
        EXPECT_THAT(listen(off(stray)).audible, ElementsAre("Soft")) << stray;
        EXPECT_FALSE(isUp(stray)) << stray;
        EXPECT_FALSE(opened()) << "the pattern reached by turning " << stray << " off";
        press(off(13));
    }
    EXPECT_THAT(listen(on(13)).audible, ElementsAre("Soft", "Unlock"));
    EXPECT_TRUE(opened());
}

TEST_F(SwitchBoard, TheOpenedCabinetHoldsThePeckerAndOpensAgainAfterARelaunch) {
    seeClue("Gotseearmpit");
    openBoard();
    turnOn(kPattern);
    press("Pushcabilockclose");
    EXPECT_TRUE(driver().visible("unlock6"));
    EXPECT_FALSE(driver().visible("cabilock"));
    EXPECT_THAT(listen("Pushcabidoor1").audible, ElementsAre("Cabi"));
    EXPECT_EQ(reachable(), (Handlers{"Pushcabidoor2", "Pushgetpecker", "PushBackto1", "PushhintBtn", "PushsetBtn", "SetAllTogglesOff"}));
    // It shuts on its doors only: a tap on what stands inside between them leaves it open.
    const ScreenRect left = driver().object("cabidoor2Left").screenRect(), right = driver().object("cabidoor2Right").screenRect();
    for (float y = left.y + 10; y < left.y + left.h; y += 60)
        for (float x = left.x + left.w + 10; x < right.x; x += 60) {
            if (driver().reachedAt({x, y}).ends_with("getpecker")) continue;
            driver().click(x, y);
            ASSERT_TRUE(driver().visible("cabidoor2")) << "a tap at " << x << ", " << y << " inside shut the cabinet";
        }
    press("Pushgetpecker");
    press("Pushitemclose");
    EXPECT_THAT(listen("Pushcabidoor2").audible, IsEmpty());
    EXPECT_TRUE(driver().visible("cabidoor1"));

    relaunch();
    press("Pushtocabinet");
    EXPECT_FALSE(driver().visible("cabilock")) << "a board drawn shut would ask for the pattern again";
    EXPECT_TRUE(driver().visible("unlock6"));
    EXPECT_THAT(listen("Pushcabidoor1").audible, ElementsAre("Cabi"));
    EXPECT_TRUE(driver().visible("getpecker")) << "the pecker waits to be picked up again";
    press("Pushcabidoor2");
    EXPECT_FALSE(reachable().contains("Pushcabilock")) << "the board is not asked for again";
}

}  // namespace
}  // namespace sv::play
