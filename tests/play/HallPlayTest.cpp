// The hall, the dining room and the kitchen as a player finds them from a fresh save: the
// archway and every side view, the fridge lock's code read off the pantry shelves, the
// ice and the fire in either order, the lemon, the red candle's letters, the bath key and
// the table chain's first link. (The second link needs the lemon tea of the pool wing: the
// unit tests of the hall drive it.)

#include "tests/play/MainScenePlay.h"

namespace sv::play {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class HallPlay : public MainScenePlay {
protected:
    struct Step {
        const char* tap;   // a spot, a door or an arrow
        const char* view;  // the one view seen after it
    };
    void walk(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            driver().tap(step.tap);
            EXPECT_THAT(views(), ElementsAre(step.view)) << "after a tap on " << step.tap;
        }
    }
    // From Room1 with nothing open.
    void toKitchen() { walk({{"r1left", "Room4"}, {"r4left", "Room3"}, {"r3doorway", "Roomdining"}, {"diningkitchen", "Roomkitchen"}}); }
    // The pantry shelves hold 3 apples, 5 eggs and 2 fish; the wheels are marked in that order.
    Heard openFridgeLock() {
        play({"Pushtofridge", "Pushfridgelock"});
        pressTimes("Pushf1", 3);
        pressTimes("Pushf2", 5);
        press("Pushf3");
        return listen("Pushf3");
    }
    // From the kitchen: the ice into the bar, then back in the kitchen.
    void takeIce() {
        openFridgeLock();
        play({"Pushfridgelockclose", "Pushfreezerdoor1", "Pushgetice", "Pushitemclose", "PushBacktokitchen"});
    }
    std::size_t soundsSoFar() { return driver().game().audio().record().size(); }
};

TEST_F(HallPlay, TheArchwayLeadsToTheHallAndEverySideViewBackToIt) {
    const std::size_t sounds = soundsSoFar();
    walk({{"r1left", "Room4"}, {"r4archway", "Roomhall"}});
    walk({{"hallbathway", "Roombathhall"}, {"bathhallback", "Roomhall"}});
    walk({{"hallbedway", "Roombedhall"}, {"bedhallback", "Roomhall"}});
    walk({{"hallconsole", "Roomcandlewall"}, {"candlewallback", "Roomhall"}});
    walk({{"hallpainting", "Roomhallart"}, {"hallartarch", "Roomart"}, {"artback", "Roomhallart"},
          {"hallartback", "Roomhall"}});
    walk({{"hallback", "Room4"}});
    EXPECT_EQ(soundsSoFar(), sounds);
}

TEST_F(HallPlay, TheDiningRoomLeadsToItsWindowsTheTableAndTheKitchenAndEachBack) {
    const std::size_t sounds = soundsSoFar();
    walk({{"r1left", "Room4"}, {"r4left", "Room3"}, {"r3doorway", "Roomdining"}});
    walk({{"diningwindow1", "Roomwindow1"}, {"window1back", "Roomdining"}});
    walk({{"diningwindow2", "Roomwindow2"}, {"window2back", "Roomdining"}});
    walk({{"diningwindow3", "Roomwindow3"}, {"window3back", "Roomdining"}});
    walk({{"diningtable", "Roomdiningup"}, {"diningupback", "Roomdining"}});
    walk({{"diningkitchen", "Roomkitchen"}});
    walk({{"kitchenfridge", "Roomfridge"}, {"fridgeback", "Roomkitchen"}});
    walk({{"kitchenstove", "Roomdish"}, {"dishback", "Roomkitchen"}});
    walk({{"kitchenpantry", "Roompantry"}, {"pantrydoors", "Roompantryin"}, {"pantryinback", "Roompantry"},
          {"pantryback", "Roomkitchen"}});
    walk({{"kitchenslicer", "Roomslicer"}});
    press("PushBacktokitchen");  // the slicer's view is the bedroom's
    EXPECT_THAT(views(), ElementsAre("Roomkitchen"));
    walk({{"kitchenback", "Roomdining"}, {"diningback", "Room3"}});
    EXPECT_EQ(soundsSoFar(), sounds);
}

