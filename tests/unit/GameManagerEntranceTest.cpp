// The entrance: navigation, views and pick-ups, the main door, the switch board, the cabinet
// and the handbag, and what of it survives a restart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/GameManagerRowTest.h"

namespace {

using sv::testing::GameManagerWorld;
using Events = std::vector<std::string>;
using sv::testing::RowCase;

// The rows and the lock tests share one pattern: bring the world to a known state, press a
// handler, compare the exact events. The switch tests also read the on-set booleans of the game
// manager, because the board opens on the combination of switches and not on a single press.
class GameManagerEntrance : public sv::testing::GameManagerRowTest {
protected:
    // These are the flags whose recording shows up as a flag event. Gotseearmpit and Gotbaglock
    // are left out, as the tests record them themselves as preconditions.
    GameManagerEntrance() : GameManagerRowTest({"Gotnapkin", "Gotcabilock", "Gotmaindoor"}) {}
    // Presses the switches in the order given and checks nothing. The fifth pattern switch may
    // already open the board here, so a test that wants to see that event must press the last one
    // itself.
    void setSwitches(const std::vector<int>& on) {
        for (int n : on) w.press("Pushon" + std::to_string(n));
    }
};

TEST_F(GameManagerEntrance, NavigationShowsItsViewAndHidesItsNeighboursSilently) {
    const std::vector<RowCase> cases = {
        {"Pushtoroom1", {"+Room1", "-Room2", "-Room4"}},
        {"Pushtoroom2", {"+Room2", "-Room1", "-Room3"}},
        {"Pushtoroom3", {"+Room3", "-Room4", "-Room2"}},
        {"Pushtoroom4", {"+Room4", "-Room1", "-Room3"}},
        {"Pushtotulip", {"+Roomtulip", "-Room1"}},
        {"Pushtocabinet", {"+Roomcabinet", "-Room1"}},
        {"PushBackto1", {"+Room1", "-Roomcabinet", "-Roomtulip"}},
        {"Pushtofan1", {"+Roomfan1", "-Room2"}},
        {"Pushtofan2", {"+Roomfan2", "+bluedoor1", "-Room2", "-Roombluedoor", "-bluedoor2"}},
        {"Pushtofan3", {"+Roomfan3", "-Room2", "-Roomstreet"}},
        {"PushBackto2", {"+Room2", "-Roomfan1", "-Roomfan2", "-Roomfan3"}},
        {"Pushtohandbag", {"+Roomhandbag", "-Room3"}},
        {"Pushtodining", {"+Roomdining", "-Room3"}},
        {"PushBackto3", {"+Room3", "-Roomhandbag", "-Roomdining"}},
        {"PushBackto4", {"+Room4", "-Roomhall"}},
    };
    expectRows(cases);
}

// Starts from an open blue door and checks the resulting state, where the row above checks the
// order of events.
TEST_F(GameManagerEntrance, BlueDoorIsClosedWheneverThePlayerComesBackToTheFan) {
    w.object("bluedoor1").setActive(false);
    w.object("bluedoor2").setActive(true);
    w.press("Pushtofan2");
    EXPECT_TRUE(w.visible("bluedoor1"));
    EXPECT_FALSE(w.visible("bluedoor2"));
}

// A third value in a row names a flag the handler depends on. Opening the cabinet door and the bag
// lid needs one; the rows that close them again do not.
TEST_F(GameManagerEntrance, ViewsPickUpsLidsAndDoorsDoTheirRowInOrder) {
    const std::vector<RowCase> cases = {
        {"Pushletter", {"+letterBig", "play:Paper"}},
        {"Pushnapkin", {"+napkinBig", "play:Soft", "flag:Gotnapkin"}},
        {"Pushnapkinclose", {"-napkinBig"}},
        {"Pushvase1", {"-vase1", "+vase2", "+tulip_item", "+tulipBig", "play:Item"}},
        {"Pushcabilock", {"+cabilockBig"}},
        {"Pushcabilockclose", {"-cabilockBig"}},
        {"Pushcabidoor1", {"+cabidoor2", "-cabidoor1", "play:Cabi"}, "Gotcabilock"},
        {"Pushcabidoor2", {"+cabidoor1", "-cabidoor2"}},
        {"Pushgetpecker", {"-getpecker", "+pecker_item", "+peckerBig", "play:Item"}},
        {"Pushbaglid1", {"+baglid2", "-baglid1", "play:Soft"}, "Gotbaglock"},
        {"Pushbaglid2", {"+baglid1", "-baglid2", "play:Soft"}},
        {"Pushgetlighter", {"-getlighter", "+lighter_item", "+lighterBig", "play:Item"}},
    };
    expectRows(cases);
}

TEST_F(GameManagerEntrance, MainDoorIsLockedOpensWithTheLemonKeyAndThenWithoutIt) {
    // Without the key the main door answers with a sound, unlike the bed door, which stays silent.
    EXPECT_EQ(pressed("Pushlock"), (Events{"play:Locked"}));
    EXPECT_TRUE(w.visible("maindoor1"));

    w.object("lemonkey_item").setActive(true);
    w.press("Lemonkeyitem");
    // The key leaves the bar and the hint book moves on in the same press that records the flag.
    EXPECT_EQ(pressed("Pushlock"),
              (Events{"play:Door", "-maindoor1", "+maindoor2", "-lemonkey_item", "-hints1", "+hints2", "flag:Gotmaindoor"}));

    // Opened once, it opens with nothing selected, also after a restart.
    prepare({"-maindoor1", "+maindoor2"});
    EXPECT_EQ(pressed("Pushlock"), (Events{"play:Door", "-maindoor1", "+maindoor2"}));
    restart();
    EXPECT_TRUE(w.visible("maindoor1"));
    // The door picture starts closed again, but the hint book is drawn from the flag, so the next
    // press lists no hint change.
    EXPECT_TRUE(w.visible("hints2"));
    EXPECT_EQ(pressed("Pushlock"), (Events{"play:Door", "-maindoor1", "+maindoor2"}));
}

TEST_F(GameManagerEntrance, EverySwitchTurnsOnAndOffWithItsPicturesStateAndSound) {
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        const std::string on = "on" + std::to_string(n), off = "off" + std::to_string(n);
        // The five switches of the board's pattern play their sound before the pictures change,
        // the other eleven after. Turning off has one order for all sixteen.
        const bool pattern = n == 3 || n == 8 || n == 10 || n == 11 || n == 13;
        const Events turnOn = pattern ? Events{"play:Soft", "-" + on, "+" + off} : Events{"-" + on, "+" + off, "play:Soft"};
        // The picture named on is the one seen while the switch is off: pressing Pushon3 hides on3
        // and shows off3.
        EXPECT_EQ(pressed("Pushon" + std::to_string(n)), turnOn);
        EXPECT_EQ(pressed("Pushoff" + std::to_string(n)), (Events{"+" + on, "-" + off, "play:Soft"}));
    }
    // The loop has turned each switch off again, so the state must be back to false before the
    // single presses below.
    EXPECT_FALSE(w.gm().on3set);
    w.press("Pushon3");
    EXPECT_TRUE(w.gm().on3set);
    w.press("Pushon16");
    EXPECT_TRUE(w.gm().on16set);
    w.press("Pushoff16");
    EXPECT_FALSE(w.gm().on16set);
}

