// The night town and midnight: the ring and its side views, pick-ups, the items used, the
// flag-guarded doors, the cream cat, the lever, the happiness prompt and the ramen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/GameManagerScene.h"
#include "tests/fixtures/ItemUseRows.h"

namespace {

using sv::testing::GameManagerWorld;
using Events = std::vector<std::string>;

// The event list of a row serves twice: prepare gets it before the press, and the press must then
// produce exactly the same list.
struct RowCase {
    const char* handler;
    Events events;
    const char* needs = nullptr;  // without this flag the handler does nothing
};

class GameManagerNightTown : public ::testing::Test {
protected:
    void SetUp() override {
        w.start();
        // The flags and animated objects whose changes the rows below expect as flag and clip
        // entries. A row that expects a new one needs its name added here.
        w.watch({"Gotseestone", "Gotcoin1", "Gotcoin2", "Gotcoin3", "Gotmidin", "Gotemptycup", "Gotsetlemoncream",
                 "Gotm1locker", "Gotdomino"},
                {"lemoncreamAnim", "sprinkleAnim", "midinAnim", "forkAnim", "eleAnim", "hapinessAnim", "creamAnim",
                 "oysterAnim"});
    }
    // The rows share one world and one save, so a flag recorded by one row is still there for the
    // later ones. A guarded row must therefore come before anything that records its flag, or the
    // check that it does nothing would fail.
    void runCases(const std::vector<RowCase>& cases) {
        for (const RowCase& c : cases) {
            SCOPED_TRACE(c.handler);
            w.prepare(c.events);
            if (c.needs) {
                EXPECT_TRUE(w.pressed(c.handler).empty());  // no flag: nothing, not even a sound
                w.save().record(c.needs);
                // Prepared a second time, after the flag has been recorded, so that the press that
                // counts starts from the state its events need.
                w.prepare(c.events);
            }
            // The whole list is compared, so an additional show, hide or sound fails the row just
            // as a missing one does.
            EXPECT_EQ(w.pressed(c.handler), c.events);
        }
    }

