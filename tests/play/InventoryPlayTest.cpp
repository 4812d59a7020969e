// The inventory bar as a player uses it: the entrance's three items picked up, selected by a
// tap, looked at by a double tap, their close-ups shut by the shared button, and the bar
// packing whatever it holds from the left.

#include "tests/play/MainScenePlay.h"

namespace sv::play {
namespace {

using ::testing::ElementsAre;

class Inventory : public MainScenePlay {
protected:
    void takeAll() {
        for (const PickUp& p : entrancePickUps()) take(p);
    }
    bool selected(const std::string& item) const { return driver().visible(item + "frame"); }
    ScreenRect slotOf(const std::string& item) const { return driver().object(item + "_item").screenRect(); }
};

// The entrance's items in the bar's own order.
const std::vector<std::string> kItems = {"tulip", "lighter", "pecker"};

TEST_F(Inventory, APickUpPutsItsItemInTheBarAndOpensItsCloseUpWithoutSelectingIt) {
    for (const PickUp& p : entrancePickUps()) {
        SCOPED_TRACE(p.item);
        if (p.clue) seeClue(p.clue);
        play(p.way);
        EXPECT_THAT(listen(p.take).audible, ElementsAre("Item"));
        EXPECT_FALSE(driver().visible(p.spot));
        EXPECT_TRUE(driver().visible(p.item + "_item"));
        EXPECT_TRUE(driver().visible(p.item + "Big"));
        EXPECT_FALSE(selected(p.item));

        press("Pushitemclose");
        EXPECT_FALSE(driver().visible(p.item + "Big"));
        EXPECT_FALSE(reachable().contains(p.take)) << "each pick-up happens once";
        play(p.back);
    }
}

TEST_F(Inventory, ATapSelectsAnItemAndTheMarkFollowsTheLastOneTapped) {
    takeAll();
    for (const std::string tapped : {"tulip", "pecker", "lighter", "tulip"}) {
        driver().wait(0.5);  // not a double tap
        driver().tap(tapped + "_item");
        for (const std::string& item : kItems) {
            EXPECT_EQ(selected(item), item == tapped) << item << " after a tap on " << tapped;
            EXPECT_FALSE(driver().visible(item + "Big")) << "a single tap opens no close-up";
        }
    }
}

TEST_F(Inventory, ADoubleTapOpensTheCloseUpOverTheViewAndTheSharedButtonShutsThemAll) {
    takeAll();
    press("TulipitemD");
    EXPECT_TRUE(driver().visible("tulipBig"));
    EXPECT_TRUE(selected("tulip")) << "the first tap of a double tap selects";

    press("LighteritemD");
    EXPECT_TRUE(driver().visible("lighterBig"));
    EXPECT_FALSE(driver().visible("tulipBig")) << "the lighter's close-up takes the tulip's place";

    press("PeckeritemD");
    EXPECT_TRUE(driver().visible("peckerBig"));
    EXPECT_TRUE(driver().visible("lighterBig")) << "the pecker's close-up opens over the open one";
    EXPECT_EQ(reachable(), (Handlers{"Pushitemclose", "Tulipitem", "TulipitemD", "Lighteritem", "LighteritemD",
                                     "Peckeritem", "PeckeritemD", "PushhintBtn", "PushsetBtn"}));

    press("Pushitemclose");
    for (const std::string& item : kItems) EXPECT_FALSE(driver().visible(item + "Big")) << item;
    EXPECT_THAT(views(), ElementsAre("Room1"));
    EXPECT_TRUE(reachable().contains("Pushlock")) << "the view takes taps again";
}

// The bar stays usable over a clue's or a puzzle's close-up: the item looked at comes on
// top, and closing it leaves the player where they were.
TEST_F(Inventory, AnItemLookedAtOverAPuzzleComesOnTopOfIt) {
    struct Puzzle {
        std::vector<std::string> way;
        std::string close;
    };
    const Puzzle puzzles[] = {
        {{"Pushtoroom2", "Pushtofan1", "Pushnapkin"}, "Pushnapkinclose"},
        {{"Pushtocabinet", "Pushcabilock"}, "Pushcabilockclose"},
        {{"Pushtoroom4", "Pushtoroom3", "Pushtohandbag", "Pushbaglock"}, "Pushbaglockclose"},
    };
    for (const Puzzle& puzzle : puzzles) {
        SCOPED_TRACE(puzzle.close);
        relaunch();
        take("tulip");
        play(puzzle.way);
        press("TulipitemD");
        EXPECT_EQ(reachable(), (Handlers{"Pushitemclose", "Tulipitem", "TulipitemD", "PushhintBtn", "PushsetBtn"}));
        press("Pushitemclose");
        EXPECT_TRUE(reachable().contains(puzzle.close));
    }
}

// Slots are filled in the bar's order (tulip, lighter, …, pecker), whatever the order of the
// pick-ups: an item found later moves those after it one slot on.
TEST_F(Inventory, TheBarPacksItsItemsFromTheLeftInItsOwnOrder) {
    take("pecker");
    const ScreenRect first = slotOf("pecker");
    take("tulip");
    take("lighter");

    const float step = slotOf("lighter").x - slotOf("tulip").x;
    EXPECT_GT(step, 125.0f) << "slots do not overlap";
    EXPECT_LT(step, 140.0f) << "and leave no gap for a hidden item";
    for (std::size_t slot = 0; slot < kItems.size(); ++slot) {
        const ScreenRect at = slotOf(kItems[slot]);
        EXPECT_FLOAT_EQ(at.x, first.x + static_cast<float>(slot) * step) << kItems[slot];
        EXPECT_FLOAT_EQ(at.y, first.y) << kItems[slot];
    }
}

}  // namespace
}  // namespace sv::play
