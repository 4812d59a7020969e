// The last stretch of chapter one: the pan dial and its sequence, tennis, the balls, the
// oyster sauce mixed either way, the last locker door, the ending and the step into chapter two.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/GameManagerScene.h"

namespace {

using sv::testing::GameManagerWorld;
using Events = std::vector<std::string>;

// Turns the pan dial from where it stands to picture `to` (1 to 4).
void dialTo(GameManagerWorld& w, int to) {
    // A dial moves one way only, so going from 4 to 3 takes three presses: 4 to 1, 1 to 2, 2 to 3.
    // Four rounds are enough for any target, and the limit ends the loop if the dial does not
    // move.
    for (int turns = 0; turns < 4 && !w.visible("pan" + std::to_string(to)); ++turns)
        for (int n = 1; n <= 4; ++n)
            if (w.visible("pan" + std::to_string(n))) {
                w.press("Pushpan" + std::to_string(n));
                // One press per round. Without the break the inner loop would find the next
                // picture visible and press on: from 1 towards 2 it would press 1, 2, 3 and 4 and
                // land on 1 again, so the target would never be seen by the outer loop.
                break;
            }
}

// Element 0 stands for grnlight1 and element 4 for grnlight5.
std::vector<bool> lights(GameManagerWorld& w) {
    std::vector<bool> on;
    for (int n = 1; n <= 5; ++n) on.push_back(w.visible("grnlight" + std::to_string(n)));
    return on;
}

// The tests press handlers and compare the exact events that follow. Where a case uses up items or
// leaves a flag or count behind, the test builds its own world inside the loop instead of using
// the shared one; the dial helpers above therefore take the world as an argument.
class GameManagerFinale : public ::testing::Test {
protected:
    void SetUp() override {
        w.start();
        // First the flags, then the animated objects to be reported. Flags used here only as
        // preconditions, such as Gotdomino, are not in the list.
        w.watch({"Gotpanmemo", "Gotpanlock", "Gottenlock", "Gotlockerkey", "Gotm02"}, {"bathAnim", "oysterAnim"});
    }
    // An icon in the bar is not yet a selected item: the icon is shown first, then its handler
    // selects it. The log is cleared so that the next check sees only the events of the handler
    // under test.
    void select(const char* icon, const char* selectHandler) {
        w.object(icon).setActive(true);
        w.press(selectHandler);
        w.events().clear();
    }
    GameManagerWorld w;
};

TEST_F(GameManagerFinale, RowsShowHideAndSoundInOrder) {
    struct Case {
        const char* handler;
        Events events;
        // Null means the row has no precondition.
        const char* needs = nullptr;
    };
    const std::vector<Case> cases = {
        {"Pushtocourt", {"+Roomcourt", "-Roomtennisfront", "-Roomball"}},
        {"Pushtoball", {"+Roomball", "-Roomcourt"}},
        {"Pushtolemonwater", {"+Roomlemon1", "-Roomtub", "play:Swish"}},
        {"Pushtolemonwater2", {"+Roomlemon2", "-Roomlemon1", "play:Swish"}},
        {"Pushtoend", {"+Roomending", "-Room1"}},
        {"Pushgetpanmemo", {"-getpanmemo", "+panmemo_item", "+panmemoBig", "play:Item", "flag:Gotpanmemo"}},
        {"Pushdominolid1", {"-dominolid1", "+dominolid2", "play:Soft"}, "Gotdomino"},
        {"Pushdominoclose", {"-dominolid2", "+dominolid1", "play:Soft"}},
        {"Pushgettenniscard", {"-gettenniscard", "+tenniscard_item", "+tenniscardBig", "play:Item"}},
        {"Pushgetbathbomb", {"-getbathbomb", "+bathbomb_item", "+bathbombBig", "play:Item"}},
        {"Pushgetoyster", {"-getoyster", "-oystermini", "+oyster_item", "+oysterBig", "play:Item"}},
        {"Pushgetlemonkey", {"-lemonkey", "-getlemonkey", "+lemonkey_item", "+lemonkeyBig", "play:Item"}},
        {"Pushgetlockerkey", {"-getlockerkey", "+lockerkey_item", "+lockerkeyBig", "play:Item", "flag:Gotlockerkey"}},
        {"Pushgetlemonparty", {"-getlemonparty", "+lemonparty_item", "+lemonpartyBig", "play:Item"}},
        {"Pushpanlock", {"+panlockBig"}},
        {"Pushpanlockclose", {"-panlockBig"}},
        {"Pushpandoor1", {"-pandoor1", "+pandoor2", "play:Door"}, "Gotpanlock"},
        {"Pushcardreader", {"+tencardBig"}},
        {"Pushcardreaderclose", {"-tencardBig"}},
        {"Pushtennisdoor1", {"-tennisdoor1", "+tennisdoor2"}, "Gottenlock"},
        {"Pushtennisdoor2", {"-tennisdoor2", "+tennisdoor1"}},
        {"Pushball1", {"-ball1", "+remove1"}},
        {"Pushball2", {"-ball2", "+remove2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        w.prepare(c.events);
        // A row with a precondition is pressed twice: without the flag it must do nothing, with
        // the flag it must give its full list.
        if (c.needs) {
            EXPECT_TRUE(w.pressed(c.handler).empty());
            w.save().record(c.needs);
            // Sets the objects up again, so that the second press starts from the same state even
            // if the first one wrongly changed something.
            w.prepare(c.events);
        }
        EXPECT_EQ(w.pressed(c.handler), c.events);
    }
}

TEST_F(GameManagerFinale, TheCardReaderTakesOnlyTheSelectedTennisCard) {
    w.object("tenniscard_item").setActive(true);
    // The card is in the bar but not selected, which must not be enough.
    EXPECT_TRUE(w.pressed("Pushsettencrd").empty());
    select("tenniscard_item", "Tenniscarditem");
    EXPECT_EQ(w.pressed("Pushsettencrd"), (Events{"-tenniscard_item", "-settencard", "-cardreader", "+unlock14", "+tengrn1",
                                                "+tengrn2", "play:Unlock", "flag:Gottenlock"}));
}

TEST_F(GameManagerFinale, TheOysterSauceComesFromEitherCloseUpTestingOnlyTheItemUsed) {
    struct Case {
        const char* handler;
        const char* usedIcon;
        const char* usedSelect;
        const char* closeUp;
    };
    // From the oyster's close-up the dressing has to be selected, from the dressing's close-up the
    // oyster. Both ways give the same events except for the close-up that is closed.
    for (const Case& c : {Case{"Pushmixoyster", "dressing_item", "Dressingitem", "oysterBig"},
                          Case{"Pushmixsauce", "oyster_item", "Oysteritem", "dressingBig"}}) {
        SCOPED_TRACE(c.handler);
        // Mixing takes both ingredients out of the bar, so the second way cannot follow in the
        // same world.
        GameManagerWorld fresh;
        fresh.start();
        fresh.object("oyster_item").setActive(true);
        fresh.object("dressing_item").setActive(true);
        // The close-up has to be open, or its closing would not be an event.
        fresh.object(c.closeUp).setActive(true);
        fresh.events().clear();
        fresh.press(c.handler);
        EXPECT_TRUE(fresh.events().take().empty()) << "nothing selected";
        fresh.press(c.usedSelect);
        fresh.events().clear();
        fresh.press(c.handler);
        EXPECT_EQ(fresh.events().take(), (Events{"-dressing_item", "-oyster_item", "+oystersauce_item", "+oystersauceBig",
                                                 std::string("-") + c.closeUp, "play:Item"}));
    }
}

TEST_F(GameManagerFinale, TheBathBombGoesIntoTheBathOnlySelected) {
    w.object("bathbomb_item").setActive(true);
    w.events().clear();
    EXPECT_TRUE(w.pressed("Pushaddbomb").empty());
    select("bathbomb_item", "Bathbombitem");
    EXPECT_EQ(w.pressed("Pushaddbomb"), (Events{"-bathbomb_item", "-addbathbomb", "clip:bathAnim:bathAnim2", "play:Soft"}));
}

TEST_F(GameManagerFinale, TheOysterSauceIsTheDiningTablesLastPlace) {
    // Puts the table's pictures into the state before this step directly, without playing the
    // earlier links of the table chain.
    w.prepare({"-setoyster", "-blueoysermini", "+oystersaucemini", "+oystermic"});
    w.object("oystersauce_item").setActive(true);
    w.events().clear();
    EXPECT_TRUE(w.pressed("Pushsetoyster").empty()) << "the sauce not selected";
    select("oystersauce_item", "Oystersauceitem");
    // The clip on oysterAnim is reported because that object is in the fixture's second watch
    // list.
    EXPECT_EQ(w.pressed("Pushsetoyster"), (Events{"-oystersauce_item", "-setoyster", "-blueoysermini", "+oystersaucemini",
                                                  "+oystermic", "clip:oysterAnim:oysterAnim2", "play:Soft"}));
}

TEST_F(GameManagerFinale, TheLastLockerDoorOpensWithTheKeyOnceAndThenAlone) {
    EXPECT_TRUE(w.pressed("Pushm02door1").empty());
    select("lockerkey_item", "Lockerkeyitem");
    EXPECT_EQ(w.pressed("Pushm02door1"), (Events{"-lockerkey_item", "+m02door2", "-m02door1", "play:Soft", "flag:Gotm02"}));
    // The key was used up before the restart, so the next press can rely only on the recorded
    // Gotm02.
    w.restart();
    w.events().clear();
    EXPECT_EQ(w.pressed("Pushm02door1"), (Events{"+m02door2", "-m02door1", "play:Soft"}));
}

// Follows one full turn. The booleans must move with the pictures: the new one becomes true and
// the one left behind false, also at the step from 4 back to 1.
TEST_F(GameManagerFinale, TheDialTurnsThroughItsFourPicturesWithOneStateTrue) {
    EXPECT_EQ(w.pressed("Pushpan1"), (Events{"-pan1", "+pan2", "play:Click"}));
    EXPECT_TRUE(w.gm().pan2on);
    EXPECT_FALSE(w.gm().pan1on);
    EXPECT_EQ(w.pressed("Pushpan2"), (Events{"-pan2", "+pan3", "play:Click"}));
    EXPECT_EQ(w.pressed("Pushpan3"), (Events{"-pan3", "+pan4", "play:Click"}));
    EXPECT_TRUE(w.gm().pan4on);
    EXPECT_EQ(w.pressed("Pushpan4"), (Events{"-pan4", "+pan1", "play:Click"}));
    EXPECT_TRUE(w.gm().pan1on);
    EXPECT_FALSE(w.gm().pan4on);
}

// Each row: the dial pictures at the presses, and the lights after the last press.
TEST_F(GameManagerFinale, ThePanButtonCountsTheCodeFromItsFirstPictureAndAWrongPressPutsAllLightsOut) {
    struct Case {
        const char* what;
        bool memo;
        // These are the pictures showing when the button is pressed, not presses of the dial; the
        // dial is turned in between. A wrong press starts the count over: in 2, 4, 3 the 2 counts
        // for nothing, then 4 and 3 light two lamps. In 4, 4 the second 4 comes where 3 is due,
        // and the first light goes out again.
        std::vector<int> presses;
        std::vector<bool> lights;
    };
    const bool on = true, off = false;
    const std::vector<Case> cases = {
        {"the whole code", true, {4, 3, 1, 2, 4}, {on, on, on, on, on}},
        {"the first three", true, {4, 3, 1}, {on, on, on, off, off}},
        {"at once from the start picture", true, {1}, {off, off, off, off, off}},
        {"picture 4 twice", true, {4, 4}, {off, off, off, off, off}},
        {"wrong, then the code from its start", true, {2, 4, 3}, {on, on, off, off, off}},
        {"a press after the success", true, {4, 3, 1, 2, 4, 4}, {off, off, off, off, off}},
        {"without the memo", false, {4, 3, 1, 2, 4}, {off, off, off, off, off}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count, the lights and the flag outlast a press, so each row starts from nothing.
        GameManagerWorld fresh;
        fresh.start();
        if (c.memo) fresh.save().record("Gotpanmemo");
        for (int picture : c.presses) {
            dialTo(fresh, picture);
            // Drops the clicks of the dial, so that the list begins with the button's own events.
            fresh.events().clear();
            fresh.press("Pushpanbtn");
            const Events heard = fresh.events().take();
            // An assertion that ends the test, because front on an empty vector is undefined.
            ASSERT_FALSE(heard.empty());
            EXPECT_EQ(heard.front(), "play:Keyboard") << "every press sounds first";
        }
        EXPECT_EQ(lights(fresh), c.lights);
        // Holds for this table because the rows with five or more presses begin with the right
        // code. A new row with five wrong presses would need its own expected value. The six-press
        // row counts as solved although its lights are out.
        const bool solved = c.memo && c.presses.size() >= 5;
        EXPECT_EQ(fresh.save().has("Gotpanlock"), solved);
        EXPECT_EQ(fresh.visible("panlock"), !solved) << "the lock stays open after a later press";
        EXPECT_EQ(fresh.object("unlock13").activeSelf(), solved);
    }
}

TEST_F(GameManagerFinale, TheFifthRightPressOpensThePanLockAndTakesTheMemo) {
    w.save().record("Gotpanmemo");
    // The memo's icon has to be in the bar, or its removal on the last press would not be an
    // event.
    w.object("panmemo_item").setActive(true);
    for (int picture : {4, 3, 1, 2}) {
        dialTo(w, picture);
        w.press("Pushpanbtn");
    }
    // Turned separately, so that the last press is the only one whose events are compared. Lights
    // 1 to 4 are already on by then, which is why the list holds only grnlight5.
    dialTo(w, 4);
    EXPECT_EQ(w.pressed("Pushpanbtn"),
              (Events{"play:Keyboard", "-panlock", "-panmemo_item", "+grnlight5", "+unlock13", "flag:Gotpanlock"}));
}

TEST_F(GameManagerFinale, TheLemonPartyExitShowsChapterTwoUnderTheFadeForOneSecond) {
    // The street must be showing for its hiding to be reported.
    w.object("Roomstreet").setActive(true);
    w.events().clear();
    // The hint book turns to chapter two's set with it.
    EXPECT_EQ(w.pressed("Pushtolemonparty"), (Events{"+Roomsec1", "+yelfade", "-Roomstreet", "-hints1", "+hints2"}));
    // The two waits lie on either side of the one second: at 0.95 the fade is still there, at 1.05
    // it is gone.
    w.world().wait(0.95);
    EXPECT_TRUE(w.visible("yelfade"));
    w.world().wait(0.1);
    EXPECT_FALSE(w.visible("yelfade"));
    EXPECT_TRUE(w.visible("Roomsec1"));
    // The step into chapter two writes no flag of its own, so at most one key may be in the save.
    EXPECT_TRUE(w.save().keys().size() <= 1) << "nothing recorded but the game's start";
}

}  // namespace