TEST_F(GameManagerEntrance, BoardOpensOnTheTapThatTurnsOnTheLastPatternSwitchInAnyOrder) {
    // Each of the five takes a turn as the last one. For last = 10 the presses are 3, 8, 11, 13
    // and then 10.
    const std::vector<int> pattern = {3, 8, 10, 11, 13};
    for (const int last : pattern) {
        SCOPED_TRACE(last);
        // A solved board leaves its flag and its switches behind, so each order needs a world of
        // its own.
        GameManagerWorld fresh;
        fresh.start();
        fresh.save().record("Gotseearmpit");
        for (const int n : pattern)
            if (n != last) fresh.press("Pushon" + std::to_string(n));
        // Four of the five are on and the clue is known, yet the lock must still be there.
        EXPECT_TRUE(fresh.visible("cabilock"));
        fresh.events().clear();
        fresh.press("Pushon" + std::to_string(last));
        const std::string n = std::to_string(last);
        // No flag event is listed because this world has no flag watchers; the save is asked
        // directly on the next line.
        EXPECT_EQ(fresh.events().take(), (Events{"play:Soft", "-on" + n, "+off" + n, "+unlock6", "-cabilock", "play:Unlock"}));
        EXPECT_TRUE(fresh.save().has("Gotcabilock"));
    }
}

