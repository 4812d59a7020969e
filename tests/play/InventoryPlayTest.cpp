// The inventory bar as a player uses it: the entrance's three items picked up, selected by a
// tap, looked at by a double tap, their close-ups shut by the shared button, and the bar
// packing whatever it holds from the left.

#include <algorithm>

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

// A player who taps the item in hand again, at whatever pace, sees it up close; a tap on
// another item only takes that one in hand.
TEST_F(Inventory, ATapOnTheItemInHandOpensItsCloseUpAtAnyPace) {
    takeAll();
    for (const double pause : {0.35, 1.0, 4.0}) {
        SCOPED_TRACE(pause);
        for (const std::string& item : kItems) {
            driver().wait(pause);
            driver().tap(item + "_item");
            ASSERT_TRUE(selected(item));
            EXPECT_FALSE(driver().visible(item + "Big")) << "the first tap only takes it in hand";
            driver().wait(pause);
            driver().tap(item + "_item");
            EXPECT_TRUE(driver().visible(item + "Big")) << "the second tap on " << item << " shows it";
            EXPECT_TRUE(selected(item)) << "looking at it keeps it in hand";
            press("Pushitemclose");
        }
    }
}

// Every point of the bar that no item covers puts the item in hand away.
TEST_F(Inventory, ATapOnTheBarBesideTheItemsPutsTheItemInHandAway) {
    takeAll();
    const ScreenRect bar = driver().object("inventory").screenRect();
    std::vector<ScreenRect> icons;
    for (const std::string& item : kItems) icons.push_back(slotOf(item));
    int tried = 0;
    for (float y = bar.y + 10; y < bar.y + bar.h; y += 40)
        for (float x = bar.x + 10; x < bar.x + bar.w; x += 60) {
            if (std::ranges::any_of(icons, [&](const ScreenRect& icon) { return icon.contains({x, y}); })) continue;
            driver().wait(0.5);
            driver().tap("lighter_item");
            ASSERT_TRUE(selected("lighter"));
            driver().wait(0.5);
            driver().click(x, y);
            for (const std::string& item : kItems) EXPECT_FALSE(selected(item)) << item << " after a tap at " << x << ", " << y;
            ++tried;
        }
    EXPECT_GT(tried, 50);
    // Put away, a tap on the item takes it in hand again rather than opening it.
    driver().wait(0.5);
    driver().tap("lighter_item");
    EXPECT_TRUE(selected("lighter"));
    EXPECT_FALSE(driver().visible("lighterBig"));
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
                                     "Peckeritem", "PeckeritemD", "PushhintBtn", "PushsetBtn", "SetAllTogglesOff"}));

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
        EXPECT_EQ(reachable(), (Handlers{"Pushitemclose", "Tulipitem", "TulipitemD", "PushhintBtn", "PushsetBtn", "SetAllTogglesOff"}));
        press("Pushitemclose");
        EXPECT_TRUE(reachable().contains(puzzle.close));
    }
}

// Slots are filled in the order the items came, whatever the bar's own order: what is in
// place stays there when another item comes, and an item used up leaves no gap.
TEST_F(Inventory, TheBarPacksItsItemsFromTheLeftInTheOrderTheyCame) {
    const std::vector<std::string> cameIn = {"pecker", "tulip", "lighter"};
    std::vector<ScreenRect> slots;
    for (const std::string& item : cameIn) {
        take(item);
        driver().wait(0.1);
        for (std::size_t earlier = 0; earlier < slots.size(); ++earlier)
            EXPECT_FLOAT_EQ(slotOf(cameIn[earlier]).x, slots[earlier].x) << cameIn[earlier] << " stays when " << item << " comes";
        slots.push_back(slotOf(item));
    }
    const float step = slots[1].x - slots[0].x;
    EXPECT_GT(step, 125.0f) << "slots do not overlap";
    EXPECT_LT(step, 140.0f) << "and leave no gap";
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        EXPECT_FLOAT_EQ(slots[slot].x, slots[0].x + static_cast<float>(slot) * step) << cameIn[slot];
        EXPECT_FLOAT_EQ(slots[slot].y, slots[0].y) << cameIn[slot];
    }
}

}  // namespace
}  // namespace sv::play
