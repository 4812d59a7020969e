// Chapter two as a player meets it: the ring of walls and every station by its buttons, the
// tap toys responding on screen, the mute switch, and the donut builder from the first choice
// to the girl's "yum". Nothing of it is recorded, so a relaunch starts it afresh.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "Scripts/SecManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/ui/Toggle.h"
#include "tests/play/ChapterTwoPlay.h"
#include "tests/play/InHand.h"

namespace sv::play {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A station: the wall it is reached from, the handlers in and out.
struct Station {
    // The name views() must return, alone, once the way in has been pressed.
    const char* view;
    std::vector<std::string> wayIn;  // from Roomsec1
    const char* wall;
    // Pressed inside the station, this handler must land on the wall above rather than on the
    // first wall.
    const char* back;
    // It is empty where the wall is Roomsec1 itself. Nothing is then pressed, and the check for
    // the first wall still runs.
    std::vector<std::string> home;   // from the wall to Roomsec1
};

// Every way in starts at Roomsec1 and every way home ends there, because the test walks all the
// rows in one game. The third wall is entered from both sides: Roomicefridge2 goes by Pushtosec2,
// the other two by Pushtosec4.
const Station kStations[] = {
    {"Roomdrop", {"Pushtoroomdrop"}, "Roomsec1", "Pushtosec1", {}},
    {"Roomramenwall", {"Pushtoramenwall"}, "Roomsec1", "Pushtosec1", {}},
    {"Roomoyster", {"Pushtooyster"}, "Roomsec1", "Pushtosec1", {}},
    {"Roompost", {"Pushtopost"}, "Roomsec1", "Pushtosec1", {}},
    {"Roomdonutstation", {"Pushtosec2", "Pushtodonutstation"}, "Roomsec2", "Pushtosec2", {"Pushtosec1"}},
    {"Roomicestation", {"Pushtosec4", "Pushtosec3", "Pushtoicestation"}, "Roomsec3", "Pushtosec3", {"Pushtosec4", "Pushtosec1"}},
    {"Roomicefridge1", {"Pushtosec4", "Pushtosec3", "Pushtoicefridge1"}, "Roomsec3", "Pushtosec3", {"Pushtosec4", "Pushtosec1"}},
    {"Roomicefridge2", {"Pushtosec2", "Pushtosec3", "Pushtoicefridge2"}, "Roomsec3", "Pushtosec3", {"Pushtosec4", "Pushtosec1"}},
    {"Roomteastation", {"Pushtosec4", "Pushtoteastation"}, "Roomsec4", "Pushtosec4", {"Pushtosec1"}},
    {"Roomdumpplate", {"Pushtosec4", "Pushtodumpplate"}, "Roomsec4", "Pushtosec4", {"Pushtosec1"}},
};

using ChapterTwo = ChapterTwoPlay;

// The second loop starts where the first one ends, on Roomsec1, so the ring is walked once as
// 1-2-3-4-1 and then back as 1-4-3-2-1 without a reset in between.
TEST_F(ChapterTwo, TheFourWallsMakeARingBothWays) {
    const std::vector<std::pair<const char*, const char*>> right = {
        {"Pushtosec2", "Roomsec2"}, {"Pushtosec3", "Roomsec3"}, {"Pushtosec4", "Roomsec4"}, {"Pushtosec1", "Roomsec1"}};
    for (const auto& [handler, view] : right) {
        press(handler);
        // Comparing with a list of one view also proves that the wall just left is no longer
        // shown.
        EXPECT_EQ(views(), std::vector<std::string>{view}) << handler;
    }
    for (const auto& [handler, view] :
         std::vector<std::pair<const char*, const char*>>{{"Pushtosec4", "Roomsec4"}, {"Pushtosec3", "Roomsec3"}, {"Pushtosec2", "Roomsec2"}, {"Pushtosec1", "Roomsec1"}}) {
        press(handler);
        EXPECT_EQ(views(), std::vector<std::string>{view}) << handler;
    }
}

TEST_F(ChapterTwo, EveryStationIsReachedByItsButtonsAndLeftBackToItsWall) {
    for (const Station& station : kStations) {
        play(station.wayIn);
        EXPECT_EQ(views(), std::vector<std::string>{station.view});
        press(station.back);
        EXPECT_EQ(views(), std::vector<std::string>{station.wall}) << station.view;
        play(station.home);
        // This one is an ASSERT because the next row's way in begins at Roomsec1. Going on from
        // another wall would only produce failures that say nothing about the next station.
        ASSERT_EQ(views(), std::vector<std::string>{"Roomsec1"}) << "back to the start after " << station.view;
    }
}

TEST_F(ChapterTwo, TheHandleDropsACandyAfterItsTimeAndTheCandyIsEatenSour) {
    press("Pushtoroomdrop");
    EXPECT_THAT(listen("PushHandle").audible, ElementsAre("Gacha"));
    // No wait lies between the two taps, so the second comes before the time given to the first
    // drop has passed.
    EXPECT_THAT(listen("PushHandle").audible, ElementsAre("Gacha")) << "the handle clacks on every tap";
    driver().wait(1.0);
    EXPECT_TRUE(driver().visible("candy")) << "the drop brings the candy into the tray";
    press("Eatcandy");
    EXPECT_FALSE(driver().visible("candy"));
    EXPECT_TRUE(driver().visible("sourface"));
    // The sour face goes away by itself; nothing is pressed between its showing and its absence.
    driver().wait(1.5);
    EXPECT_FALSE(driver().visible("sourface"));

    // A second candy is dropped and left in the tray, because the first was eaten and could not
    // show what leaving the room does.
    press("PushHandle");
    driver().wait(1.0);
    EXPECT_TRUE(driver().visible("candy"));
    play({"Pushtosec1", "Pushtoroomdrop"});
    EXPECT_FALSE(driver().visible("candy")) << "an uneaten candy is gone once the player has left";
}

TEST_F(ChapterTwo, TheScoopBringsTheBallAndThreeToppingsWhichGoOnTheCone) {
    play({"Pushtosec4", "Pushtosec3", "Pushtoicestation"});
    press("Pushgetscoop");
    EXPECT_FALSE(driver().visible("getscoop"));
    // The ball and the toppings come with the scoop's clip, so they are looked for only after it
    // has had a second to run.
    driver().wait(1.0);
    for (const char* shown : {"icetop", "getcherry", "getmarble", "getstars"}) EXPECT_TRUE(driver().visible(shown)) << shown;
    for (const auto& [handler, pick] : std::vector<std::pair<const char*, const char*>>{
             {"Pushgetcherry", "getcherry"}, {"Pushgetmarble", "getmarble"}, {"Pushgetstars", "getstars"}}) {
        EXPECT_THAT(listen(handler).audible, ElementsAre("Soft"));
        EXPECT_FALSE(driver().visible(pick));
    }
    for (const char* top : {"cherrytop", "marbletop", "startop"}) EXPECT_TRUE(driver().visible(top)) << top;
    // The tap is aimed at a point on the screen instead of at the handler, so it has to reach the
    // ball with all three toppings already on it. The point is read first, while the ball is still
    // there.
    const Vec2 ball = driver().object("icetop").screenRect().centre();
    driver().click(ball.x, ball.y);  // the ball is eaten by tapping it on its cone
    for (const char* gone : {"icetop", "cherrytop", "marbletop", "startop"}) EXPECT_FALSE(driver().visible(gone)) << gone;
    EXPECT_TRUE(driver().visible("getscoop"));
    EXPECT_TRUE(driver().played("Bite1"));
}

// What the counter shows: every object of the station a player sees now.
std::set<std::string> counterShown(const Driver& driver) {
    std::set<std::string> shown;
    // Visibility is asked by name and the names go into a set, so the order of the walk does not
    // matter when two results are compared, and objects sharing a name count once.
    forEachInTree(driver.object("Roomicestation"), [&](SceneObject& o) {
        if (driver.visible(o.name())) shown.insert(o.name());
    });
    return shown;
}

// One cone is eaten late, after 1.5 s, and what the counter shows then is the reference. The same
// is repeated with the eating moved through the clip, and each time the counter must end up
// identical, so a clip that runs on after the eating cannot bring anything back.
TEST_F(ChapterTwo, TheConeEatenAtAnyMomentOfTheScoopsClipIsLeftAsEatingLeavesIt) {
    play({"Pushtosec4", "Pushtosec3", "Pushtoicestation"});
    press("Pushgetscoop");
    driver().wait(1.5);
    press("Pusheatcream");
    driver().wait(1.5);
    const std::set<std::string> eaten = counterShown(driver());
    // These two guard the reference itself: the scoop is back and the ball is gone. Without them a
    // wrong reference could match equally wrong results in the loop.
    ASSERT_TRUE(eaten.count("getscoop"));
    ASSERT_FALSE(eaten.count("icetop"));
    // Thirteen moments, from 0.0 to 1.2 s in steps of a tenth. Counting in whole tenths keeps the
    // steps exact and gives the message its digits: 12 prints as "1.2". Each round takes the scoop
    // that the round before put back, so one bad round can also upset those after it.
    for (int tenths = 0; tenths <= 12; ++tenths) {
        press("Pushgetscoop");
        driver().wait(tenths / 10.0);
        press("Pusheatcream");
        // The same pause as for the reference, so that anything the clip still does after the
        // eating has happened before the counter is compared.
        driver().wait(1.5);
        EXPECT_EQ(counterShown(driver()), eaten) << "eaten " << tenths / 10 << "." << tenths % 10 << " s after taking the scoop";
    }
}

TEST_F(ChapterTwo, TheTeaGlassFillsAndIsDrunkAndTheSnacksAreEatenOneByOne) {
    // Pouring swaps the empty glass for the full one, and drinking swaps them back, so the glass
    // can be filled again.
    play({"Pushtosec4", "Pushtoteastation", "Pushteahandle"});
    EXPECT_TRUE(driver().visible("teaglass2"));
    EXPECT_FALSE(driver().visible("teaglass1"));
    EXPECT_THAT(listen("Pushteaglass2").audible, ElementsAre("Gulp"));
    EXPECT_TRUE(driver().visible("teaglass1"));

    play({"Pushtosec4", "Pushtodumpplate"});
    // All ten are eaten once each, in a mixed order, so no piece may depend on its neighbour
    // having gone first. The number builds both names: 7 gives the handler Pushdu7 and the object
    // du7.
    for (int n : {7, 2, 10, 1, 5, 9, 3, 8, 4, 6}) {
        EXPECT_THAT(listen("Pushdu" + std::to_string(n)).audible, ElementsAre("Bite1"));
        EXPECT_FALSE(driver().visible("du" + std::to_string(n)));
    }
    play({"Pushtosec4", "Pushtosec1", "Pushtooyster"});
    for (int n : {3, 1, 6, 5, 2, 4}) {
        // Numbers 3 and 5 have a sound of their own; the other four share "Slurp".
        const char* sound = (n == 3 || n == 5) ? "Oyster" : "Slurp";
        EXPECT_THAT(listen("Pushoy" + std::to_string(n)).audible, ElementsAre(sound)) << n;
    }
    // With the plate empty the way out must still take a tap, while an eaten piece must not.
    EXPECT_TRUE(reachable().count("Pushtosec1"));
    EXPECT_FALSE(reachable().count("Pushoy1"));
}

TEST_F(ChapterTwo, TheFlyerOnThePostOpensAndCloses) {
    play({"Pushtopost", "Pushseeflyer"});
    EXPECT_TRUE(driver().visible("lastflyerBig"));
    press("Pushcloseflyer");
    EXPECT_FALSE(driver().visible("lastflyerBig"));
}

TEST_F(ChapterTwo, TheMuteSwitchSilencesChapterTwoButNotTheMusic) {
    play({"PushsetBtn", "MuteSFX", "PushcloseBtn"});
    EXPECT_THAT(sweetsSoundsMuted(), Each(true));
    EXPECT_FALSE(driver().object("BGMPanel").get<SoundSource>()->isMuted());
    press("Pushtoroomdrop");
    // Both lists are read from a single press. The sound has to turn up as muted, which shows that
    // the handle still plays it and that only the switch keeps it from being heard.
    const Heard muted = listen("PushHandle");
    EXPECT_THAT(muted.audible, IsEmpty());
    EXPECT_THAT(muted.muted, ElementsAre("Gacha"));

    // The settings are opened from the candy machine this time, and the handle is pressed again in
    // the same room, so unmuting needs no change of view.
    play({"PushsetBtn", "UnmuteSFX", "PushcloseBtn"});
    EXPECT_THAT(sweetsSoundsMuted(), Each(false));
    EXPECT_THAT(listen("PushHandle").audible, ElementsAre("Gacha"));
}

TEST_F(ChapterTwo, EverySoundButTheMusicIsAnActiveEffectTheSwitchGoverns) {
    const auto& collected = driver().object("SecManager").get<game::SecManager>()->sfxSources;
    std::size_t effects = 0;
    forEachInTree(driver().game().runtime().scene()->root(), [&](SceneObject& o) {
        // An object may carry several sources, so all of them are counted, not just the first.
        for (const SoundSource* s : o.getAll<SoundSource>()) {
            if (o.name() == "BGMPanel") continue;
            ++effects;
            EXPECT_NE(std::find(collected.begin(), collected.end(), s), collected.end()) << o.path();
        }
    });
    // Together with the search above, equal sizes mean that the collected list holds each effect
    // exactly once and nothing else: neither the music nor a duplicate would fit.
    EXPECT_EQ(collected.size(), effects);
    // Equal sizes would also hold for two empty lists; the floor of 29 rules that out.
    EXPECT_GE(collected.size(), 21u + 8u) << "at least the chapter-one controller's slots and chapter two's sounds";
}

// The street's lemon party exit, as the tape deck leaves it once that tape is in.
using FromTheStreet = MainScenePlay;

TEST_F(FromTheStreet, TheLemonPartyExitLeadsIntoTheSweetsAreaWhoseButtonsThenDriveThePlay) {
    // The street is set up by switching objects directly, so that the exit's own handler is what
    // leads into the sweets area, unlike in the other tests here, whose fixture skips it.
    driver().object("Room1").setActive(false);
    driver().object("Roomstreet").setActive(true);
    driver().object("tolemonparty").setActive(true);
    press("Pushtolemonparty");
    EXPECT_EQ(views(), std::vector<std::string>{"Roomsec1"});
    // The fade lies over the new view at first, so the buttons are collected only after it has
    // gone.
    driver().wait(1.1);
    EXPECT_FALSE(driver().visible("yelfade"));
    const Handlers here = reachable();
    for (const char* handler : {"Pushtoroomdrop", "Pushtoramenwall", "Pushtooyster", "Pushtopost", "Pushgivedonut",
                                "Pushtosec2", "Pushtosec4"})
        EXPECT_TRUE(here.count(handler)) << handler;
    play({"Pushtosec2", "Pushtodonutstation", "Pushbananabtn"});
    EXPECT_TRUE(driver().visible("banado"));
}

// --- The donut builder ---

class Donut : public ChapterTwoPlay {
protected:
    // The base constructor has already shown Roomsec1, so these presses work from there and every
    // test of this fixture begins at the donut station.
    Donut() { play({"Pushtosec2", "Pushtodonutstation"}); }

