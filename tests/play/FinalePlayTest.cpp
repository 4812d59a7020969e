// The last stretch through its buttons: the tennis card, the card reader, the court and its
// balls, the locker key and the last locker door, the pan sequence and the pan door.

#include "platform/ui/Image.h"
#include "tests/play/NightTownPlay.h"

namespace sv::play {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds two longer routes to the night town steps the fixture inherits. They only play and check
// nothing of their own here, so a test that uses them puts its expectations after them.
class Finale : public NightTownPlay {
protected:
    // From Room1 through the night town to the locker key under the court's first ball.
    void takeLockerKeyFromHome() {
        // The calls build on one another and keep the order a player follows. The first test below
        // spells out the same start as far as takeTennisCard(), because it checks the court's gate
        // before going on; here takeLockerKey() covers the rest.
        enterNightTown();
        press("Pushtonighttown");
        takeMidCard();
        eatRamen();
        takeTennisCard();
        takeLockerKey();
    }
    // From Roomball back round the ring to the blue locker.
    void toBlueLocker() {
        // Works only from where takeLockerKeyFromHome() ends, so the tests call the two back to
        // back. A change to where that route stops must be matched by the first moves here.
        play({"Pushtocourt", "Pushtotennisfront", "Pushtont4", "Pushtont1", "Pushtont2", "Pushtolocker", "Pushtolockerup"});
    }
};

TEST_F(Finale, TheTennisCardOpensTheCourtWhoseFirstBallHidesTheLockerKey) {
    enterNightTown();
    press("Pushtonighttown");
    takeMidCard();
    eatRamen();
    takeTennisCard();
    play({"Pushtolocker", "Pushtont2", "Pushtont3", "Pushtont4", "Pushtotennisfront"});
    // The gate makes no sound whether it stays shut or opens, so silence alone proves neither. The
    // court being out of reach shows it shut here; tennisdoor2 being visible shows it open further
    // down.
    EXPECT_THAT(listen("Pushtennisdoor1").audible, IsEmpty()) << "the gate before the card";
    EXPECT_FALSE(reachable().contains("Pushtocourt"));
    press("Pushcardreader");
    // The same press is made twice, first with nothing selected and then with the card. Only the
    // second may sound and use up the card, which shows that the selection is what counts.
    EXPECT_THAT(listen("Pushsettencrd").audible, IsEmpty()) << "the card not selected";
    select("tenniscard");
    EXPECT_THAT(listen("Pushsettencrd").audible, ElementsAre("Unlock"));
    EXPECT_TRUE(driver().visible("tengrn1"));
    EXPECT_TRUE(driver().visible("tengrn2"));
    EXPECT_FALSE(driver().visible("tenniscard_item"));
    press("Pushcardreaderclose");
    EXPECT_TRUE(driver().visible("unlock14"));
    EXPECT_THAT(listen("Pushtennisdoor1").audible, IsEmpty()) << "the gate opens silently";
    EXPECT_TRUE(driver().visible("tennisdoor2"));
    play({"Pushtocourt", "Pushtoball"});
    EXPECT_FALSE(reachable().contains("Pushgetlockerkey")) << "under the ball";
    EXPECT_THAT(listen("Pushball1").audible, IsEmpty());
    EXPECT_TRUE(driver().visible("remove1"));
    EXPECT_THAT(listen("Pushgetlockerkey").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().flag("Gotlockerkey"));
    press("Pushitemclose");
    press("Pushball2");
    EXPECT_TRUE(driver().visible("remove2"));
    // Walks away from the gate and back, so that the view is entered anew. The card was used up at
    // the reader, so the second opening cannot come from the item.
    play({"Pushtocourt", "Pushtotennisfront", "Pushtont4"});
    play({"Pushtotennisfront"});
    EXPECT_TRUE(driver().visible("tennisdoor1")) << "the gate is shut again behind the player";
    EXPECT_THAT(listen("Pushtennisdoor1").audible, IsEmpty());
    EXPECT_TRUE(driver().visible("tennisdoor2")) << "and opens again with its flag";
}

TEST_F(Finale, TheLockerKeyOpensTheBlueDoorOnceAndFromThenOnItOpensAlone) {
    takeLockerKeyFromHome();
    toBlueLocker();
    EXPECT_FALSE(reachable().contains("Pushgetlemonparty"));
    select("lockerkey");
    EXPECT_THAT(listen("Pushm02door1").audible, ElementsAre("Soft"));
    EXPECT_FALSE(driver().visible("lockerkey_item"));
    EXPECT_TRUE(driver().flag("Gotm02"));
    EXPECT_THAT(listen("Pushgetlemonparty").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().visible("lemonparty_item"));

    // The key's item is already gone at this point, so after the relaunch only what was saved can
    // open the door.
    relaunch();
    enterNightTown();
    toRing(2);
    play({"Pushtolocker", "Pushtolockerup"});
    EXPECT_THAT(listen("Pushm02door1").audible, ElementsAre("Soft")) << "no key this time";
    EXPECT_TRUE(reachable().contains("Pushgetlemonparty"));
}

TEST_F(Finale, TheLockerKeyIsGreetedOnTheTitle) {
    takeLockerKeyFromHome();
    // Reaches the title through the settings menu rather than by a relaunch; the wait leaves time
    // for the scene to change before its name is read.
    play({"PushsetBtn", "PushbackBtn"});
    driver().wait(1.0);
    EXPECT_EQ(driver().sceneName(), "TitleScene");
    EXPECT_TRUE(driver().visible("keymes"));
}

// Each row: the dial's picture at each press of the button, and the lights after them.
TEST_F(Finale, ThePanButtonTakesTheDialsPicturesFourThreeOneTwoFourOnlyOnceTheMemoWasFound) {
    struct Case {
        const char* what;
        bool memo;
        std::vector<int> presses;
        std::vector<bool> lights;
    };
    const bool on = true, off = false;
    // A right press lights the next lamp and a wrong one puts them all out. In {3, 4, 3} the first
    // 3 is wrong and leaves none lit, 4 lights the first and 3 the second. In {4, 4} the second 4
    // clears the lamp and does not itself count as a new start, so all five stay dark.
    const std::vector<Case> cases = {
        {"the memo's code", true, {4, 3, 1, 2, 4}, {on, on, on, on, on}},
        {"at once, from the first picture", true, {1}, {off, off, off, off, off}},
        {"picture 4 where 3 is wanted", true, {4, 4}, {off, off, off, off, off}},
        {"a wrong press, then the start of the code", true, {3, 4, 3}, {on, on, off, off, off}},
        {"the memo's code without the memo", false, {4, 3, 1, 2, 4}, {off, off, off, off, off}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts over, or the memo or the opened lock of one row would carry into the
        // next.
        startFresh();
        relaunchHaving({"Gotpaper", "Gotbeddoor", "Gotlovepaper", "Gotlovelock"});
        // takePanMemo() already ends in the night town, so only the row without the memo has to
        // enter it separately.
        if (c.memo)
            takePanMemo();
        else
            enterNightTown();
        toRing(4);
        play({"Pushtodonut", "Pushpanlock"});
        // Follows the dial by hand: it stands at picture 1 when the close-up opens, and it stays
        // where it is after a press of the button, so this is not reset between presses.
        int shown = 1;
        for (const int picture : c.presses) {
            // The handler to press is named after the picture now showing, so it changes with each
            // turn. The dial goes one way and wraps from 4 to 1 (4 % 4 + 1 = 1): going from 4 to 3
            // takes three clicks, through 1 and 2. If the wanted picture already shows, nothing is
            // turned.
            while (shown != picture) {
                EXPECT_THAT(listen("Pushpan" + std::to_string(shown)).audible, ElementsAre("Click"));
                shown = shown % 4 + 1;
            }
            EXPECT_EQ(spriteOf("pan" + std::to_string(shown)), "nt_pan_" + std::to_string(shown));
            // The button sounds the same for a right press, a wrong one and one without the memo,
            // so the lights are the only thing that tells them apart.
            EXPECT_THAT(listen("Pushpanbtn").audible, ElementsAre("Keyboard"));
        }
        std::vector<bool> lights;
        for (int n = 1; n <= 5; ++n) lights.push_back(driver().visible("grnlight" + std::to_string(n)));
        EXPECT_EQ(lights, c.lights);
        // The last lamp is lit only when the whole code went in, so it stands for the lock being
        // open, and every later expectation of the row follows from it.
        const bool opened = c.lights.back();
        EXPECT_EQ(driver().flag("Gotpanlock"), opened);
        press("Pushpanlockclose");
        EXPECT_EQ(driver().visible("unlock13"), opened);
        EXPECT_EQ(driver().visible("panlock"), !opened);
        EXPECT_EQ(listen("Pushpandoor1").audible, opened ? std::vector<std::string>{"Door"} : std::vector<std::string>{});
        EXPECT_EQ(reachable().contains("Pushgetlemonkey"), opened) << "the lemon key behind the glass";
    }
}

TEST_F(Finale, TheLemonKeyBehindTheBakerysGlassOpensTheFrontDoorOntoTheEnding) {
    takePanMemo();
    toRing(4);
    play({"Pushtodonut", "Pushpanlock"});
    // Each inner list turns the dial from the picture it was left on to the next one of the code
    // 4, 3, 1, 2, 4. From 1, three turns reach 4; from 4, three reach 3; then two reach 1, one
    // reaches 2 and two reach 4. Leaving out one turn would shift all the presses after it.
    for (const std::vector<std::string>& turns :
         std::vector<std::vector<std::string>>{{"Pushpan1", "Pushpan2", "Pushpan3"}, {"Pushpan4", "Pushpan1", "Pushpan2"},
                                              {"Pushpan3", "Pushpan4"}, {"Pushpan1"}, {"Pushpan2", "Pushpan3"}}) {
        play(turns);
        press("Pushpanbtn");
    }
    EXPECT_TRUE(driver().flag("Gotpanlock"));
    play({"Pushpanlockclose", "Pushpandoor1", "Pushgetlemonkey", "Pushitemclose", "Pushtont4", "Pushtont3"});
    EXPECT_TRUE(driver().visible("lemonkey_item"));
    leaveNightTown();
    select("lemonkey");
    EXPECT_THAT(listen("Pushlock").audible, ElementsAre("Door"));
    EXPECT_TRUE(driver().flag("Gotmaindoor"));
    EXPECT_FALSE(driver().visible("lemonkey_item"));
    // The hint book is not open here, so each set's own active state is read instead of whether it
    // can be seen.
    EXPECT_TRUE(activeSelf("hints2")) << "the hint book turns to its second set";
    EXPECT_FALSE(activeSelf("hints1"));
    press("Pushtoend");
    EXPECT_THAT(views(), ElementsAre("Roomending"));
    // Reads the picture's alpha anew at each call, so the values before and after the wait can be
    // compared. Only a rise is expected, not a particular end value.
    const auto alpha = [this] { return static_cast<const Color&>(driver().object("endpicture").get<Image>()->color).a; };
    const float start = alpha();
    driver().wait(1.0);
    EXPECT_GT(alpha(), start) << "the ending fades in";
}

TEST_F(Finale, TheMiniKeyOpensTheDominoBoxWhoseMemoLetsThePanButtonCount) {
    enterNightTown();
    takeMiniKeyHome();
    toDomino();
    EXPECT_THAT(listen("Pushdominolid1").audible, IsEmpty()) << "the box is locked";
    EXPECT_FALSE(reachable().contains("Pushgetpanmemo"));
    select("minikey");
    EXPECT_THAT(listen("Pushsetminikey").audible, ElementsAre("Unlock"));
    EXPECT_TRUE(driver().flag("Gotdomino"));
    EXPECT_FALSE(driver().visible("minikey_item"));
    EXPECT_THAT(listen("Pushgetpanmemo").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().flag("Gotpanmemo"));
    EXPECT_EQ(spriteOf("panmemoBigPicture"), "nt_panmemo") << "the memo draws the five breads";
    press("Pushitemclose");
    // Closes and reopens the box after its key was used up, so the second opening cannot depend on
    // the item.
    EXPECT_THAT(listen("Pushdominoclose").audible, ElementsAre("Soft"));
    EXPECT_THAT(listen("Pushdominolid1").audible, ElementsAre("Soft")) << "open once, it opens without the key";

    relaunch();
    toDomino();
    EXPECT_THAT(listen("Pushdominolid1").audible, ElementsAre("Soft")) << "also on a later run";
}

TEST_F(Finale, TheLemonPartyTapeTakesTheStreetsExitIntoChapterTwoUnderTheYellowFade) {
    takeLockerKeyFromHome();
    toBlueLocker();
    select("lockerkey");
    play({"Pushm02door1", "Pushgetlemonparty", "Pushitemclose", "Pushtolocker", "Pushtont2", "Pushtont3", "Pushtonight",
          "Pushtostreet"});
    select("lemonparty");
    press("Pushcassette2");
    EXPECT_TRUE(driver().visible("tolemonparty"));
    EXPECT_FALSE(driver().visible("tonight"));
    // Taken just before the exit is tapped, so the flags earned on the way are already in it and
    // any difference comes from the step itself.
    const auto flagsBefore = driver().game().save().keys();
    driver().tap("tolemonparty");
    EXPECT_TRUE(driver().visible("Roomsec1"));
    EXPECT_TRUE(driver().visible("yelfade"));
    EXPECT_FALSE(driver().visible("Roomstreet"));
    // The two waits bracket the fade: at 0.9 seconds it must still show, and at 1.1 it must be
    // gone.
    driver().wait(0.9);
    EXPECT_TRUE(driver().visible("yelfade"));
    driver().wait(0.2);
    EXPECT_FALSE(driver().visible("yelfade")) << "one second of yellow";
    EXPECT_TRUE(driver().visible("Roomsec1"));
    EXPECT_EQ(driver().game().save().keys(), flagsBefore) << "the step into chapter two records nothing";
}

// Out of the front door before the party: the ending offers the party and the title, and
// the game is still finished there.
TEST_F(Finale, TheFrontDoorWalkedThroughBeforeThePartyLeadsOnToItAndTheGameIsStillFinished) {
    takeLockerKeyFromHome();
    toBlueLocker();
    select("lockerkey");
    play({"Pushm02door1", "Pushgetlemonparty", "Pushitemclose", "Pushtolocker", "Pushtont2", "Pushtont3", "Pushtonight",
          "Pushtostreet"});
    for (const char* back : {"streetback", "fan3back", "r2left"}) driver().tap(back);
    ASSERT_TRUE(driver().visible("Room1"));
    // Sets the front door's flag directly, which spares the test the memo, the pan lock and the
    // lemon key.
    seeClue("Gotmaindoor");  // as the bakery's lemon key leaves it
    play({"Pushlock", "Pushtoend"});
    EXPECT_TRUE(driver().visible("Roomending"));
    EXPECT_TRUE(driver().visible("lemonparty_item")) << "the party tape was never played";
    EXPECT_TRUE(reachable().contains("PushbackBtn")) << "a way back to the title";

    press("Pushendtoparty");
    EXPECT_TRUE(driver().visible("Roomsec1"));
    EXPECT_TRUE(driver().visible("yelfade"));
    EXPECT_FALSE(driver().visible("Roomending"));
    EXPECT_FALSE(driver().visible("lemonparty_item")) << "the tape is played on the way";
    // Waits past the one-second fade before the hint button is pressed.
    driver().wait(1.1);
    press("PushhintBtn");
    EXPECT_TRUE(driver().visible("hints2"));
    EXPECT_TRUE(driver().visible("sechint3")) << "the girl at the entrance is the next step";
    press("Pushhintclose");

    play({"Pushtosec2", "Pushtodonutstation", "Pushbananabtn", "Pushcocobtn", "Pushstrawbtn"});
    // The donut is fetched only after this wait, which follows the three topping buttons.
    driver().wait(3.1);
    play({"Pushgetdonut", "Closedonut", "Pushtosec2", "Pushtosec1"});
    driver().tap("donutitem");
    press("Pushgivedonut");
    driver().wait(1);
    EXPECT_TRUE(driver().visible("yumSay")) << "the game is finished";
}

TEST_F(Finale, TheEndingLeadsBackToTheTitle) {
    // One flag is enough to walk out of the door, so this test needs nothing from the night town.
    relaunchHaving({"Gotmaindoor"});
    play({"Pushlock", "Pushtoend"});
    press("PushbackBtn");
    driver().wait(1);
    EXPECT_EQ(driver().game().runtime().scene()->name(), "TitleScene");
    EXPECT_TRUE(driver().visible("Contbutton"));
}

// The oyster from the moon and the dressing from the sunset's stall, mixed on either one's
// close-up with the other selected.
TEST_F(Finale, TheOysterAndTheDressingMakeTheOysterSauceEitherWay) {
    struct Way {
        const char* closeUp;  // the close-up handler of the item looked at
        const char* other;    // the item then selected
        const char* mix;
        // The close-up that the mixing was done on, which has to go once the sauce is made.
        const char* closed;
    };
    for (const Way& way : {Way{"OysteritemD", "dressing", "Pushmixoyster", "oysterBig"},
                           Way{"DressingitemD", "oyster", "Pushmixsauce", "dressingBig"}}) {
        SCOPED_TRACE(way.mix);
        // Mixing uses up both ingredients, so the second way has to collect them again from a
        // fresh game.
        startFresh();
        relaunchHaving({"Gotpaper", "Gotbeddoor", "Gotlovepaper", "Gotlovelock"});
        // The stall stands on the sunset's road, which the deck closes once another tape is in.
        toStreet();
        walk({{"tosunset", "Roomsunset"}, {"sunsetstall", "Roomsunsetwoman"}});
        // One cilantro, two limes and three hot sauces, each given time to finish before the next
        // is added.
        for (const char* ingredient : {"Cilantro", "Lime", "Lime", "Hotsauce", "Hotsauce", "Hotsauce"}) {
            press(std::string("Add") + ingredient);
            driver().wait(1.1);
        }
        play({"Pushgetdressing", "Pushitemclose"});
        walk({{"stallback", "Roomsunset"}, {"sunsetback", "Roomstreet"}});
        fromStreet();
        enterNightTown();
        press("Pushtonighttown");
        takeMidCard();
        eatRamen();
        rideElevator();
        // Opens the close-up of one ingredient; the first press of the mix must leave both items
        // in place, since the second press needs them.
        press(way.closeUp);
        EXPECT_THAT(listen(way.mix).audible, ElementsAre("Refuse")) << "its own item is the one selected: refused";
        select(way.other);
        EXPECT_THAT(listen(way.mix).audible, ElementsAre("Item"));
        EXPECT_FALSE(driver().visible("oyster_item"));
        EXPECT_FALSE(driver().visible("dressing_item"));
        EXPECT_FALSE(driver().visible(way.closed));
        EXPECT_TRUE(driver().visible("oystersauce_item"));
        EXPECT_TRUE(driver().visible("oystersauceBig"));
    }
}

}  // namespace
}  // namespace sv::play
