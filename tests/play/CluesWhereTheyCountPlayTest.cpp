// Every clue shows its code only where the step that lets its lock take the code is taken:
// before the step nothing on screen shows it; from where it first shows, the lock opens to
// the code entered on its own controls. Each case plays from a save without the clue's
// flag, tapping what a player taps.

#include <set>
#include <string>

#include "tests/play/ClueOnScreen.h"
#include "tests/play/NightTownPlay.h"

namespace sv::play {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;

// The pictures a clue draws its code with.
const std::set<std::string> kSwitchPattern = {"bath_armpattern"};
const std::set<std::string> kBoardSymbols = {"street_paper_symbols"};
const std::set<std::string> kLitStones = {"lock_st_1"};
const std::set<std::string> kClockHands = {"lock_clo_1", "lock_clo_2", "lock_clo_3", "lock_clo_4", "lock_clo_5"};
const std::set<std::string> kNapkinDoodle = {"closeup_napkin"};

// A player's session with what the tests below look at: which objects show a clue now.
template <class Session>
class CluePlay : public Session {
protected:
    std::vector<std::string> showing(const std::set<std::string>& clue) { return objectsShowing(this->driver(), clue); }
    void tapTimes(const char* name, int times) {
        for (int i = 0; i < times; ++i) this->driver().tap(name);
    }
};

using CluesWhereTheyCount = CluePlay<StreetPlay>;
using NightCluesWhereTheyCount = CluePlay<NightTownPlay>;

TEST_F(CluesWhereTheyCount, TheNapkinShowsItsDoodleOnlyWhenLookedAtAndTheHandbagTakesItThen) {
    walk({{"r1right", "Room2"}, {"r2sofa", "Roomfan1"}});
    EXPECT_THAT(showing(kNapkinDoodle), IsEmpty());
    driver().tap("napkin");
    EXPECT_THAT(showing(kNapkinDoodle), Not(IsEmpty()));
    EXPECT_TRUE(driver().flag("Gotnapkin"));
    press("Pushnapkinclose");
    walk({{"fan1back", "Room2"}, {"r2right", "Room3"}, {"r3armchair", "Roomhandbag"}});
    driver().tap("baglock");
    tapTimes("hb1", 3);
    tapTimes("hb2", 5);
    tapTimes("hb3", 1);
    press("Pushbaglockclose");
    EXPECT_TRUE(driver().visible("unlock2"));
    driver().tap("baglid1");
    EXPECT_TRUE(driver().visible("getlighter"));
}

// The hair covers the switch pattern until the wax takes it off, and the wax counts as
// having seen it: the player need not tap on into the armpit view.
TEST_F(CluesWhereTheyCount, TheArmShowsTheSwitchPatternOnlyOnceWaxedAndTheBoardTakesItThen) {
    relaunchHaving({"Gotbathdoor", "Gotducklock"});
    play({"Pushtoroom4", "Pushtohall", "Pushtobathhall", "Pushbathdoor", "Pushtobathroom", "Pushtosink", "Pushsinkdoor",
          "Pushgetbook", "Pushitemclose", "PushBacktobath", "Pushtobathhall", "Pushtohall", "Pushtohallart", "Pushtoart",
          "Pushtoroomwax", "Pushgetwax", "Pushitemclose", "Pushtoart", "Pushtohallart", "Pushtohall", "PushBackto4",
          "Pushtoroom1", "Pushtoroom2", "Pushtofan2", "Pushtobluedoor", "Pushbluedoor1", "Pushtopoolhall", "Pushtopool",
          "Pushtobench"});
    driver().tap("book_item");
    driver().tap("givebook");
    driver().wait(1.2);
    driver().tap("sleepingarm");
    ASSERT_THAT(views(), ::testing::ElementsAre("Roomarm"));
    EXPECT_THAT(showing(kSwitchPattern), IsEmpty()) << "the pattern shows through the hair";
    EXPECT_FALSE(driver().flag("Gotseearmpit"));

    driver().tap("wax_item");
    driver().tap("setwax");
    driver().wait(1.2);
    EXPECT_THAT(showing(kSwitchPattern), Not(IsEmpty()));
    EXPECT_TRUE(driver().flag("Gotseearmpit"));

    play({"Pushtobench", "Pushtopool", "Pushtopoolhall", "Pushtobluedoor", "Pushtofan2", "PushBackto2", "Pushtoroom1"});
    walk({{"r1cabinet", "Roomcabinet"}});
    driver().tap("cabilock");
    for (const char* on : {"on3", "on8", "on10", "on11", "on13"}) driver().tap(on);
    press("Pushcabilockclose");
    EXPECT_TRUE(driver().visible("unlock6"));
    driver().tap("cabidoor1");
    EXPECT_TRUE(driver().visible("getpecker"));
}

// The paper on the lamp shows the board's code to whoever looks at the lamp: from then on the
// board counts, taken or not.
TEST_F(CluesWhereTheyCount, ThePaperOnTheLampCountsFromTheMomentItIsSeen) {
    toStreet();
    EXPECT_THAT(showing(kBoardSymbols), IsEmpty());
    EXPECT_FALSE(driver().flag("Gotpaper"));
    walk({{"streetlamp", "Roompole"}});
    EXPECT_THAT(showing(kBoardSymbols), Not(IsEmpty()));
    EXPECT_TRUE(driver().flag("Gotpaper"));
    walk({{"poleback", "Roomstreet"}});
    fromStreet();
    toFridgeBox();
    for (const char* button : {"fridgebtnL", "fridgebtn7", "fridgebtnmaru", "fridgebtndash", "fridgebtnL", "fridgebtnL"})
        driver().tap(button);
    EXPECT_TRUE(driver().visible("fridgeboxdoor2"));
    EXPECT_TRUE(driver().visible("unlock7"));
}

// The square's big screen shows the stone pattern from afar: the square is where the stone
// lock starts to take it; none of the streets before it shows a lit stone.
TEST_F(NightCluesWhereTheyCount, TheStonePatternCountsFromTheSquareWhoseScreenShowsIt) {
    enterNightTown();
    EXPECT_THAT(showing(kLitStones), IsEmpty());
    for (const char* way : {"Pushtonighttown", "Pushtont2", "Pushtont3"}) {
        press(way);
        EXPECT_THAT(showing(kLitStones), IsEmpty()) << "after " << way;
    }
    EXPECT_FALSE(driver().flag("Gotseestone"));
    press("Pushtont4");
    EXPECT_THAT(showing(kLitStones), Not(IsEmpty()));
    EXPECT_TRUE(driver().flag("Gotseestone"));
    press("Pushtont3");
    driver().tap("stonelock");
    for (const char* cell : {"st1", "st2", "st3", "st4", "st7", "st8"}) driver().tap(cell);
    press("Pushstonelockclose");
    EXPECT_TRUE(driver().visible("unlock9"));
}

// The hoop's clocks have no hands: the hands are inside the domino box's lid, which the mini
// key opens, and that opening is what the clock lock waits for.
TEST_F(NightCluesWhereTheyCount, TheClockHandsShowOnlyInsideTheDominoBoxAndTheClockTakesThemThen) {
    enterNightTown();
    takeMiniKeyHome();
    toDomino();
    EXPECT_THAT(showing(kClockHands), IsEmpty());
    walk({{"dominoback", "Roombed2"}, {"bed2left", "Roombed"}});
    EXPECT_THAT(showing(kClockHands), IsEmpty());
    walk({{"bedhoop", "Roomcircle"}});
    EXPECT_THAT(showing(kClockHands), IsEmpty()) << "the hoop shows the hands";
    EXPECT_FALSE(driver().flag("Gotdomino"));
    walk({{"circleback", "Roombed"}, {"bedright", "Roombed2"}, {"bed2domino", "Roomdomino"}});
    select("minikey");
    driver().tap("setminikey");
    EXPECT_THAT(showing(kClockHands), Not(IsEmpty()));
    EXPECT_TRUE(driver().flag("Gotdomino"));
    walk({{"dominoback", "Roombed2"}, {"bed2left", "Roombed"}, {"bedclock", "Roomclock"}});
    tapTimes("clo1", 1);
    tapTimes("clo2", 3);
    tapTimes("clo3", 5);
    EXPECT_TRUE(driver().visible("unlock12"));
}

}  // namespace
}  // namespace sv::play
