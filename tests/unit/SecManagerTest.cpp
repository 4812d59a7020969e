// Chapter two's controller on a generated sweets area: the ring and its stations, the tap
// toys, the candy's timed drop, the effect-mute switch, and the donut builder.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "tests/fixtures/SecManagerScene.h"

namespace game {
// Reads what the tests need of the controller's private state.
struct SecManagerInspector {
    // The flag goes up with the tap that starts a drop and comes down when the drop time is over;
    // while it is up, further taps start no drop.
    static bool dropRunning(const SecManager& s) { return s.isPlayingAnimation; }
};
}  // namespace game

namespace {

using sv::testing::SecManagerWorld;
using Events = std::vector<std::string>;

// Starts a fresh controller scene for each test and compares the events it records. In an event, +
// and - mean an object was shown or hidden, play: names a sound, and clip: names an animator's
// object and its clip. Events keep the order in which the handler caused them, so the comparisons
// check order too.
class SecManagerTest : public ::testing::Test {
protected:
    void SetUp() override { w.start(); }

    // Sets the scene up so that the expected changes are real changes: showing what is already
    // visible gives no event.
    void prepare(const Events& expected) { w.prepare(expected); }
    Events pressed(const std::string& handler) { return w.pressed(handler); }
    // Prepares first, then presses, and returns what the press alone recorded.
    Events pressedFromOpposite(const std::string& handler, const Events& expected) {
        prepare(expected);
        return pressed(handler);
    }
    // Presses the choices in the order given, one for each stage, then waits out the three seconds
    // the donut takes. Afterwards the donut is ready to be taken, which Pushgetdonut does.
    void build(const std::vector<std::string>& choices) {
        for (const std::string& choice : choices) w.press(choice);
        w.world().wait(3.0);
    }
    // Two steps, because taking the donut only puts it in the bar; the press on the item there
    // selects it, and giving needs it selected.
    void takeAndSelect() {
        w.press("Pushgetdonut");
        w.press("Donutitem");
    }
    // The three flags for the right choices and the one for a perfect donut; all must be off
    // before a new build may be judged.
    bool booleansClear() {
        const game::SecManager& s = w.sec();
        return !s.strawberryon && !s.coconutson && !s.bananaon && !s.haveperfdonut;
    }
    // Needs an object of that name with a sound source on it, as neither is checked.
    bool muted(const char* source) { return w.object(source).get<sv::SoundSource>()->isMuted(); }

