// The pool wing and the girl at the pool: navigation, pick-ups, the pots, the purple cabinet,
// the sticker, the lemon tea, the book, the wax and the armpit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/GameManagerScene.h"
#include "tests/fixtures/ItemUseRows.h"

namespace {

using sv::testing::GameManagerWorld;
using Events = std::vector<std::string>;

// A fresh world is started for each test, and the table tests share one path: put the objects a
// row names into the opposite state, press the handler, then compare what was noted with the row
// as an ordered list. "+name" and "-name" are objects shown and hidden, "play:" is a sound,
// "flag:" a stored clue and "clip:" an animation.
class GameManagerPool : public ::testing::Test {
protected:
    void SetUp() override {
        w.start();
        w.watch({"Gotseepot", "Gotseearmpit"}, GameManagerWorld::animatedObjects());
    }
    // Only changes are noted, so a row such as "+Roomtea", "-Roompool" needs Roomtea hidden and
    // Roompool visible before the press.
    void prepare(const Events& expected) { w.prepareAfterClips(expected); }
    Events pressed(const std::string& handler) { return w.pressed(handler); }

    GameManagerWorld w;
};

struct RowCase {
    const char* handler;
    Events events;
};

TEST_F(GameManagerPool, NavigationShowsItsViewAndHidesTheOthersSilently) {
    // No row holds a "play:" event, and that is what pins the silence: a sound would be an extra
    // entry and fail the comparison. Going back to the pool hall also swaps bluedoor2 for
    // bluedoor1, so the door is shut again behind the player.
    const std::vector<RowCase> cases = {
        {"Pushtobluedoor", {"+Roombluedoor", "-Roompoolhall", "-Roomfan2"}},
        {"Pushtopoolhall", {"+Roompoolhall", "+bluedoor1", "-Roombluedoor", "-Roompool", "-bluedoor2"}},
        {"Pushtopool", {"+Roompool", "-Roompoolhall", "-Roompot3", "-Roompot2", "-Roompot1", "-Roombench", "-Roomtea"}},
        {"Pushtotea", {"+Roomtea", "-Roompool"}},
        {"Pushtobench", {"+Roombench", "-Roompool", "-Roomarm"}},
        {"Pushtopot1", {"+Roompot1", "-Roompool", "flag:Gotseepot"}},
        {"Pushtopot2", {"+Roompot2", "-Roompool"}},
        {"Pushtopot3", {"+Roompot3", "-Roompool"}},
        {"Pusharmpit", {"+Roomarm", "-Roombench", "-Roomarmpit"}},
        {"Pusharmpitup", {"+Roomarmpit", "-Roomarm", "flag:Gotseearmpit"}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.handler);
        // The rows share one world, so each is prepared anew; otherwise a view hidden by an
        // earlier row would leave no "-" event in a later one.
        prepare(c.events);
        EXPECT_EQ(pressed(c.handler), c.events);
    }
}

// The pot and the armpit record their clue at every visit: the flag stays, the view changes.
TEST_F(GameManagerPool, CluesAreRecordedAtEveryVisit) {
    // Each handler comes twice, so the second press meets a flag that is already stored.
    for (const char* handler : {"Pushtopot1", "Pushtopot1", "Pusharmpitup", "Pusharmpitup"}) w.press(handler);
    EXPECT_TRUE(w.save().has("Gotseepot"));
    EXPECT_TRUE(w.save().has("Gotseearmpit"));
    w.press("Pushtopot2");
    w.press("Pushtopot3");
    // The exact list shows that double visits add no second key and that the second and third pots
    // record nothing. The first key comes from the scene start, not from these presses.
    EXPECT_EQ(w.save().keys(), (std::vector<std::string>{"Gotlemongamestart", "Gotseearmpit", "Gotseepot"}));
}

TEST_F(GameManagerPool, PickUpsDoorAndPotsDoTheirRowInOrder) {
    // A pick-up shows the bar item and its close-up and takes the spot away; the tea also removes
    // its small picture, teamini. Each pot is a pair of objects whose two handlers undo each
    // other.
    const std::vector<RowCase> cases = {
        {"Pushpurp2", {"+purp1", "-purp2", "play:Cabi"}},
        {"Pushbluedoor1", {"+bluedoor2", "-bluedoor1", "play:Door"}},
        {"Pushgetsticker", {"+sticker_item", "+stickerBig", "-getsticker", "play:Item"}},
        {"Pushgetyellowcan", {"+yellowcan_item", "+yellowcanBig", "-getyellowcan", "play:Item"}},
        {"Pushgetduck", {"+duck_item", "+duckBig", "-getduck", "play:Item"}},
        {"Pushgettea", {"+tea_item", "+teaBig", "-gettea", "-teamini", "play:Item"}},
        {"Pushpotpink1", {"+potpink2", "-potpink1", "play:Soft"}},
        {"Pushpotpink2", {"+potpink1", "-potpink2", "play:Soft"}},
        {"Pushpotyellow1", {"+potyellow2", "-potyellow1", "play:Soft"}},
        {"Pushpotyellow2", {"+potyellow1", "-potyellow2", "play:Soft"}},
        {"Pushpotgreen1", {"+potgreen2", "-potgreen1", "play:Soft"}},
        {"Pushpotgreen2", {"+potgreen1", "-potgreen2", "play:Soft"}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.handler);
        prepare(c.events);
        EXPECT_EQ(pressed(c.handler), c.events);
    }
}

TEST_F(GameManagerPool, PotsAlternateWithoutLimit) {
    // Nothing is prepared between taps here, so each tap must leave exactly the state the other
    // handler needs, ten taps in a row.
    for (int tap = 0; tap < 5; ++tap) {
        EXPECT_EQ(pressed("Pushpotgreen1"), (Events{"+potgreen2", "-potgreen1", "play:Soft"}));
        EXPECT_EQ(pressed("Pushpotgreen2"), (Events{"+potgreen1", "-potgreen2", "play:Soft"}));
    }
}

TEST_F(GameManagerPool, PurpleCabinetOpensOnlyOnceItsLockIsSolvedAlsoAfterARestart) {
    // With the lock unsolved the press has no effect at all, not even a sound.
    EXPECT_TRUE(pressed("Pushpurp1").empty());
    w.save().record("Gotpurplock");
    EXPECT_EQ(pressed("Pushpurp1"), (Events{"+purp2", "-purp1", "play:Cabi"}));
    w.restart();
    // The flag outlives the restart but the cabinet's picture does not: it is shut again and needs
    // another tap, which the stored flag lets through.
    EXPECT_TRUE(w.visible("purp1"));
    w.events().clear();
    EXPECT_EQ(pressed("Pushpurp1"), (Events{"+purp2", "-purp1", "play:Cabi"}));
}

TEST_F(GameManagerPool, UsesNeedTheirItemSelectedAndUseItUp) {
    // A row gives the handler, the bar item it depends on and the events of a successful use. The
    // item's own "-" event in each row is what using it up means; the lemon also takes tea_item,
    // since both become lemontea_item.
    sv::testing::expectItemUses(
        w, {
               {"Pushsetsticker", "sticker_item",
                {"+bluedoormini", "-setsticker", "-sticker_item", "clip:stickerAnim:stickerAnim", "play:Soft"}},
               // Only the lemon is tested: the button sits on the tea's close-up.
               {"Pushsetlemon", "lemon_item",
                {"+lemontea_item", "+lemonteaBig", "-teaBig", "-lemon_item", "-tea_item", "play:Item"}},
               {"Pushgivebook", "book_item",
                {"+sleepingmini", "-book_item", "-givebook", "-readingmini", "clip:poolgirlAnim:poolgirlAnim", "play:Soft"}},
               {"Pushsetwax", "wax_item",
                {"-wax_item", "-setwax", "-armhairmini", "clip:armAnim:armAnim", "play:Wax", "flag:Gotseearmpit"}},
           });
}

}  // namespace