TEST_F(HallPlay, TheFreezerStaysShutUntilTheFridgeLockTakesThreeFiveTwo) {
    toKitchen();
    press("Pushtofridge");
    EXPECT_THAT(listen("Pushfreezerdoor1").audible, IsEmpty());
    EXPECT_TRUE(driver().visible("freezerdoor1"));
    EXPECT_THAT(reachable(), Not(Contains("Pushgetice")));
    press("PushBacktokitchen");

    EXPECT_THAT(openFridgeLock().audible, ElementsAre("Unlock", "Click"));
    EXPECT_TRUE(driver().flag("Gotfridgelock"));
    EXPECT_TRUE(driver().visible("unlock1")) << "the close-up shows the lock open";
    press("Pushfridgelockclose");
    EXPECT_FALSE(driver().visible("fridgelock"));

    EXPECT_THAT(listen("Pushfreezerdoor1").audible, ElementsAre("Soft"));
    EXPECT_THAT(listen("Pushgetice").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().visible("ice_item"));
    EXPECT_TRUE(driver().visible("iceBig"));
    EXPECT_TRUE(driver().flag("Gotice"));
    press("Pushitemclose");
    EXPECT_THAT(listen("Pushfreezerdoor2").audible, ElementsAre("Soft"));

    // The fridge door opens freely, and inside it the fridge box.
    EXPECT_THAT(listen("Pushfridgedoor1").audible, ElementsAre("Soft"));
    walk({{"fridgebox", "Roomfridgebox"}});
    press("Pushtofridge");  // the fridge box's view is the street's
    EXPECT_THAT(views(), ElementsAre("Roomfridge"));
    EXPECT_THAT(listen("Pushfridgedoor2").audible, ElementsAre("Soft"));
}

TEST_F(HallPlay, AfterARelaunchTheOpenedFridgeLockStillLetsTheFreezerOpen) {
    toKitchen();
    openFridgeLock();
    relaunch();
    toKitchen();
    press("Pushtofridge");
    EXPECT_THAT(listen("Pushfreezerdoor1").audible, ElementsAre("Soft"));
    EXPECT_FALSE(driver().visible("fridgelock")) << "the lock sits on the freezer door";
}

// Whichever comes second melts the ice: the fire sounds its lighter, the ice its soft
// thud; the lemon frozen in the ice can be taken once it has melted.
TEST_F(HallPlay, IceAndFireInEitherOrderMeltTheIceAndFreeTheLemon) {
    const struct {
        const char* name;
        bool iceFirst;
    } orders[] = {{"ice, then fire", true}, {"fire, then ice", false}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        startFresh();
        take("lighter");
        toKitchen();
        takeIce();
        press("Pushtodish");
        EXPECT_THAT(listen("Pushsetice").audible, IsEmpty()) << "nothing selected";

        const auto setIce = [&] {
            press("Iceitem");
            return listen("Pushsetice");
        };
        const auto setFire = [&] {
            press("Lighteritem");
            return listen("Pushsetfire");
        };
        if (order.iceFirst) {
            EXPECT_THAT(setIce().audible, ElementsAre("Soft"));
            EXPECT_TRUE(driver().visible("ice1"));
            EXPECT_THAT(setFire().audible, ElementsAre("Lighter"));
        } else {
            EXPECT_THAT(setFire().audible, ElementsAre("Lighter"));
            EXPECT_THAT(reachable(), Not(Contains("Pushgetlemon")));
            EXPECT_THAT(setIce().audible, ElementsAre("Soft"));
        }
        EXPECT_TRUE(driver().flag("Gotsetice"));
        EXPECT_TRUE(driver().flag("Gotsetfire"));
        EXPECT_FALSE(driver().visible("ice_item")) << "the ice is used up";
        EXPECT_TRUE(driver().visible("lighter_item")) << "the lighter stays";
        EXPECT_TRUE(driver().visible("fire"));

        EXPECT_THAT(reachable(), Not(Contains("Pushgetlemon"))) << "still frozen";
        driver().wait(2.0);
        EXPECT_FALSE(driver().visible("ice1"));
        EXPECT_THAT(listen("Pushgetlemon").audible, ElementsAre("Item"));
        EXPECT_TRUE(driver().visible("lemon_item"));
        EXPECT_TRUE(driver().flag("Gotlemon"));
        EXPECT_FALSE(driver().logged("has no clip"));
    }
}