    SecManagerWorld w;
};

// One row of a table: the handler to press and the events it must cause, in order.
struct RowCase {
    const char* handler;
    Events events;
};

TEST_F(SecManagerTest, EveryHandlerTheContentCanBindIsRegistered) {
    // Scenes bind buttons to handlers by these strings, so a handler missing from the class info
    // would leave its button without effect.
    for (const char* handler :
         {"Pushtosec1", "Pushtosec2", "Pushtosec3", "Pushtosec4", "Pushtoroomdrop", "Pushtoramenwall", "Pushtooyster",
          "Pushtopost", "Pushtodonutstation", "Pushtoicestation", "Pushtoicefridge1", "Pushtoicefridge2",
          "Pushtodumpplate", "Pushtoteastation", "PushHandle", "Eatcandy", "ResetCandy", "Pushgetscoop",
          "Pushgetcherry", "Pushgetmarble", "Pushgetstars", "Pusheatcream", "Pushteahandle", "Pushteaglass2", "Pushoy6",
          "Pushdu10", "Pushseeflyer", "Pushcloseflyer", "Pushrasberrybtn", "Pushhonbtn", "Pushgetdonut", "Donutitem",
          "DonutitemD", "Closedonut", "Pushgivedonut"})
        EXPECT_NE(w.classInfo().findHandler(handler), nullptr) << handler;
}

TEST_F(SecManagerTest, EachWallShowsItselfAndHidesItsNeighboursAndItsStations) {
    // A wall on the ring hides its two neighbours and the stations reached from it; a station
    // hides only the wall it belongs to. Pushtosec1 also puts away the receiver's two messages and
    // the candy.
    const std::vector<RowCase> cases = {
        {"Pushtosec1",
         {"+Roomsec1", "-Roomsec2", "-Roomsec4", "-Roomdrop", "-Roomramenwall", "-Roomoyster", "-Roompost", "-perfcom",
          "-notthis", "-candy"}},
        {"Pushtosec2", {"+Roomsec2", "-Roomsec1", "-Roomsec3", "-Roomdonutstation"}},
        {"Pushtosec3", {"+Roomsec3", "-Roomsec2", "-Roomsec4", "-Roomicestation", "-Roomicefridge1", "-Roomicefridge2"}},
        {"Pushtosec4", {"+Roomsec4", "-Roomsec1", "-Roomsec3", "-Roomteastation", "-Roomdumpplate"}},
        {"Pushtoroomdrop", {"+Roomdrop", "-Roomsec1"}},
        {"Pushtoramenwall", {"+Roomramenwall", "-Roomsec1"}},
        {"Pushtooyster", {"+Roomoyster", "-Roomsec1"}},
        {"Pushtopost", {"+Roompost", "-Roomsec1"}},
        {"Pushtodonutstation", {"+Roomdonutstation", "-Roomsec2"}},
        {"Pushtoicestation", {"+Roomicestation", "-Roomsec3"}},
        {"Pushtoicefridge1", {"+Roomicefridge1", "-Roomsec3"}},
        {"Pushtoicefridge2", {"+Roomicefridge2", "-Roomsec3"}},
        {"Pushtodumpplate", {"+Roomdumpplate", "-Roomsec4"}},
        {"Pushtoteastation", {"+Roomteastation", "-Roomsec4"}},
    };
    // Each row prepares its own starting state, so the rows do not depend on what the ones before
    // left visible.
    for (const RowCase& c : cases) EXPECT_EQ(pressedFromOpposite(c.handler, c.events), c.events) << c.handler;
}

TEST_F(SecManagerTest, TheRingLeavesTheOppositeWallAlone) {
    // The ring runs 1, 2, 3, 4 and back to 1, so walls 1 and 3 are never neighbours. Neither
    // handler touches the other wall, even if it was left visible.
    w.object("Roomsec3").setActive(true);
    w.press("Pushtosec1");
    EXPECT_TRUE(w.visible("Roomsec3"));
    w.object("Roomsec1").setActive(true);
    w.press("Pushtosec3");
    EXPECT_TRUE(w.visible("Roomsec1"));
}

TEST_F(SecManagerTest, TheTapToysShowHideAndSoundInOrder) {
    // The sound comes last in the rows that have one. Eating the cream clears the cone and the
    // toppings on offer, and brings the scoop back for another round.
    const std::vector<RowCase> cases = {
        {"Pushgetcherry", {"-getcherry", "+cherrytop", "play:Soft"}},
        {"Pushgetmarble", {"-getmarble", "+marbletop", "play:Soft"}},
        {"Pushgetstars", {"-getstars", "+startop", "play:Soft"}},
        {"Pusheatcream",
         {"-startop", "-marbletop", "-cherrytop", "-icetop", "+getscoop", "-getcherry", "-getmarble", "-getstars",
          "play:Bite1"}},
        {"Pushteahandle", {"-teaglass1", "+teaglass2"}},
        {"Pushteaglass2", {"+teaglass1", "-teaglass2", "play:Gulp"}},
        {"Pushoy1", {"-oy1", "play:Slurp"}},
        {"Pushoy2", {"-oy2", "play:Slurp"}},
        {"Pushoy3", {"-oy3", "play:Oyster"}},
        {"Pushoy4", {"-oy4", "play:Slurp"}},
        {"Pushoy5", {"-oy5", "play:Oyster"}},
        {"Pushoy6", {"-oy6", "play:Slurp"}},
        {"Pushseeflyer", {"+lastflyerBig"}},
        {"Pushcloseflyer", {"-lastflyerBig"}},
        {"ResetCandy", {"-candy"}},
    };
    for (const RowCase& c : cases) EXPECT_EQ(pressedFromOpposite(c.handler, c.events), c.events) << c.handler;
    // The ten dumplings follow one pattern, so names and events are built from the number: for 3,
    // Pushdu3 hides du3 and plays Bite1.
    for (int n = 1; n <= 10; ++n) {
        const std::string du = "du" + std::to_string(n);
        EXPECT_EQ(pressedFromOpposite("Pushdu" + std::to_string(n), {"-" + du}), (Events{"-" + du, "play:Bite1"}));
    }
}

TEST_F(SecManagerTest, TheScoopPlaysItsClipAndLeavesTheBallToIt) {
    // The clip starts before the scoop is hidden, and no event for icetop may appear among them.
    EXPECT_EQ(pressed("Pushgetscoop"), (Events{"clip:scoopAnim:scoopAnim", "-getscoop"}));
    EXPECT_FALSE(w.visible("icetop")) << "the clip shows the ball, not the handler";
}

TEST_F(SecManagerTest, EatingAnEmptyConeStillBringsTheScoopBack) {
    w.press("Pushgetscoop");
    // The handler also hides the cone's contents and the toppings, but these are already hidden
    // here and give no events. What remains is the scoop's return and the sound.
    EXPECT_EQ(pressed("Pusheatcream"), (Events{"+getscoop", "play:Bite1"}));
}

TEST_F(SecManagerTest, OystersAndDumplingsStayEatenInAnyOrderUntilTheSceneIsLoadedAgain) {
    // Out of order and with one oyster tapped twice, since a handler may not rely on the others
    // having been pressed before.
    for (const char* h : {"Pushoy5", "Pushoy2", "Pushdu9", "Pushdu1", "Pushoy5"}) w.press(h);
    EXPECT_EQ(pressed("Pushoy5"), (Events{"play:Oyster"})) << "a second tap plays again, hides nothing new";
    EXPECT_FALSE(w.visible("oy5"));
    EXPECT_FALSE(w.visible("du9"));
    // Walking to a wall must not bring back what was eaten.
    w.press("Pushtosec1");
    EXPECT_FALSE(w.visible("oy2"));
    w.restart();
    // Checks the objects' own flags, because the wall they hang on may itself be hidden after the
    // restart.
    for (const char* o : {"oy5", "oy2", "du9", "du1"}) EXPECT_TRUE(w.object(o).activeSelf()) << o;
}

TEST_F(SecManagerTest, TheHandleClacksOnEveryTapButDropsOnceWithinTheDropTime) {
    EXPECT_EQ(pressed("PushHandle"), (Events{"play:Gacha", "clip:dropAnimator:sourAnim1"}));
    EXPECT_TRUE(game::SecManagerInspector::dropRunning(w.sec()));
    // Half a second in, the drop is still running: the tap gives its sound but no second clip.
    w.world().wait(0.5);
    EXPECT_EQ(pressed("PushHandle"), (Events{"play:Gacha"}));
    // Now 1.1 s after the first tap, and the flag is down. The tap in between did not start the
    // time again; that would have kept the flag up at this point.
    w.world().wait(0.6);
    EXPECT_FALSE(game::SecManagerInspector::dropRunning(w.sec()));
    w.world().wait(0.2);
    EXPECT_EQ(pressed("PushHandle"), (Events{"play:Gacha", "clip:dropAnimator:sourAnim1"}));
}

// A dispenser drawn without an animator: the drop still holds the handle for its time, and
// the candy is still eaten.
TEST(SecManagerDrop, WithoutAnAnimatorTheDropStillTakesItsTimeAndTheCandyIsEaten) {
    // The function given to the world edits the scene before it starts, so the controller wakes
    // without ever having had the animator.
    SecManagerWorld w([](sv::Scene& scene, sv::testing::SceneBinder&) {
        scene.root().destroyChild(*scene.find("dropAnimator"));
    });
    w.start();
    w.press("PushHandle");
    // The hold runs on its own timer and does not depend on a clip being there to play.
    EXPECT_TRUE(game::SecManagerInspector::dropRunning(w.sec()));
    w.world().wait(1.1);
    EXPECT_FALSE(game::SecManagerInspector::dropRunning(w.sec()));
    // Shown by hand, as there is no clip to do it.
    w.object("candy").setActive(true);
    w.press("Eatcandy");
    EXPECT_FALSE(w.visible("candy"));
}

TEST(SecManagerDrop, TheSceneMayGiveTheDropAnotherLength) {
    SecManagerWorld w([](sv::Scene& scene, sv::testing::SceneBinder& bind) {
        sv::FieldValue seconds;
        // The kind tells which member of the value counts, so it has to be set together with the
        // number.
        seconds.kind = sv::FieldValue::Kind::Number;
        seconds.number = 2.5;
        // Set before the start, in place of the controller's default length.
        bind.set(*scene.find("SecManager")->get<game::SecManager>(), "animationDuration", seconds);
    });
    w.start();
    w.press("PushHandle");
    // The checks at 2.4 s and 2.6 s enclose the 2.5 s set above; at the default length the first
    // one would already find the drop over.
    w.world().wait(2.4);
    EXPECT_TRUE(game::SecManagerInspector::dropRunning(w.sec()));
    w.world().wait(0.2);
    EXPECT_FALSE(game::SecManagerInspector::dropRunning(w.sec()));
}

TEST_F(SecManagerTest, EatingTheCandyHidesItAndFiresTheSecondTrigger) {
    w.press("PushHandle");
    // Waits until the drop is over, so the press meets a candy at rest and not a running drop.
    w.world().wait(1.5);
    w.object("candy").setActive(true);  // what the drop's clip does in the real scene
    EXPECT_EQ(pressed("Eatcandy"), (Events{"-candy", "clip:dropAnimator:sourAnim2"}));
}

TEST_F(SecManagerTest, LeavingTheDispenserHidesAnUneatenCandyForGood) {
    w.press("Pushtoroomdrop");
    w.object("candy").setActive(true);
    // Going back to wall 1 hides the candy itself and not just the dispenser's room, so it stays
    // hidden when the room is opened again.
    w.press("Pushtosec1");
    w.press("Pushtoroomdrop");
    EXPECT_FALSE(w.visible("candy"));
}

TEST_F(SecManagerTest, TheMuteSwitchMutesEveryCollectedSourceAndUnmutesThem) {
    // The sources the fixture's scene holds for effects, by object name; the count below must
    // match, so a new source there has to be added here.
    const char* sources[] = {"Item", "Gulp", "Bite1", "Slurp", "Oyster", "Soft", "Gacha", "Click"};
    EXPECT_EQ(w.sec().sfxSources.size(), std::size(sources));
    // Each state is set twice in a row: the call must set the given value, and a version that
    // toggled would fail on the second. Ending on false also leaves the class-wide switch off for
    // later tests.
    for (bool state : {true, true, false, false}) {
        w.sec().SetMuteSFX(state);
        EXPECT_EQ(game::SecManager::muteSFX, state);
        for (const char* s : sources) EXPECT_EQ(muted(s), state) << s << " after SetMuteSFX(" << state << ")";
    }
}

TEST(SecManagerSources, ASourceHiddenWhenTheSceneIsCreatedIsNotCollected) {
    SecManagerWorld w([](sv::Scene& scene, sv::testing::SceneBinder& bind) {
        // Three ways to be left out: Click is hidden itself, underHidden carries the tag but has a
        // hidden parent, and untagged is visible but has no tag.
        scene.find("Click")->setActive(false);
        sv::SceneObject& parent = scene.root().addChild("hiddenParent");
        parent.setActive(false);
        sv::SceneObject& under = parent.addChild("underHidden");
        under.setTag("SFX");
        bind.set(under.add<sv::SoundSource>(), "clip", sv::testing::text("Soft"));
        sv::SceneObject& untagged = scene.root().addChild("untagged");
        bind.set(untagged.add<sv::SoundSource>(), "clip", sv::testing::text("Soft"));
    });
    w.start();
    // Eight sources less Click; the two added ones do not count.
    EXPECT_EQ(w.sec().sfxSources.size(), 7u);
    // Showing the objects later changes nothing, because the sources were collected when the scene
    // started. The switch then reaches Gacha but not these.
    w.object("Click").setActive(true);
    w.object("hiddenParent").setActive(true);
    w.sec().SetMuteSFX(true);
    EXPECT_TRUE(w.object("Gacha").get<sv::SoundSource>()->isMuted());
    for (const char* name : {"Click", "underHidden", "untagged"})
        EXPECT_FALSE(w.object(name).get<sv::SoundSource>()->isMuted()) << name;
    w.sec().SetMuteSFX(false);  // the class-wide value outlives the test
}

TEST_F(SecManagerTest, ANewSceneKeepsItsSourcesAuthoredSettingWhateverTheLastSwitch) {
    w.sec().SetMuteSFX(true);
    // The switch is held by the class and survives the new scene, while the new sources start
    // unmuted: the start does not apply the switch to them.
    w.restart();
    EXPECT_TRUE(game::SecManager::muteSFX);
    EXPECT_FALSE(muted("Gacha"));
    w.sec().SetMuteSFX(false);  // the class-wide value outlives the test
}

// --- The donut builder ---

TEST_F(SecManagerTest, EachChoicePutsItsLayersOnAndOpensTheNextStage) {
    // A choice closes its own panel, adds its layer to the donut on the station and to the
    // close-up, then opens the next panel. The first stage adds the icon for the bar as well, and
    // the third shows the building sign in place of a fourth panel.
    const std::vector<RowCase> cases = {
        {"Pushrasberrybtn", {"-donut1", "+rasdo", "+rasdobig", "+rasdoitem", "+donut2", "play:Click"}},
        {"Pushbananabtn", {"-donut1", "+banado", "+banadobig", "+banadoitem", "+donut2", "play:Click"}},
        {"Pushbluebtn", {"-donut1", "+bludo", "+bludobig", "+bludoitem", "+donut2", "play:Click"}},
        {"Pushpisbtn", {"-donut1", "+pisdo", "+pisdobig", "+pisdoitem", "+donut2", "play:Click"}},
        {"Pushcocobtn", {"-donut2", "+spcoco", "+spcocobig", "+donut3", "play:Click"}},
        {"Pushalmondbtn", {"-donut2", "+spalmond", "+spalmondbig", "+donut3", "play:Click"}},
        {"Pushrainbtn", {"-donut2", "+sprain", "+sprainbig", "+donut3", "play:Click"}},
        {"Pushcookiebtn", {"-donut2", "+spcookie", "+spcookiebig", "+donut3", "play:Click"}},
        {"Pushlovbtn", {"-donut3", "+splov", "+splovbig", "+building", "play:Click"}},
        {"Pushstrawbtn", {"-donut3", "+spstraw", "+spstrawbig", "+building", "play:Click"}},
        {"Pushorbtn", {"-donut3", "+spor", "+sporbig", "+building", "play:Click"}},
        {"Pushcatbtn", {"-donut3", "+spcat", "+spcatbig", "+building", "play:Click"}},
        {"Pushmarbtn", {"-donut3", "+spmar", "+spmarbig", "+building", "play:Click"}},
        {"Pushhonbtn", {"-donut3", "+sphon", "+sphonbig", "+building", "play:Click"}},
    };
    // The layers sit on the station, the close-up and the bar: shown here as their parents.
    w.object("Roomdonutstation").setActive(true);
    w.object("donutBig").setActive(true);
    w.object("donutitem").setActive(true);
    for (const RowCase& c : cases) EXPECT_EQ(pressedFromOpposite(c.handler, c.events), c.events) << c.handler;
}

TEST_F(SecManagerTest, TheDonutIsMadeThreeSecondsAfterTheLastChoice) {
    for (const char* h : {"Pushbananabtn", "Pushcocobtn", "Pushstrawbtn"}) w.press(h);
    // Drops the events of the three presses, so the next check sees only what the waiting brings.
    w.events().clear();
    // Nothing may happen by 2.9 s; the extra 0.2 s then crosses the three-second mark.
    w.world().wait(2.9);
    EXPECT_EQ(w.events().take(), Events{});
    w.world().wait(0.2);
    EXPECT_EQ(w.events().take(), (Events{"-building", "+enjoy", "+builtdonut", "play:Soft"}));
}

TEST_F(SecManagerTest, TakingTheDonutOpensItsCloseUpAndPutsItInTheBar) {
    build({"Pushbananabtn", "Pushcocobtn", "Pushstrawbtn"});
    EXPECT_EQ(pressed("Pushgetdonut"), (Events{"-getdonut", "-builtdonut", "+donutBig", "+donutitem", "play:Item"}));
    EXPECT_FALSE(w.toggle("donuttoggle").isOn()) << "taking does not select";
    // Gives no events because the close-up is already open; the effect is on the toggle, checked
    // next.
    EXPECT_EQ(pressed("Donutitem"), Events{});
    EXPECT_TRUE(w.toggle("donuttoggle").isOn());
    EXPECT_EQ(pressed("Closedonut"), (Events{"-donutBig"}));
    // Once the close-up is closed, pressing the item in the bar opens it again.
    EXPECT_EQ(pressed("DonutitemD"), (Events{"+donutBig"}));
}

TEST_F(SecManagerTest, ThePerfectDonutPlaysYumAndEndsTheStationsWork) {
    build({"Pushbananabtn", "Pushcocobtn", "Pushstrawbtn"});
    takeAndSelect();
    EXPECT_TRUE(w.sec().haveperfdonut);
    // Shown first so that hiding it gives an event; in a scene where it was hidden, the list would
    // lack this entry.
    w.object("perfcom").setActive(true);
    w.events().clear();
    EXPECT_EQ(pressed("Pushgivedonut"), (Events{"clip:yumAnim:yumAnim", "-donutitem", "-perfcom", "-givedonut"}));
    EXPECT_TRUE(w.visible("donutBig")) << "giving does not close the close-up";
    EXPECT_TRUE(w.toggle("donuttoggle").isOn());
}

// The three stages' choices, as the station's panels offer them.
const std::vector<std::vector<std::string>> kDonutStages = {
    {"Pushrasberrybtn", "Pushbananabtn", "Pushbluebtn", "Pushpisbtn"},
    {"Pushcocobtn", "Pushalmondbtn", "Pushrainbtn", "Pushcookiebtn"},
    {"Pushlovbtn", "Pushstrawbtn", "Pushorbtn", "Pushcatbtn", "Pushmarbtn", "Pushhonbtn"},
};

// Every one of the 96 donuts, built on a fresh station and given: one is taken with thanks,
// every other is refused and the station starts again.
TEST_F(SecManagerTest, OfAllNinetySixDonutsOnlyBananaCoconutStrawberryIsTakenEveryOtherRefused) {
    // The fourteen layers of the three stages: 4 bases, 4 sprinkles and 6 finishes. Each has a
    // second object for the close-up, with "big" added to its name.
    const char* layers[] = {"rasdo", "banado", "pisdo", "bludo", "spcoco", "spalmond", "sprain", "spcookie", "spstraw",
                            "splov", "spor", "spcat", "spmar", "sphon"};
    std::vector<std::vector<std::string>> taken;
    for (const std::string& first : kDonutStages[0])
        for (const std::string& second : kDonutStages[1])
            for (const std::string& third : kDonutStages[2]) {
                const std::vector<std::string> choices = {first, second, third};
                SCOPED_TRACE(first + " " + second + " " + third);
                // Every donut starts from a newly loaded scene, so a flag left by the one before
                // cannot help or spoil it.
                w.restart();
                build(choices);
                takeAndSelect();
                // Leaves only the events of the giving, so the search for the clip below cannot
                // find an earlier one.
                w.events().clear();
                w.press("Pushgivedonut");
                const Events given = w.events().take();
                // The yum clip marks an accepted donut. It is noted, and the checks for a refusal
                // are skipped for it.
                if (std::ranges::find(given, "clip:yumAnim:yumAnim") != given.end()) {
                    taken.push_back(choices);
                    continue;
                }
                EXPECT_TRUE(booleansClear()) << "cleared the moment a donut that is not perfect is taken";
                EXPECT_TRUE(w.object("notthis").activeSelf());
                EXPECT_FALSE(w.object("donutitem").activeSelf());
                EXPECT_FALSE(w.object("enjoy").activeSelf());
                // The first panel is open again and, as checked below, the receiver is still
                // there, so the player can build and offer another.
                EXPECT_TRUE(w.object("donut1").activeSelf());
                for (const char* layer : layers)
                    for (const std::string& name : {std::string(layer), std::string(layer) + "big"})
                        EXPECT_FALSE(w.object(name).activeSelf()) << name;
                for (const char* icon : {"banadoitem", "rasdoitem", "bludoitem", "pisdoitem"})
                    EXPECT_FALSE(w.object(icon).activeSelf());
                EXPECT_TRUE(w.object("givedonut").activeSelf());
            }
    // Compares the whole list: an empty one or a second accepted donut would both fail.
    EXPECT_EQ(taken, (std::vector<std::vector<std::string>>{{"Pushbananabtn", "Pushcocobtn", "Pushstrawbtn"}}));
}

TEST_F(SecManagerTest, ARebuildIsJudgedOnlyByItsOwnChoices) {
    // Banana and coconut first, with the wrong finish; then a build that lacks both.
    build({"Pushbananabtn", "Pushcocobtn", "Pushlovbtn"});
    takeAndSelect();
    w.press("Pushgivedonut");
    // Strawberry is the one right choice in this build. If banana and coconut were still
    // remembered from the first, it would complete the set and the donut would wrongly count as
    // perfect.
    build({"Pushrasberrybtn", "Pushrainbtn", "Pushstrawbtn"});
    // Not selected again: the toggle is still on from the first donut, since a refusal does not
    // turn it off.
    w.press("Pushgetdonut");
    EXPECT_FALSE(w.sec().haveperfdonut);
    w.press("Pushgivedonut");
    EXPECT_TRUE(w.object("notthis").activeSelf());

    build({"Pushbananabtn", "Pushcocobtn", "Pushstrawbtn"});
    w.press("Pushgetdonut");
    EXPECT_TRUE(w.sec().haveperfdonut);
    // There is no event for perfcom, unlike in the test that shows it by hand, because here it was
    // hidden all along.
    EXPECT_EQ(pressed("Pushgivedonut"), (Events{"clip:yumAnim:yumAnim", "-donutitem", "-givedonut"}));
}

TEST_F(SecManagerTest, TheReceiverAsksForTheDonutWhenNoneIsSelected) {
    // Shown first so that swapping the refusal for the request is seen as two events.
    w.object("notthis").setActive(true);
    EXPECT_EQ(pressed("Pushgivedonut"), (Events{"+perfcom", "-notthis"}));

    // A toggle left on by a donut that has left the bar does not count.
    w.toggle("donuttoggle").setIsOn(true);
    w.object("perfcom").setActive(false);
    w.object("notthis").setActive(true);
    EXPECT_EQ(pressed("Pushgivedonut"), (Events{"+perfcom", "-notthis"}));

    // Nor does a donut in the bar that is not selected.
    build({"Pushbananabtn", "Pushcocobtn", "Pushstrawbtn"});
    w.press("Pushgetdonut");
    // Needed because the toggle was turned on above and would otherwise count as a selection.
    w.toggle("donuttoggle").setIsOn(false);
    w.press("Pushgivedonut");
    // The donut remains in the bar and the receiver remains in place: nothing was handed over,
    // although this is the perfect one.
    EXPECT_TRUE(w.object("donutitem").activeSelf());
    EXPECT_TRUE(w.object("givedonut").activeSelf());
}

TEST_F(SecManagerTest, TheSceneStartClearsTheDonutChoices) {
    // Stops after two stages, so the restart falls in the middle of a build with flags set and
    // layers on.
    for (const char* h : {"Pushbananabtn", "Pushcocobtn"}) w.press(h);
    EXPECT_TRUE(w.sec().bananaon);
    w.restart();
    // Flags, panels and layers must all be back at the start; a flag kept alone would let a later
    // build pass with choices it never had.
    EXPECT_TRUE(booleansClear());
    EXPECT_TRUE(w.object("donut1").activeSelf());
    EXPECT_FALSE(w.object("banado").activeSelf());
}

}  // namespace