    GameManagerWorld w;
};

// No row has a play entry, and that is what makes the navigation silent. Pushtoscreen also records
// Gotseestone, the flag that the stone lock waits for.
TEST_F(GameManagerNightTown, NavigationShowsItsViewAndHidesItsNeighboursSilently) {
    runCases({
        {"Pushtonight", {"+Roomtonight", "-Roomstreet", "-Roomnt3"}},
        {"Pushtonighttown", {"+Roomnt1", "-Roomtonight"}},
        {"Pushtont1", {"+Roomnt1", "-Roomnt4", "-Roomnt2", "-Roomcream", "-Roomdump", "-creamcom"}},
        {"Pushtont2", {"+Roomnt2", "-Roomnt1", "-Roomnt3", "-Roomelefront", "-Roomlocker", "-Roommidnight"}},
        {"Pushtont3", {"+Roomnt3", "-Roomnt4", "-Roomnt2", "-Roomelevator2"}},
        {"Pushtocream", {"+Roomcream", "-Roomnt1"}},
        {"Pushtodump", {"+Roomdump", "-Roomnt1"}},
        {"Pushtomidnight", {"+Roommidnight", "-Roomnt2", "-Roomhapiness"}},
        {"Pushtolocker", {"+Roomlocker", "-Roomnt2", "-Roomlockerup", "-Roomlockerdown"}},
        {"Pushtoele", {"+Roomelefront", "-Roomnt2"}},
        {"Pushtodonut", {"+Roomdonut", "-Roomnt4"}},
        {"Pushtoscreen", {"+Roomscreen", "-Roomnt4", "flag:Gotseestone"}},
        {"Pushtotennisfront", {"+Roomtennisfront", "-Roomnt4", "-Roomcourt"}},
        {"Pushtohapiness", {"+Roomhapiness", "-Roommidnight", "-Roomcounter", "-Roomplanter"}},
        {"Pushtoplanter", {"+Roomplanter", "-Roomhapiness"}},
        {"Pushtocounter", {"+Roomcounter", "-Roomhapiness"}},
        {"Pushtolockerup", {"+Roomlockerup", "-Roomlocker"}},
        {"Pushtolockerdown", {"+Roomlockerdown", "-Roomlocker"}},
        {"Pushtoelevator", {"+Roomelevator1", "-Roomelefront"}},
        {"Pushtomoon", {"+Roommoon", "-Roomelevator1", "-Roomatm"}},
        {"Pushtoatm", {"+Roomatm", "-Roommoon"}},
        {"Pushtoelevator2", {"+Roomelevator2", "-Roommoon"}},
    });
    // The square's big screen shows the stone pattern too: seeing the square counts.
    w.save().deleteAll();
    // Runs apart from the other rows because Pushtoscreen has already recorded Gotseestone there,
    // and a flag is logged only when it is new; with the save emptied, it can appear again.
    runCases({{"Pushtont4",
               {"+Roomnt4", "+tennisdoor1", "-Roomnt1", "-Roomnt3", "-Roomtennisfront", "-Roomscreen", "-Roomdonut",
                "-tennisdoor2", "flag:Gotseestone"}}});
}

// Each coin has its own icon and flag, but all three rows expect +coin1Big. That can be logged
// again only if the close-up has been closed between the rows. The three flags are what the cream
// cat asks for in a later test.
TEST_F(GameManagerNightTown, PickUpsDoTheirRowAndTheCoinsShareOneCloseUp) {
    runCases({
        {"Pushgetcream", {"-creamy", "-getcream", "+cream_item", "+creamBig", "play:Item"}},
        {"Pushgetcoin1", {"-getcoin1", "+coin1_item", "+coin1Big", "play:Item", "flag:Gotcoin1"}},
        {"Pushgetcoin2", {"-getcoin2", "+coin2_item", "+coin1Big", "play:Item", "flag:Gotcoin2"}},
        {"Pushgetcoin3", {"-getcoin3", "+coin3_item", "+coin1Big", "play:Item", "flag:Gotcoin3"}},
        {"Pushgetmidcard", {"-getmidcard", "-midcard", "+midcard_item", "+midcardBig", "play:Item"}},
        {"Pushgetramen", {"-getramen", "-ramen", "+ramen_item", "+ramenBig", "play:Item"}},
        {"Pushgetspcream", {"-spcream", "-getspcream", "+spcream_item", "+spcreamBig", "play:Item"}},
        {"Pushgetminikey", {"-getminikey", "-minikey", "+minikey_item", "+minikeyBig", "play:Item"}},
    });
}

// The door Pushmiddoor1 waits for Gotmidin, which Pushsetmidin records, and Push01door1 waits for
// Gotm1locker, which the locker lock records. Eating the ramen with Pushramen3 records
// Gotemptycup, the flag that the locker lock itself needs.
TEST_F(GameManagerNightTown, DoorsAndCloseUpsDoTheirRowAndGuardedOnesWaitForTheirFlag) {
    runCases({
        {"Pushmiddoor1", {"-middoor1", "+middoor2", "play:Door"}, "Gotmidin"},
        {"Push01door1", {"-m01door1", "+m01door2", "play:Drop"}, "Gotm1locker"},
        {"Push01door2", {"-m01door2", "+m01door1", "play:Drop"}},
        {"Push03door1", {"-m03door1", "+m03door2", "play:Drop"}},
        {"Push03door2", {"-m03door2", "+m03door1", "play:Drop"}},
        {"Push04door1", {"-m04door1", "+m04door2", "play:Drop"}},
        {"Push04door2", {"-m04door2", "+m04door1", "play:Drop"}},
        {"Pushelelock", {"+elelockBig"}},
        {"Pushelelockclose", {"-elelockBig"}},
        {"Pusheatdump", {"play:Bite1"}},
        {"Pushcreamcom", {"-creamcom"}},
        {"Pushramen1", {"-ramen1", "+ramen2", "play:Soft"}},
        {"Pushramen2", {"-ramen2", "+ramen3", "play:Oyster"}},
        {"Pushramen3",
         {"-ramenBig", "-ramen_item", "+emptyramen_item", "+fork_item", "+emptyramenBig", "+forkBig", "play:Item",
          "flag:Gotemptycup"}},
    });
}

// Each row names the handler, the icon of the item it needs and the events of a successful use,
// which begin with that icon being hidden. Two of the flags matter elsewhere: Gotsetlemoncream
// changes what the lever does, and Gotdomino lets the clock lock open.
TEST_F(GameManagerNightTown, ItemUsesActOnlyWithTheirItemSelectedAndUseItUp) {
    sv::testing::expectItemUses(
        w, {
               {"Pushsetmidin", "midcard_item",
                {"-midcard_item", "-setmidin", "clip:midinAnim:midinAnim", "play:Soft", "flag:Gotmidin"}},
               {"Pushsetfork", "fork_item",
                {"-fork_item", "-setfork", "-elelock", "+unlock11", "clip:forkAnim:forkAnim", "clip:eleAnim:eleAnim",
                 "play:Unlock", "+toelevator"}},
               {"Pushsetlemoncream", "cream_item",
                {"-cream_item", "-setlemoncream", "+creamset", "play:Soft", "flag:Gotsetlemoncream"}},
               {"Pushsetspcream", "spcream_item",
                {"-spcream_item", "-setspcream", "-creambluemini", "+blueoysermini", "+spcreammini", "+creammic",
                 "clip:creamAnim:creamAnim2", "clip:oysterAnim:oysterAnim", "play:Soft"}},
               {"Pushsetminikey", "minikey_item",
                {"-minikey_item", "-setminikey", "-dominolid1", "+dominolid2", "play:Unlock", "flag:Gotdomino"}},
           });
}

TEST_F(GameManagerNightTown, TheCatTakesTheCoinsOnlyOnceAllThreeWereEverPickedUp) {
    // The cat's answer when it takes nothing. It is logged only while creamcom is hidden, so the
    // speech has to be closed before each press that expects it.
    const Events talks = {"+creamcom"};
    const Events takes = {"-talkice", "-creamcom", "-coin1_item", "-coin2_item", "-coin3_item", "play:Cutlery",
                          "clip:lemoncreamAnim:lemoncreamAnim"};
    EXPECT_EQ(w.pressed("Pushcreamcat"), talks);
    w.press("Pushgetcoin1");
    w.press("Pushgetcoin2");
    // Closes the speech that the first press opened; otherwise the next one would have nothing to
    // show and the log would be empty.
    w.press("Pushcreamcom");
    EXPECT_EQ(w.pressed("Pushcreamcat"), talks) << "two coins";
    w.press("Pushgetcoin3");
    // Both objects are hidden when the cat takes the coins, so they must be on beforehand for
    // their minus entries to appear.
    w.object("creamcom").setActive(true);
    w.object("talkice").setActive(true);
    w.object("creamTray").setActive(false);  // as the scene has it: the cream not given yet
    w.events().clear();
    EXPECT_EQ(w.pressed("Pushcreamcat"), takes) << "nothing selected: the flags count, not the bar";
    w.object("creamTray").setActive(true);  // what its clip does
    // The flags are still recorded, so it is creamTray being shown that stops a second exchange.
    // The previous press hid creamcom, which is why it can be shown again here.
    EXPECT_EQ(w.pressed("Pushcreamcat"), talks) << "the cream given, it talks again";

    // After a reload the flags alone satisfy the cat, with no coin in the bar.
    w.restart();
    w.object("creamcom").setActive(true);
    w.object("creamTray").setActive(false);
    w.events().clear();
    // The same events as before without the three coin icons: they are not in the bar after the
    // restart, so hiding them changes nothing. The tray and the flags decide, and the exchange is
    // still possible.
    EXPECT_EQ(w.pressed("Pushcreamcat"), (Events{"-talkice", "-creamcom", "play:Cutlery", "clip:lemoncreamAnim:lemoncreamAnim"}));
}

TEST_F(GameManagerNightTown, TheLeverSprinklesTheCreamOnceItIsInTheMachineAlsoAfterAReload) {
    // Without the flag the lever still moves and sprinkles, but with the first clip, and the cover
    // stays hidden.
    EXPECT_EQ(w.pressed("Pushlever"), (Events{"play:Lever", "clip:sprinkleAnim:sprinkleAnim"}));
    EXPECT_FALSE(w.visible("levercover"));
    w.save().record("Gotsetlemoncream");
    // The flag was written straight to the save and the scene is loaded anew, so the second clip
    // can come only from what was saved.
    w.restart();
    EXPECT_EQ(w.pressed("Pushlever"), (Events{"play:Lever", "clip:sprinkleAnim:sprinkleAnim2", "+levercover"}));
}

TEST_F(GameManagerNightTown, YesTakesTheCountersButtonAwayNoOnlyClosesThePrompt) {
    EXPECT_EQ(w.pressed("Pushcounter"), (Events{"+hapinessAnim", "clip:hapinessAnim:hapinessAnim"}));
    // No closes just the prompt, so the counter's button stays and the question can be asked
    // again.
    EXPECT_EQ(w.pressed("Pushahno"), (Events{"-hapinessAnim"}));
    EXPECT_TRUE(w.visible("counter"));
    w.press("Pushcounter");
    // Gives the opening clip time to run before the answer; the log is then cleared, so only the
    // effects of Pushyes are compared.
    w.world().wait(1.0);
    w.events().clear();
    EXPECT_EQ(w.pressed("Pushyes"), (Events{"clip:hapinessAnim:hapinessAnim2", "-counter"}));
    // Unlike No, Yes does not hide the prompt object: it plays its second clip on it, so the
    // object has to stay active.
    EXPECT_TRUE(w.visible("hapinessAnim"));
}

}  // namespace
