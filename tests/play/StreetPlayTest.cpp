// The street and the rain from a fresh save: the glass door and every street view, the tape
// deck's one exit, the paper and the fridge box's board, the drops and the table's third
// place. (The night tape's exit is reached in the bedroom's play test; the lemon party tape
// is the finale's, so the unit tests drive its case.)

#include "tests/play/InHand.h"
#include "tests/play/StreetPlay.h"

namespace sv::play {
namespace {

using ::testing::ElementsAre;

class Street : public StreetPlay {
protected:
    std::size_t soundsSoFar() { return driver().game().audio().record().size(); }
    // The board's log lines since `from`.
    std::vector<std::string> boardLines(std::size_t from) {
        std::vector<std::string> lines;
        const auto& all = driver().game().log().lines();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].text.starts_with("step") || all[i].text == "all false") lines.push_back(all[i].text);
        return lines;
    }
    std::size_t logSize() { return driver().game().log().lines().size(); }
};

TEST_F(Street, TheGlassDoorLeadsToTheStreetAndEveryViewBackToIt) {
    const std::size_t sounds = soundsSoFar();
    toStreet();
    walk({{"streetlamp", "Roompole"}, {"poleback", "Roomstreet"}});
    walk({{"tosunset", "Roomsunset"}, {"sunsetposter", "Roomposter"}, {"posterback", "Roomsunset"},
          {"sunsetstall", "Roomsunsetwoman"}, {"stallback", "Roomsunset"}, {"sunsetback", "Roomstreet"}});
    fromStreet();
    EXPECT_EQ(soundsSoFar(), sounds);
}

TEST_F(Street, EachTapeInTheDeckGivesTheStreetItsOneExit) {
    struct Row {
        const char* tape;  // nullptr: the sunset tape the deck starts with
        const char* exit;
        const char* view;
    };
    const std::vector<Row> rows = {{nullptr, "tosunset", "Roomsunset"}, {"puddle", "topuddle", "Roompuddle"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.exit);
        if (row.tape) insertPuddleTape();
        toStreet();
        for (const char* exit : {"tosunset", "topuddle", "tonight", "tolemonparty"})
            EXPECT_EQ(driver().visible(exit), std::string(exit) == row.exit) << exit;
        walk({{row.exit, row.view}});
        press("Pushtostreet");
        fromStreet();
    }
    // With no tape in hand a tap on the open deck gives the tape back and shuts the deck on
    // the sunset's tape, and the next opens it again.
    toStreet();
    EXPECT_THAT(listen("Pushcassette2").audible, ElementsAre("Drop"));
    EXPECT_TRUE(driver().visible("cassette1"));
    EXPECT_TRUE(driver().visible("sunsetin"));
    EXPECT_TRUE(driver().visible("puddle_item"));
    EXPECT_THAT(listen("Pushcassette1").audible, ElementsAre("Drop"));
    EXPECT_TRUE(driver().visible("cassette2"));
    // Nothing of the deck is kept: after a relaunch the sunset tape is in again.
    relaunch();
    toStreet();
    EXPECT_TRUE(driver().visible("sunsetin"));
    EXPECT_TRUE(driver().visible("tosunset"));
    EXPECT_FALSE(driver().visible("topuddle"));
}

// A player who puts the puddle tape in before making the dressing: with nothing in hand the
// open deck gives the tape back and plays the sunset's again, so the stall is reached, the
// dressing made, and the tape put back for the rain, all in one session.
TEST_F(Street, ThePuddleTapeBeforeTheDressingLeavesTheWayBackToTheStall) {
    insertPuddleTape();
    toStreet();
    EXPECT_FALSE(driver().visible("tosunset"));
    EXPECT_THAT(listen("Pushcassette2").audible, ElementsAre("Drop"));
    EXPECT_TRUE(driver().visible("puddle_item")) << "the tape comes back to the bar";
    EXPECT_TRUE(driver().visible("sunsetin"));
    EXPECT_FALSE(driver().visible("puddlein"));
    walk({{"tosunset", "Roomsunset"}, {"sunsetstall", "Roomsunsetwoman"}});
    for (const char* ingredient : {"recipeHotsauce", "recipeHotsauce", "recipeHotsauce", "recipeCilantro", "recipeLime", "recipeLime"}) {
        driver().tap(ingredient);
        driver().wait(1.1);
    }
    EXPECT_THAT(listen("Pushgetdressing").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().visible("dressing_item"));
    press("Pushitemclose");
    walk({{"stallback", "Roomsunset"}, {"sunsetback", "Roomstreet"}});
    // With the tape in hand one tap on the shut deck puts it in again.
    takeInHand(driver(), "puddle_item");
    driver().tap("cassette1");
    EXPECT_FALSE(driver().visible("puddle_item"));
    EXPECT_FALSE(driver().visible("tosunset"));
    walk({{"topuddle", "Roompuddle"}, {"puddleback", "Roomstreet"}});
    fromStreet();
    EXPECT_TRUE(driver().visible("dressing_item"));
}