    // Needs a finished donut on the tray, so the build must have been waited for. It ends on the
    // first wall with the donut in the bar but not selected.
    void takeToTheGirl() {
        press("Pushgetdonut");
        press("Closedonut");
        play({"Pushtosec2", "Pushtosec1"});
    }
    void selectDonut() { takeInHand(driver(), "donutitem"); }
    // Works from the first wall, where takeToTheGirl ends.
    void backToTheStation() { play({"Pushtosec2", "Pushtodonutstation"}); }
};

TEST_F(Donut, ThePerfectDonutMakesTheGirlSayYum) {
    EXPECT_THAT(listen("Pushbananabtn").audible, ElementsAre("Click"));
    EXPECT_TRUE(driver().visible("banado"));
    EXPECT_TRUE(driver().visible("donut2"));
    play({"Pushcocobtn", "Pushstrawbtn"});
    EXPECT_TRUE(driver().visible("building"));
    // The two waits bracket the baking time: not ready at 2.9 s, ready at 3.1 s. This is why the
    // other tests wait 3.1 s after the last choice.
    driver().wait(2.9);
    EXPECT_FALSE(driver().visible("builtdonut"));
    driver().wait(0.2);
    EXPECT_TRUE(driver().visible("builtdonut"));
    EXPECT_TRUE(driver().visible("enjoy"));
    EXPECT_TRUE(driver().played("Soft"));

    EXPECT_THAT(listen("Pushgetdonut").audible, ElementsAre("Item"));
    EXPECT_TRUE(driver().visible("donutBig"));
    for (const char* layer : {"banadobig", "spcocobig", "spstrawbig", "donutitem", "banadoitem"})
        EXPECT_TRUE(driver().visible(layer)) << layer;
    press("Closedonut");
    // The same walk as takeToTheGirl, written out because the sound and the close-up are checked
    // on the way.
    play({"Pushtosec2", "Pushtosec1"});
    selectDonut();
    EXPECT_TRUE(driver().object("donuttoggle").get<Toggle>()->isOn());
    EXPECT_THAT(listen("Pushgivedonut").audible, IsEmpty());
    EXPECT_FALSE(driver().visible("givedonut"));
    EXPECT_FALSE(driver().visible("donutitem"));
    // The donut leaves the bar at once, but the girl's reaction is given a second to appear.
    driver().wait(1.0);
    for (const char* yum : {"yumGirl", "yumHearts", "yumSay"}) EXPECT_TRUE(driver().visible(yum)) << yum;
    EXPECT_FALSE(reachable().count("Pushgivedonut")) << "the station's work is done";
}

TEST_F(Donut, TheGirlAsksForTheDonutUntilOneIsSelected) {
    play({"Pushtosec2", "Pushtosec1", "Pushgivedonut"});
    EXPECT_TRUE(driver().visible("perfcom"));
    play({"Pushtoroomdrop", "Pushtosec1"});
    EXPECT_FALSE(driver().visible("perfcom")) << "going back to the first wall clears the remark";

    backToTheStation();
    play({"Pushbananabtn", "Pushcocobtn", "Pushstrawbtn"});
    driver().wait(3.1);
    takeToTheGirl();
    press("Pushgivedonut");  // in the bar, but not selected
    EXPECT_TRUE(driver().visible("perfcom"));
    // Asking without a selection costs nothing: the donut stays in the bar and the girl can still
    // be tapped.
    EXPECT_TRUE(driver().visible("donutitem"));
    EXPECT_TRUE(driver().visible("givedonut"));
}

struct WrongDonut {
    // One handler for each of the three panels, in the order the station offers them.
    std::vector<std::string> choices;
    // Object names of the chosen layers, the dough first. The close-up's copies add "big" to the
    // name, and the dough's copy in the bar adds "item".
    std::vector<std::string> layers;
};

// The first three rows each change just one choice of the perfect donut: the topping, the dough,
// then the coating. One wrong choice is therefore enough for a refusal. All rows run in one game,
// so anything left over from one donut would show up in the next.
TEST_F(Donut, EveryOtherDonutIsRefusedAndTheStationStartsAgainThenTheRebuildPleasesHer) {
    const std::vector<WrongDonut> cases = {
        {{"Pushbananabtn", "Pushcocobtn", "Pushlovbtn"}, {"banado", "spcoco", "splov"}},
        {{"Pushrasberrybtn", "Pushcocobtn", "Pushstrawbtn"}, {"rasdo", "spcoco", "spstraw"}},
        {{"Pushbananabtn", "Pushrainbtn", "Pushstrawbtn"}, {"banado", "sprain", "spstraw"}},
        {{"Pushpisbtn", "Pushcookiebtn", "Pushhonbtn"}, {"pisdo", "spcookie", "sphon"}},
        {{"Pushbluebtn", "Pushalmondbtn", "Pushmarbtn"}, {"bludo", "spalmond", "spmar"}},
        {{"Pushbananabtn", "Pushcocobtn", "Pushcatbtn"}, {"banado", "spcoco", "spcat"}},
        {{"Pushbananabtn", "Pushcocobtn", "Pushorbtn"}, {"banado", "spcoco", "spor"}},
    };
    for (const WrongDonut& c : cases) {
        play(c.choices);
        driver().wait(3.1);
        for (const std::string& layer : c.layers) EXPECT_TRUE(driver().visible(layer)) << layer;
        takeToTheGirl();
        selectDonut();
        press("Pushgivedonut");
        EXPECT_TRUE(driver().visible("notthis"));
        EXPECT_FALSE(driver().visible("donutitem"));
        // A refusal uses up the donut but leaves the girl ready for another, which the next round
        // relies on.
        EXPECT_TRUE(driver().visible("givedonut"));
        backToTheStation();
        EXPECT_TRUE(driver().visible("donut1")) << "the station starts again";
        EXPECT_FALSE(driver().visible("enjoy"));
        for (const std::string& layer : c.layers) {
            // The object's own switch is asked, since a layer inside a closed close-up is not
            // visible whether or not it was reset. For "banado" this covers banado and banadobig,
            // and after the loop banadoitem.
            EXPECT_FALSE(driver().object(layer).activeSelf()) << layer;
            EXPECT_FALSE(driver().object(layer + "big").activeSelf()) << layer;
        }
        EXPECT_FALSE(driver().object(c.layers.front() + "item").activeSelf());
    }
    // After seven refusals the right three choices must still please her, so no earlier choice may
    // still count.
    play({"Pushbananabtn", "Pushcocobtn", "Pushstrawbtn"});
    driver().wait(3.1);
    EXPECT_TRUE(driver().visible("builtdonut")) << "a rebuilt donut is taken from the tray";
    takeToTheGirl();
    selectDonut();
    press("Pushgivedonut");
    EXPECT_FALSE(driver().visible("givedonut"));
    EXPECT_FALSE(driver().visible("notthis"));
}

TEST_F(Donut, ARelaunchStartsChapterTwoAfreshAndRecordsNothingOfIt) {
    play({"Pushbananabtn", "Pushcocobtn", "Pushstrawbtn"});
    driver().wait(3.1);
    press("Pushgetdonut");
    // Held by value: at() returns a reference into the parsed document, which is a temporary gone
    // at the end of this statement.
    const auto flagsBefore = nlohmann::json::parse(driver().stateJson()).at("flags");
    relaunch();
    EXPECT_EQ(nlohmann::json::parse(driver().stateJson()).at("flags"), flagsBefore);
    // A relaunch lands in the first chapter's room, because the shortcut into the sweets area is
    // taken only when the fixture is built.
    EXPECT_EQ(views(), std::vector<std::string>{"Room1"});
    // None of these views is open after the relaunch, so the objects' own switches are read
    // instead of what is visible.
    for (const char* fresh : {"donut1", "getdonut", "givedonut", "getscoop", "teaglass1", "oy1", "du1"})
        EXPECT_TRUE(activeSelf(fresh)) << fresh;
    for (const char* gone : {"donutitem", "banado", "banadobig", "banadoitem", "builtdonut", "enjoy", "donutBig"})
        EXPECT_FALSE(activeSelf(gone)) << gone;
    // Looked up after the relaunch, so that the choices are read from the new scene's object.
    const auto* sec = driver().object("SecManager").get<game::SecManager>();
    EXPECT_FALSE(sec->bananaon || sec->coconutson || sec->strawberryon || sec->haveperfdonut);
}

}  // namespace
}  // namespace sv::play
