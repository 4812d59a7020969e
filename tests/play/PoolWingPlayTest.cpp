// The pool wing behind the blue door of Roomfan2: the purple cabinet and its lock, the sticker,
// the pots and the pick-ups. The purple lock waits for the red candle's melt in the hall, so
// the melt is stored as if made in an earlier session.

#include "tests/play/MainScenePlay.h"

namespace sv::play {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PoolWing : public MainScenePlay {
protected:
    void toPoolHall() { play({"Pushtoroom2", "Pushtofan2", "Pushtobluedoor", "Pushbluedoor1", "Pushtopoolhall"}); }
    // H, E, T on the three letter wheels.
    void enterPurpleCode() {
        press("Pushpurplock");
        pressTimes("Pushp1", 7);
        pressTimes("Pushp2", 4);
        pressTimes("Pushp3", 19);
    }
};

TEST_F(PoolWing, TheBlueDoorLeadsInAndClosesBehindThePlayer) {
    play({"Pushtoroom2", "Pushtofan2", "Pushtobluedoor"});
    EXPECT_THAT(views(), ElementsAre("Roombluedoor"));
    EXPECT_EQ(reachable(), (Handlers{"Pushbluedoor1", "Pushsetsticker", "Pushtofan2", "PushhintBtn", "PushsetBtn", "SetAllTogglesOff"}));
    EXPECT_THAT(listen("Pushbluedoor1").audible, ElementsAre("Door"));
    EXPECT_THAT(listen("Pushtopoolhall").audible, IsEmpty());
    EXPECT_THAT(views(), ElementsAre("Roompoolhall"));
    press("Pushtobluedoor");
    EXPECT_TRUE(driver().visible("bluedoor1"));
    EXPECT_FALSE(driver().visible("bluedoor2"));
    press("Pushbluedoor1");
    press("Pushtofan2");
    EXPECT_THAT(views(), ElementsAre("Roomfan2"));
    press("Pushtobluedoor");
    EXPECT_TRUE(driver().visible("bluedoor1"));
}

TEST_F(PoolWing, ThePurpleLockRefusesTheCodeBeforeTheMeltAndOpensAfterIt) {
    toPoolHall();
    EXPECT_THAT(listen("Pushpurp1").audible, IsEmpty());
    enterPurpleCode();
    EXPECT_FALSE(driver().visible("unlock3"));
    EXPECT_FALSE(driver().flag("Gotpurplock"));
    EXPECT_EQ(spriteOf("pu1"), "lock_pu_7");

    relaunchHaving({"Gotmelt"});  // the red candle melted in the hall
    toPoolHall();
    press("Pushpurplock");
    pressTimes("Pushp1", 7);
    pressTimes("Pushp2", 4);
    pressTimes("Pushp3", 18);
    EXPECT_THAT(listen("Pushp3").audible, ElementsAre("Unlock", "Click"));
    EXPECT_TRUE(driver().visible("unlock3"));  // inside the close-up
    EXPECT_TRUE(driver().flag("Gotpurplock"));
    press("Pushpurplockclose");
    EXPECT_FALSE(driver().visible("purplock"));
    EXPECT_TRUE(driver().visible("purplockopen"));

    // The cabinet holds the sticker, which only an open cabinet lets the player reach.
    EXPECT_FALSE(reachable().contains("Pushgetsticker"));
    EXPECT_THAT(listen("Pushpurp1").audible, ElementsAre("Cabi"));
    EXPECT_TRUE(reachable().contains("Pushgetsticker"));
    EXPECT_THAT(listen("Pushgetsticker").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().visible("sticker_item"));
    EXPECT_TRUE(driver().visible("stickerBig"));
    press("Pushitemclose");
    EXPECT_THAT(listen("Pushpurp2").audible, ElementsAre("Cabi"));

    // The sticker goes on the plate beside the blue door.
    press("Pushtobluedoor");
    EXPECT_THAT(listen("Pushsetsticker").audible, IsEmpty());
    press("Stickeritem");
    EXPECT_THAT(listen("Pushsetsticker").audible, ElementsAre("Soft"));
    EXPECT_TRUE(driver().visible("bluedoormini"));
    EXPECT_FALSE(driver().visible("sticker_item"));

    // After a restart the cabinet opens at its first tap.
    relaunch();
    toPoolHall();
    EXPECT_THAT(listen("Pushpurp1").audible, ElementsAre("Cabi"));
    EXPECT_TRUE(driver().visible("getsticker"));
}

TEST_F(PoolWing, TheFirstPotIsTheTileWallsClueAndEveryPotTurns) {
    toPoolHall();
    press("Pushtopool");
    EXPECT_EQ(reachable(), (Handlers{"Pushtotea", "Pushtobench", "Pushtopot1", "Pushtopot2", "Pushtopot3", "Pushgetduck",
                                     "Pushtopoolhall", "PushhintBtn", "PushsetBtn", "SetAllTogglesOff"}));
    for (const char* pot : {"Pushtopot2", "Pushtopot3"}) {
        press(pot);
        press("Pushtopool");
    }
    EXPECT_FALSE(driver().flag("Gotseepot"));
    press("Pushtopot1");
    EXPECT_TRUE(driver().flag("Gotseepot"));
    EXPECT_EQ(spriteOf("potpink1"), "pool_potpink_front");
    struct Pot {
        const char* view;
        const char* first;
        const char* second;
    };
    for (const Pot& pot : {Pot{"Pushtopot1", "potpink1", "potpink2"}, Pot{"Pushtopot2", "potgreen1", "potgreen2"},
                           Pot{"Pushtopot3", "potyellow1", "potyellow2"}}) {
        SCOPED_TRACE(pot.view);
        play({"Pushtopool", pot.view});
        const std::string colour = std::string(pot.first).substr(3, std::string(pot.first).size() - 4);
        for (int turn = 0; turn < 3; ++turn) {
            EXPECT_THAT(listen("Pushpot" + colour + "1").audible, ElementsAre("Soft"));
            EXPECT_TRUE(driver().visible(pot.second));
            EXPECT_THAT(listen("Pushpot" + colour + "2").audible, ElementsAre("Soft"));
            EXPECT_TRUE(driver().visible(pot.first));
        }
    }
}

TEST_F(PoolWing, TheDuckTheTeaAndTheFirstYellowCandleArePickedUp) {
    toPoolHall();
    press("Pushtopool");
    EXPECT_THAT(listen("Pushgetduck").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().visible("duckBig"));
    press("Pushitemclose");
    press("Pushtotea");
    EXPECT_EQ(reachable(), (Handlers{"Pushgettea", "Pushgetyellowcan", "Pushtopool", "PushhintBtn", "PushsetBtn", "SetAllTogglesOff", "Duckitem",
                                     "DuckitemD"}));
    EXPECT_THAT(listen("Pushgettea").audible, ElementsAre("Item"));
    EXPECT_FALSE(driver().visible("teamini"));
    EXPECT_TRUE(driver().visible("teaBig"));
    // With the tea's close-up open the lemon would go in; with nothing selected nothing does.
    EXPECT_THAT(listen("Pushsetlemon").audible, IsEmpty());
    EXPECT_TRUE(driver().visible("tea_item"));
    press("Pushitemclose");
    EXPECT_THAT(listen("Pushgetyellowcan").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().visible("yellowcanBig"));
    press("Pushitemclose");
    EXPECT_EQ(reachable(), (Handlers{"Pushtopool", "PushhintBtn", "PushsetBtn", "SetAllTogglesOff", "Duckitem", "DuckitemD", "Teaitem",
                                     "TeaitemD", "Yellowcanitem", "YellowcanitemD"}));
}

TEST_F(PoolWing, TheGirlOnTheBenchWantsABookBeforeHerArmCanBeReached) {
    toPoolHall();
    play({"Pushtopool", "Pushtobench"});
    EXPECT_TRUE(driver().visible("readingmini"));
    EXPECT_FALSE(reachable().contains("Pusharmpit"));
    EXPECT_THAT(listen("Pushgivebook").audible, IsEmpty());
    EXPECT_TRUE(driver().visible("readingmini"));
}

}  // namespace
}  // namespace sv::play