TEST_F(Street, TheFridgeBoxBoardCountsOnlyAfterThePaperAndOpensOnItsSixPresses) {
    toFridgeBox();
    std::size_t mark = logSize();
    for (const char* button : {"PushLbtn", "Push7btn", "Pushmarubtn", "Pushdashbtn", "PushLbtn", "PushLbtn"})
        EXPECT_THAT(listen(button).audible, ElementsAre("Click")) << button;
    EXPECT_THAT(boardLines(mark), ElementsAre("all false", "all false", "all false", "all false", "all false", "all false"));
    EXPECT_TRUE(driver().visible("fridgeboxdoor1"));
    fromFridgeBox();

    takePaper();
    EXPECT_TRUE(driver().flag("Gotpaper"));
    toFridgeBox();
    mark = logSize();
    // A wrong button and the reset button each start it over.
    for (const char* button : {"fridgebtnL", "fridgebtn7", "fridgebtn7", "fridgebtnL", "fridgebtnreset"}) driver().tap(button);
    EXPECT_THAT(boardLines(mark), ElementsAre("step1 true", "step2 true", "all false", "step1 true", "all false"));
    EXPECT_TRUE(driver().visible("fridgebuttons"));
    mark = logSize();
    for (const char* button : {"fridgebtnL", "fridgebtn7", "fridgebtnmaru", "fridgebtndash", "fridgebtnL"}) driver().tap(button);
    EXPECT_THAT(listen("PushLbtn").audible, ElementsAre("Click"));
    EXPECT_THAT(boardLines(mark), ElementsAre("step1 true", "step2 true", "step3 true", "step4 true", "step5 true", "step6 true"));
    EXPECT_TRUE(driver().visible("fridgeboxdoor2"));
    EXPECT_TRUE(driver().visible("unlock7"));
    EXPECT_FALSE(driver().visible("fridgebuttons"));
    EXPECT_FALSE(driver().visible("paper_item")) << "the paper leaves the bar";
    EXPECT_THAT(listen("Pushgetbedkey").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().visible("bedkey_item"));

    // A new start closes the box again; the paper's flag lets the board count at once.
    relaunch();
    toFridgeBox();
    EXPECT_TRUE(driver().visible("fridgeboxdoor1"));
    mark = logSize();
    driver().tap("fridgebtnL");
    EXPECT_THAT(boardLines(mark), ElementsAre("step1 true"));
}

TEST_F(Street, TheWomanUnderTheUmbrellaGivesTheDropsForTheTablesThirdPlace) {
    insertPuddleTape();
    toRain();
    walk({{"rainumbrella", "Roomumbrella"}});
    EXPECT_TRUE(driver().visible("rainwoman1"));
    EXPECT_THAT(listen("Pushgetdrops").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().visible("rainwoman2"));
    EXPECT_FALSE(driver().visible("rainwoman1"));
    press("Pushitemclose");
    walk({{"umbrellaback", "Roompuddle"}});
    fromRain();

    // The drops' place on the table takes a tap only in its turn, after the lemon tea's
    // (the pool wing's link), which the unit tests of the chain drive.
    walk({{"r1left", "Room4"}, {"r4left", "Room3"}, {"r3doorway", "Roomdining"}, {"diningtable", "Roomdiningup"}});
    EXPECT_FALSE(driver().visible("setdrops"));
    EXPECT_TRUE(driver().visible("drops_item"));
}

}  // namespace
}  // namespace sv::play