TEST_F(HallPlay, TheLighterMeltsTheRedCandleIntoItsLettersAndStaysInTheBar) {
    take("lighter");
    walk({{"r1left", "Room4"}, {"r4archway", "Roomhall"}, {"hallconsole", "Roomcandlewall"}});
    EXPECT_THAT(listen("Pushsetred").audible, IsEmpty()) << "nothing selected";
    EXPECT_FALSE(driver().flag("Gotmelt"));

    press("Lighteritem");
    EXPECT_THAT(listen("Pushsetred").audible, ElementsAre("Soft"));
    EXPECT_TRUE(driver().flag("Gotmelt"));
    EXPECT_TRUE(driver().visible("redmelt"));
    EXPECT_TRUE(driver().visible("redcanmic2"));
    EXPECT_FALSE(driver().visible("redcanmic1"));
    EXPECT_TRUE(driver().visible("lighter_item"));
    EXPECT_FALSE(driver().logged("has no clip"));
    driver().tap("candlewallback");
    EXPECT_TRUE(driver().visible("redcanmini2"));
    EXPECT_FALSE(driver().visible("redcanmini1"));

    // A new session draws the candle whole again; the purple lock keeps its flag.
    relaunch();
    EXPECT_FALSE(activeSelf("redmelt"));
    EXPECT_TRUE(driver().flag("Gotmelt"));
}

TEST_F(HallPlay, TheBathKeyLiesOnThePoolWindowsSill) {
    walk({{"r1left", "Room4"}, {"r4left", "Room3"}, {"r3doorway", "Roomdining"}, {"diningwindow2", "Roomwindow2"}});
    EXPECT_THAT(listen("Pushgetbathkey").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().visible("bathkey_item"));
    EXPECT_FALSE(driver().visible("bathkey"));
    EXPECT_THAT(reachable(), Not(Contains("Pushgetbathkey")));
}

// The tulip fills the first place; the blue marking moves on to the ice tea's place, which
// waits for the lemon tea.
TEST_F(HallPlay, TheTulipFillsTheFirstPlaceAndPassesTheBlueMarkingOn) {
    take("tulip");
    walk({{"r1left", "Room4"}, {"r4left", "Room3"}, {"r3doorway", "Roomdining"}, {"diningtable", "Roomdiningup"}});
    EXPECT_TRUE(driver().visible("tulipbluemini"));
    EXPECT_FALSE(driver().visible("blueiceteamini"));
    EXPECT_THAT(reachable(), Not(Contains("Pushsettea"))) << "not the ice tea's turn yet";
    EXPECT_THAT(listen("Pushtulipblue").audible, IsEmpty()) << "nothing selected";

    press("Tulipitem");
    EXPECT_THAT(listen("Pushtulipblue").audible, ElementsAre("Soft"));
    EXPECT_FALSE(driver().visible("tulip_item"));
    EXPECT_FALSE(driver().visible("tulipbluemini"));
    for (const char* shown : {"tulipset", "bluetulipmini", "tulipmini", "blueiceteamini"})
        EXPECT_TRUE(driver().visible(shown)) << shown;
    EXPECT_THAT(reachable(), Not(Contains("Pushtulipblue"))) << "the tulip's place is done";
    EXPECT_THAT(listen("Pushsettea").audible, IsEmpty()) << "no lemon tea yet";
    EXPECT_TRUE(driver().visible("seticetea"));
    driver().tap("diningupback");
    EXPECT_TRUE(driver().visible("tulipmic"));
    EXPECT_FALSE(driver().visible("iceteamic"));
    EXPECT_FALSE(driver().logged("has no clip"));
}

}  // namespace
}  // namespace sv::play
