// The hall, the dining room and the kitchen: navigation, pick-ups and doors, the red candle,
// the table chain's first two links, and the ice and the fire in either order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/GameManagerRowTest.h"
#include "tests/fixtures/ItemUseRows.h"

namespace {

using Events = std::vector<std::string>;
using sv::testing::RowCase;

// Rows cover the handlers that have a fixed effect; the remaining tests cover handlers whose
// effect depends on the selected item or on what was done before. Flags and clips are watched, so
// a press that records something for the first time or starts an animation shows it in the list,
// and a repeat shows what is left out.
class GameManagerHall : public sv::testing::GameManagerRowTest {
protected:
    // The first list names flags, the second the objects whose clips are reported. Gotfridgelock
    // is missing from the first because it serves here only as a precondition.
    GameManagerHall()
        : GameManagerRowTest({"Gotmelt", "Gotice", "Gotsetice", "Gotsetfire", "Gotlemon"},
                             {"tulipblue", "iceteablue", "dropsAnim", "iceAnim", "candleAnim"}) {}

    // Lets every started clip run out, so that the next start shows again.
    void clipsRunOut() {
        // The wait has to outlast the clips used here: a clip still playing would not be reported
        // as started again. Add to it if a longer clip joins these tests. The clearing drops
        // whatever happened during the wait.
        w.world().wait(1.1);
        w.events().clear();
    }
};

// A view hides each neighbour the player may have come from, not just the last one. That is why
// Pushtohall lists five rooms, while a view with a single way in, such as Roomcandlewall, lists
// one.
TEST_F(GameManagerHall, NavigationShowsItsViewAndHidesItsNeighboursSilently) {
    const std::vector<RowCase> cases = {
        {"Pushtohall", {"+Roomhall", "-Room4", "-Roomcandlewall", "-Roomhallart", "-Roombathhall", "-Roombedhall"}},
        {"Pushtobedhall", {"+Roombedhall", "-Roomhall", "-Roombed"}},
        {"Pushtobathhall", {"+Roombathhall", "-Roomhall", "-Roombath"}},
        {"Pushtocandlewall", {"+Roomcandlewall", "-Roomhall"}},
        {"Pushtohallart", {"+Roomhallart", "-Roomhall", "-Roomart"}},
        {"Pushtoart", {"+Roomart", "-Roomwax", "-Roomhallart"}},
        {"Pushtowindow1", {"+Roomwindow1", "-Roomdining"}},
        {"Pushtowindow2", {"+Roomwindow2", "-Roomdining"}},
        {"Pushtowindow3", {"+Roomwindow3", "-Roomdining"}},
        {"Pushtodiningup", {"+Roomdiningup", "-Roomdining"}},
        {"PushBacktodining",
         {"+Roomdining", "-Roomkitchen", "-Roomdiningup", "-Roomwindow3", "-Roomwindow2", "-Roomwindow1"}},
        {"PushBacktokitchen", {"+Roomkitchen", "-Roomdining", "-Roomfridge", "-Roompantry", "-Roomslicer", "-Roomdish"}},
        {"Pushtoslicer", {"+Roomslicer", "-Roomkitchen"}},
        {"Pushtofridge", {"+Roomfridge", "-Roomkitchen", "-Roomfridgebox"}},
        {"Pushtodish", {"+Roomdish", "-Roomkitchen"}},
        {"Pushtopantry", {"+Roompantry", "-Roomkitchen", "-Roompantryin"}},
        {"Pushtofridgebox", {"+Roomfridgebox", "-Roomfridge"}},
        {"Pushtopantryin", {"+Roompantryin", "-Roompantry"}},
    };
    expectRows(cases);
}

// From wherever the player stands, one way leads back: the hall from any of its side views,
// the kitchen from the dining room or any kitchen view.
TEST_F(GameManagerHall, TheWayBackLeavesOnlyItsViewShown) {
    // Each case gives the handler, the view it must show, the views to start from and the views
    // that must be hidden afterwards. Three cases with five starting views make fifteen presses.
    const struct {
        const char* back;
        const char* view;
        std::vector<const char*> from;
        std::vector<const char*> left;
    } cases[] = {
        {"Pushtohall", "Roomhall", {"Room4", "Roombathhall", "Roombedhall", "Roomhallart", "Roomcandlewall"},
         {"Room4", "Roombathhall", "Roombedhall", "Roomhallart", "Roomcandlewall"}},
        {"PushBacktokitchen", "Roomkitchen", {"Roomdining", "Roomslicer", "Roomfridge", "Roomdish", "Roompantry"},
         {"Roomdining", "Roomslicer", "Roomfridge", "Roomdish", "Roompantry"}},
        {"PushBacktodining", "Roomdining", {"Roomkitchen", "Roomwindow1", "Roomwindow2", "Roomwindow3", "Roomdiningup"},
         {"Roomkitchen", "Roomwindow1", "Roomwindow2", "Roomwindow3", "Roomdiningup"}},
    };
    for (const auto& c : cases) {
        for (const char* from : c.from) {
            SCOPED_TRACE(std::string(c.back) + " from " + from);
            // Room1 is hidden so that the starting view is the one the player stands in.
            w.object("Room1").setActive(false);
            w.object(from).setActive(true);
            w.press(c.back);
            EXPECT_TRUE(w.visible(c.view));
            // Checks the whole list and not just the view the player came from, so a neighbour
            // forgotten in the handler is found whichever start is being tried.
            for (const char* other : c.left) EXPECT_FALSE(w.visible(other)) << other;
        }
    }
}

// The freezer door needs Gotfridgelock to open but not to close, and the fridge door below it
// needs nothing. The ice and the lemon record a flag when taken; the bath key does not.
TEST_F(GameManagerHall, PickUpsAndDoorsDoTheirRowInOrder) {
    const std::vector<RowCase> cases = {
        {"Pushgetbathkey", {"+bathkey_item", "+bathkeyBig", "-getbathkey", "-bathkey", "play:Item"}},
        {"Pushfreezerdoor1", {"+freezerdoor2", "-freezerdoor1", "play:Soft"}, "Gotfridgelock"},
        {"Pushfreezerdoor2", {"+freezerdoor1", "-freezerdoor2", "play:Soft"}},
        {"Pushfridgedoor1", {"+fridgedoor2", "-fridgedoor1", "play:Soft"}},
        {"Pushfridgedoor2", {"+fridgedoor1", "-fridgedoor2", "play:Soft"}},
        {"Pushgetice", {"+ice_item", "+iceBig", "-getice", "play:Item", "flag:Gotice"}},
        {"Pushgetlemon", {"+lemon_item", "+lemonBig", "-getlemon", "-lemon", "play:Item", "flag:Gotlemon"}},
    };
    expectRows(cases);
}

TEST_F(GameManagerHall, TheFreezerOpensAfterARestartOnceTheFridgeLockIsOpen) {
    // Recorded before the restart, so the door has to find the flag in the save and not in
    // something remembered from the same session.
    w.save().record("Gotfridgelock");
    restart();
    prepare({"+freezerdoor2", "-freezerdoor1"});
    EXPECT_EQ(pressed("Pushfreezerdoor1"), (Events{"+freezerdoor2", "-freezerdoor1", "play:Soft"}));
}

// The red candle, the table chain's first two links, the ice and then the fire that melts it.
TEST_F(GameManagerHall, ItemUsesNeedTheirOwnItemSelectedInTheBar) {
    // Each row gives the handler, the icon of the item it needs and the events of a successful
    // use. The order of the last two rows matters: the ice is set first, so the melting clip
    // belongs to the fire's row. Swapped, the clip would have to move to the ice's row.
    sv::testing::expectItemUses(
        w, {
               {"Pushsetred", "lighter_item",
                {"clip:candleAnim:candleAnim", "play:Soft", "-redcanmic1", "+redcanmic2", "-redcanmini1", "+redcanmini2",
                 "+redmelt", "flag:Gotmelt"}},
               {"Pushtulipblue", "tulip_item",
                {"+tulipmini", "-tulipbluemini", "+bluetulipmini", "+blueiceteamini", "+tulipset", "+tulipmic",
                 "-tulip_item", "clip:tulipblue:tulipblueAnim", "clip:iceteablue:iceteablueAnim", "play:Soft"}},
               {"Pushsettea", "lemontea_item",
                {"-lemontea_item", "-seticetea", "-blueiceteamini", "+lemonteamini", "+iceteamic", "+bluedropsmini",
                 "clip:iceteablue:iceteablueAnim2", "clip:dropsAnim:dropsAnim", "play:Soft"}},
               {"Pushsetice", "ice_item", {"+ice1", "-setice", "-ice_item", "play:Soft", "flag:Gotsetice"}},
               {"Pushsetfire", "lighter_item",
                {"+fire", "-setfire", "play:Lighter", "flag:Gotsetfire", "clip:iceAnim:iceAnim"}},
           });
}

TEST_F(GameManagerHall, TheLighterMeltsTheRedCandleAndStaysInTheBar) {
    // The base fixture's select takes the short item name, lighter, and the handler that selects
    // it.
    select("lighter", "Lighteritem");
    prepare({"-redcanmic1", "+redcanmic2", "-redcanmini1", "+redcanmini2", "+redmelt"});
    const Events melt = {"clip:candleAnim:candleAnim", "play:Soft", "-redcanmic1", "+redcanmic2", "-redcanmini1",
                         "+redcanmini2",    "+redmelt",  "flag:Gotmelt"};
    EXPECT_EQ(pressed("Pushsetred"), melt);
    // The lighter is not used up, because the fire under the ice needs it too. The event list
    // already has no entry for its icon; this checks the state itself.
    EXPECT_TRUE(w.visible("lighter_item"));

    // A second use repeats everything but the flag, which is already there.
    clipsRunOut();
    // The first use has left the pictures changed. They are set back so that the second use has
    // the same changes to report.
    prepare({"-redcanmic1", "+redcanmic2", "-redcanmini1", "+redcanmini2", "+redmelt"});
    EXPECT_EQ(pressed("Pushsetred"), (Events{"clip:candleAnim:candleAnim", "play:Soft", "-redcanmic1", "+redcanmic2",
                                             "-redcanmini1", "+redcanmini2", "+redmelt"}));
}

// Each link hands the blue marking on: setting the tulip shows blueiceteamini, and setting the
// lemon tea hides that and shows bluedropsmini for the next place. Both items leave the bar.
TEST_F(GameManagerHall, TheTableChainPassesTheBlueMarkingFromTheTulipToTheLemonTeaToTheDrops) {
    select("tulip", "Tulipitem");
    prepare({"+tulipmini", "-tulipbluemini", "+bluetulipmini", "+blueiceteamini", "+tulipset", "+tulipmic",
             "-tulip_item"});
    EXPECT_EQ(pressed("Pushtulipblue"),
              (Events{"+tulipmini", "-tulipbluemini", "+bluetulipmini", "+blueiceteamini", "+tulipset", "+tulipmic",
                      "-tulip_item", "clip:tulipblue:tulipblueAnim", "clip:iceteablue:iceteablueAnim", "play:Soft"}));

    // Both links play a clip on iceteablue, first iceteablueAnim and then iceteablueAnim2. The
    // first has to end before the start of the second can be seen.
    clipsRunOut();
    select("lemontea", "Lemonteaitem");
    prepare({"-lemontea_item", "-seticetea", "-blueiceteamini", "+lemonteamini", "+iceteamic", "+bluedropsmini"});
    EXPECT_EQ(pressed("Pushsettea"),
              (Events{"-lemontea_item", "-seticetea", "-blueiceteamini", "+lemonteamini", "+iceteamic",
                      "+bluedropsmini", "clip:iceteablue:iceteablueAnim2", "clip:dropsAnim:dropsAnim", "play:Soft"}));
    // Compares the complete list of keys, so a flag added to either link would fail here even
    // though it is not watched. The one key left is the one written at the game's start.
    EXPECT_TRUE(w.save().keys() == std::vector<std::string>{"Gotlemongamestart"}) << "the chain records no flag";
}

// Whichever of the ice and the fire comes second melts the ice, exactly once; the ice is
// used up, the lighter stays for the candles.
TEST_F(GameManagerHall, IceAndFireInEitherOrderMeltTheIceOnTheSecond) {
    const Events ice = {"+ice1", "-setice", "-ice_item", "play:Soft", "flag:Gotsetice"};
    const Events fire = {"+fire", "-setfire", "play:Lighter", "flag:Gotsetfire"};
    // Takes its list by value, so the plain lists stay unchanged and can serve for both orders.
    // The clip is added at the end because the melting starts after the half's own events, flag
    // included.
    const auto melting = [](Events events) {
        events.push_back("clip:iceAnim:iceAnim");
        return events;
    };
    const struct {
        const char* name;
        bool iceFirst;
    } orders[] = {{"ice, then fire", true}, {"fire, then ice", false}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        // The save is emptied before the restart, since the two booleans are filled from it at the
        // start. The other way round, the second order would begin with both halves set and melt
        // on its first press.
        w.save().deleteAll();
        restart();
        // Covers both halves at once, because the order of the presses differs between the two
        // rounds.
        prepare({"+ice1", "-setice", "+fire", "-setfire"});
        // Selecting and pressing belong together: the selection comes right before the use, so the
        // item used for the other half is no longer the selected one.
        const auto setIce = [&] {
            select("ice", "Iceitem");
            return pressed("Pushsetice");
        };
        const auto setFire = [&] {
            select("lighter", "Lighteritem");
            return pressed("Pushsetfire");
        };
        // Only the second list may hold the clip. With ice first, the ice gives its five plain
        // events and the fire gives its four plus the clip; with fire first, the fire gives four
        // and the ice gives five plus the clip.
        if (order.iceFirst) {
            EXPECT_EQ(setIce(), ice);
            EXPECT_EQ(setFire(), melting(fire));
        } else {
            EXPECT_EQ(setFire(), fire);
            EXPECT_EQ(setIce(), melting(ice));
        }
        // Both booleans stay true after the melting; it does not reset them.
        EXPECT_TRUE(w.gm().iceset && w.gm().fireset);
        EXPECT_FALSE(w.visible("ice_item"));
        EXPECT_TRUE(w.visible("lighter_item"));
    }
}

// A continued game keeps what was set only as the two booleans: the pictures start afresh,
// and the other half then melts the ice at once.
TEST_F(GameManagerHall, AStoredFireMakesTheFirstIcePlacementMelt) {
    // Only the fire is recorded, and before the restart, so fireset has to come from the save
    // while iceset stays false.
    w.save().record("Gotsetfire");
    restart();
    EXPECT_TRUE(w.gm().fireset);
    EXPECT_FALSE(w.gm().iceset);
    // Only the ice's own pictures are prepared, as the fire's are not part of this press.
    prepare({"+ice1", "-setice"});
    select("ice", "Iceitem");
    // One press gives both the placement and the melting, because the stored fire counts as the
    // first half. No fire picture or lighter sound is listed, so the fire is not lit a second
    // time.
    EXPECT_EQ(pressed("Pushsetice"), (Events{"+ice1", "-setice", "-ice_item", "play:Soft", "flag:Gotsetice",
                                             "clip:iceAnim:iceAnim"}));
}

}  // namespace