TEST_F(GameManagerEntrance, BoardNeedsTheArmpitClueFirst) {
    // The right pattern is formed, but without the clue it has no effect.
    setSwitches({3, 8, 10, 11, 13});
    EXPECT_TRUE(w.visible("cabilock"));
    EXPECT_FALSE(w.save().has("Gotcabilock"));
    w.save().record("Gotseearmpit");
    // Recording the clue does not open the board by itself. The pattern is checked when one of its
    // switches is turned on, so 8 goes off and on again.
    w.press("Pushoff8");
    EXPECT_EQ(pressed("Pushon8"), (Events{"play:Soft", "-on8", "+off8", "+unlock6", "-cabilock", "play:Unlock", "flag:Gotcabilock"}));
}

TEST_F(GameManagerEntrance, StraySwitchBlocksTheBoardAndTurningItOffDoesNotOpenIt) {
    w.save().record("Gotseearmpit");
    // Switch 1 is the stray one; with 13 added below, the whole pattern is on, but so is 1.
    setSwitches({1, 3, 8, 10, 11});
    EXPECT_EQ(pressed("Pushon13"), (Events{"play:Soft", "-on13", "+off13"}));
    // This leaves exactly the pattern on, but turning a switch off does not run the check.
    EXPECT_EQ(pressed("Pushoff1"), (Events{"+on1", "-off1", "play:Soft"}));
    EXPECT_TRUE(w.visible("cabilock"));
    w.press("Pushoff13");
    EXPECT_EQ(pressed("Pushon13"), (Events{"play:Soft", "-on13", "+off13", "+unlock6", "-cabilock", "play:Unlock", "flag:Gotcabilock"}));

    // The board stays usable, and forming the pattern again opens it again.
    EXPECT_TRUE(w.gm().on13set);
    // The lock pictures are put back so that the second opening has changes to report; the flag is
    // already recorded and does not appear again.
    prepare({"+unlock6", "-cabilock"});
    w.press("Pushoff10");
    EXPECT_EQ(pressed("Pushon10"), (Events{"play:Soft", "-on10", "+off10", "+unlock6", "-cabilock", "play:Unlock"}));
}

TEST_F(GameManagerEntrance, AfterARestartSwitchesAreOffAndTheFlagsStillOpenDoorAndLid) {
    // The clue has to come before the switches, or the fifth press would not open the board and
    // Gotcabilock would be missing after the restart.
    w.save().record("Gotseearmpit");
    setSwitches({3, 8, 10, 11, 13});
    w.save().record("Gotbaglock");
    restart();
    // The positions of the switches are not kept, although the lock they opened stays open.
    for (int n = 1; n <= 16; ++n) EXPECT_TRUE(w.visible("on" + std::to_string(n)));
    EXPECT_FALSE(w.gm().on3set);
    // The board and the bag's lock are drawn open, as their flags left them.
    EXPECT_FALSE(w.visible("cabilock"));
    EXPECT_TRUE(w.visible("unlock6"));
    EXPECT_FALSE(w.visible("baglock"));
    EXPECT_EQ(pressed("Pushcabidoor1"), (Events{"+cabidoor2", "-cabidoor1", "play:Cabi"}));
    EXPECT_EQ(pressed("Pushbaglid1"), (Events{"+baglid2", "-baglid1", "play:Soft"}));
}

}  // namespace
