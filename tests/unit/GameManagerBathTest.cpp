// The bathroom and the wax room: navigation and pick-ups, the bath door, the curtain and the
// duck family, the duck sequence of the sink lock, the sink door, the candles, the wax key and
// the pecker, and what of them a restart keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/fixtures/GameManagerScene.h"
#include "tests/fixtures/ItemUseRows.h"

namespace {

using sv::testing::GameManagerWorld;
using Events = std::vector<std::string>;

// Presses scene handlers by name and compares the events that follow: + and - for an object shown
// or hidden, play for a sound, clip for an animation and flag for a saved flag. Each test gets its
// own world, with the flags and animated objects to watch named in SetUp.
class GameManagerBath : public ::testing::Test {
protected:
    void SetUp() override {
        w.start();
        w.watch({"Gotbathdoor", "Gotsetduck", "Gotducklove", "Gotducklock", "Gotye1", "Gotye2"},
                GameManagerWorld::animatedObjects());
    }
    void restart() { w.restart(); }
    // Takes the events the next press should cause and is called just before it, because an object
    // already in its target state gives no event.
    void prepare(const Events& expected) { w.prepareAfterClips(expected); }
    Events pressed(const std::string& handler) { return w.pressed(handler); }
    // The icon is shown before the item is pressed; using the item up can then be seen as the
    // icon's removal.
    void select(const std::string& item, const std::string& icon) {
        w.object(icon).setActive(true);
        w.press(item);
    }
    sv::Log& log() { return w.world().runtime().services().log; }
    // Keeps only the lines of the duck sequence logged from the given position on, so other
    // logging cannot upset the comparison.
    std::vector<std::string> logAfter(std::size_t from) {
        std::vector<std::string> lines;
        for (const auto& line : log().since(from))
            if (line.text.starts_with("step") || line.text == "all false") lines.push_back(line.text);
        return lines;
    }
    // As the scene has them: the sink lock's lamps start out.
    void lampsOff() {
        for (int i = 1; i <= 7; ++i) w.object("dlamp" + std::to_string(i)).setActive(false);
    }
    // Counts the leading steps that are set and fails the test if a later one is set too. With
    // steps 1 and 3 set but not 2, it returns 1 and reports step 3.
    int stepsDone() {
        const auto& g = w.gm();
        const bool steps[] = {g.dstep1, g.dstep2, g.dstep3, g.dstep4, g.dstep5, g.dstep6, g.dstep7};
        int done = 0;
        while (done < 7 && steps[done]) ++done;
        for (int later = done; later < 7; ++later) EXPECT_FALSE(steps[later]) << "steps done are a prefix";
        return done;
    }

    GameManagerWorld w;
};

struct RowCase {
    const char* handler;
    Events events;
};

TEST_F(GameManagerBath, NavigationPickUpsAndSimpleRowsApplyInOrder) {
    const std::vector<RowCase> cases = {
        {"Pushtobathroom", {"+Roombath", "-Roombathhall"}},
        {"Pushtosink", {"+Roomsink", "-Roombath"}},
        {"Pushtotile", {"+Roomtile", "-Roombath"}},
        {"Pushtotub", {"+Roomtub", "-Roombath", "-Roomlemon2", "-Roomlemon1"}},
        {"Pushtobathwindow", {"+Roombathwindow", "-Roombath"}},
        {"PushBacktobath", {"+Roombath", "-Roomtile", "-Roomtub", "-Roombathwindow", "-Roomsink"}},
        {"Pushtoroomwax", {"+Roomwax", "-Roomart", "-Roomwaxtable"}},
        {"Pushtoroomwaxtable", {"+Roomwaxtable", "-Roomwax"}},
        {"Pushcurtain1", {"+curtain2", "-curtain1", "play:Cloth"}},
        {"Pushsinklock", {"+sinklockBig"}},
        {"Pushsinklockclose", {"-sinklockBig"}},
        {"Pushgetbook", {"+book_item", "+bookBig", "-getbook", "play:Item"}},
        {"Pushgetyellowcan2", {"+yellowcan_item2", "+yellowcanBig", "-getyellowcan2", "play:Item"}},
        {"Pushrunwater", {"-runwater", "clip:bathAnim:bathAnim", "play:Water"}},
        {"Pushgetwaxkey", {"+waxkey_item", "+waxkeyBig", "-getwaxkey", "play:Item"}},
        {"Pushgetwax", {"+wax_item", "+waxBig", "-waxmini", "-getwax", "play:Item"}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.handler);
        // The rows share one world, so each must be prepared afresh: Pushtosink hides Roombath,
        // which PushBacktobath later shows again.
        prepare(c.events);
        EXPECT_EQ(pressed(c.handler), c.events);
    }
}

// A row holds the handler, the icon of the item it needs and the events of a successful use, the
// icon's removal among them.
TEST_F(GameManagerBath, UsesNeedTheirItemSelectedAndUseItUp) {
    sv::testing::expectItemUses(
        w, {
               {"Pushsetduck", "duck_item",
                {"+winduck", "+winduckmini", "-setduck", "-duck_item", "play:Soft", "flag:Gotsetduck"}},
               {"Pushwaxkeyhole", "waxkey_item",
                {"-waxkey_item", "-waxkeyhole", "clip:waxkeyAnim:waxkeyAnim", "play:Unlock"}},
               {"Pushsetpecker", "pecker_item",
                {"+holemini", "-pecker_item", "-setpecker", "clip:peckerAnim:peckerAnim"}},
           });
}

// Without the key there is no event at all, not even a refusal. The key opens the door, is used up
// and leaves Gotbathdoor behind; from then on the door opens with neither the key nor a second
// flag.
TEST_F(GameManagerBath, BathDoorOpensWithTheKeyThenWithoutItAndStaysShutSilentlyBefore) {
    EXPECT_TRUE(pressed("Pushbathdoor").empty());
    select("Bathkeyitem", "bathkey_item");
    EXPECT_EQ(pressed("Pushbathdoor"), (Events{"+bathdoor2", "-bathdoor1", "-bathkey_item", "play:Door", "flag:Gotbathdoor"}));
    prepare({"+bathdoor2", "-bathdoor1"});
    EXPECT_EQ(pressed("Pushbathdoor"), (Events{"+bathdoor2", "-bathdoor1", "play:Door"}));
    restart();
    // The door itself is shut again after a restart, but the saved flag still lets it open without
    // the key.
    EXPECT_TRUE(w.visible("bathdoor1"));
    EXPECT_EQ(pressed("Pushbathdoor"), (Events{"+bathdoor2", "-bathdoor1", "play:Door"}));
}

// Pushcurtain2 has two outcomes: it merely turns the curtain back, or it also brings the family.
// The second needs the duck set and may happen once, so the plain outcome is checked before, after
// and again following a restart.
TEST_F(GameManagerBath, TheFamilyComesOnceTheFirstTimeTheCurtainOpensAfterTheDuckIsSet) {
    const Events turnsBack = {"+curtain1", "-curtain2", "play:Cloth"};
    w.press("Pushcurtain1");
    EXPECT_EQ(pressed("Pushcurtain2"), turnsBack) << "before the duck sits on the window";
    select("Duckitem", "duck_item");
    w.press("Pushsetduck");
    w.press("Pushcurtain1");
    EXPECT_EQ(pressed("Pushcurtain2"), (Events{"+duckfam", "+duckfammini", "-winduck", "-winduckmini", "+curtain1",
                                               "-curtain2", "clip:duckAnim:duckyAnim", "play:Cloth", "flag:Gotducklove"}));
    EXPECT_TRUE(w.gm().yeslove);
    w.world().wait(2.0);
    w.press("Pushcurtain1");
    EXPECT_EQ(pressed("Pushcurtain2"), turnsBack) << "the family has come";
    restart();
    EXPECT_TRUE(w.gm().yeslove);
    EXPECT_TRUE(w.visible("duckfam"));
    w.press("Pushcurtain1");
    EXPECT_EQ(pressed("Pushcurtain2"), turnsBack) << "after a restart";
}

// The duck sequence: taps from a given number of steps done, the steps done after each.
struct SequenceCase {
    // Printed on failure, and for the last row also compared in the loop below, so both texts must
    // stay the same.
    const char* name;
    // One expected step count belongs to each tap; the loop reads both lists with the same index,
    // so they must be equally long.
    std::vector<const char*> taps;
    std::vector<int> stepsAfter;
};

// The same button serves several steps: small yellow is right for steps 1, 2 and 6, small black
// for 5 and 7. Whether a tap is right depends on how many steps are done.
const std::vector<const char*> kSolution = {"Pushyelsm", "Pushyelsm", "Pushblkbig", "Pushyelbig",
                                            "Pushblksm", "Pushyelsm", "Pushblksm"};

TEST_F(GameManagerBath, DuckSequenceAcceptsOnlyTheNextStepAndAWrongTapStartsAgain) {
    // Without this flag each tap would reset the sequence, as a later test shows.
    w.save().record("Gotducklove");
    // A wrong tap falls back to 0 and does not count as a new first step: the third small yellow
    // gives 0, and only the fourth gives 1. In the row named for steps 4 and 6, small black comes
    // when four and six steps are done.
    const std::vector<SequenceCase> cases = {
        {"the solution", kSolution, {1, 2, 3, 4, 5, 6, 7}},
        {"a third yellow small", {"Pushyelsm", "Pushyelsm", "Pushyelsm", "Pushyelsm"}, {1, 2, 0, 1}},
        {"black small at step 4 and at step 6",
         {"Pushyelsm", "Pushyelsm", "Pushblkbig", "Pushyelbig", "Pushblksm", "Pushyelsm", "Pushblksm"},
         {1, 2, 3, 4, 5, 6, 7}},
        {"black small elsewhere", {"Pushblksm", "Pushyelsm", "Pushblksm", "Pushyelsm", "Pushyelsm", "Pushblksm"},
         {0, 1, 0, 1, 2, 0}},
        {"big ones out of turn", {"Pushyelbig", "Pushblkbig", "Pushyelsm", "Pushyelsm", "Pushyelbig"}, {0, 0, 1, 2, 0}},
        {"reset", {"Pushyelsm", "Pushyelsm", "Pushblkbig", "Pushduckreset", "Pushduckreset"}, {1, 2, 3, 0, 0}},
        {"after the seventh step", {"Pushyelsm"}, {0}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The last row must start from a finished sequence, so it plays the solution instead of
        // resetting. That works because the row before it ends on a reset and leaves no steps
        // done.
        if (std::string(c.name) != "after the seventh step") w.press("Pushduckreset");
        else for (const char* tap : kSolution) w.press(tap);
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            const std::size_t from = log().count();
            const Events heard = pressed(c.taps[i]);
            // Only the first event is compared, since the lamps and the lock that may follow
            // differ from step to step.
            EXPECT_EQ(heard.front(), "play:Keyboard") << "tap " << i;
            const int done = stepsDone();
            EXPECT_EQ(done, c.stepsAfter[i]) << "tap " << i;
            // A tap was right only if it raised the count by exactly one, or to 1 on the first
            // tap. Counts of 1, 2, 0, 1 thus expect step1 true, step2 true, all false and step1
            // true.
            const std::string line = done > 0 && (i == 0 ? done == 1 : done == c.stepsAfter[i - 1] + 1)
                                         ? "step" + std::to_string(done) + " true"
                                         : "all false";
            EXPECT_EQ(logAfter(from), std::vector<std::string>{line}) << "tap " << i;
        }
    }
}

TEST_F(GameManagerBath, TheSeventhStepOpensTheSinkLockEveryTimeItIsEntered) {
    w.save().record("Gotducklove");
    // The second round repeats the opening with the flag already saved: the lock opens and sounds
    // as before, but Gotducklock is not recorded again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Undoes the opening of the round before, so that showing unlock4 and hiding sinklock are
        // changes again.
        prepare({"+unlock4", "-sinklock"});
        lampsOff();
        // The first six taps, each lighting the lamp of its step: the tap at index 2 lights
        // dlamp3. The seventh is pressed apart because it also opens the lock.
        for (std::size_t i = 0; i + 1 < kSolution.size(); ++i)
            EXPECT_EQ(pressed(kSolution[i]), (Events{"play:Keyboard", "+dlamp" + std::to_string(i + 1)})) << i;
        const std::size_t from = log().count();
        const Events last = pressed(kSolution.back());
        const Events opened = round == 0 ? Events{"play:Keyboard", "+dlamp7", "+unlock4", "-sinklock", "flag:Gotducklock", "play:Unlock"}
                                         : Events{"play:Keyboard", "+dlamp7", "+unlock4", "-sinklock", "play:Unlock"};
        EXPECT_EQ(last, opened);
        EXPECT_EQ(logAfter(from), std::vector<std::string>{"step7 true"});
        // Small black was the right seventh tap, but with all seven steps done no step is left for
        // it to match. The reset clears steps and lamps and leaves the lock open.
        EXPECT_EQ(pressed("Pushblksm"), (Events{"play:Keyboard", "-dlamp1", "-dlamp2", "-dlamp3", "-dlamp4", "-dlamp5", "-dlamp6",
                                                "-dlamp7"}))
            << "a further tap resets and the lamps go out";
        EXPECT_EQ(stepsDone(), 0);
        EXPECT_TRUE(w.visible("unlock4"));
    }
}

// Gotducklove is not recorded here, so even small yellow, the right first step, resets. With the
// lamps already out the reset has none to hide, and the key sound is the only event.
TEST_F(GameManagerBath, WithoutTheFamilyEveryDuckTapResets) {
    lampsOff();
    for (const char* tap : {"Pushyelsm", "Pushblkbig", "Pushyelbig", "Pushblksm", "Pushduckreset"}) {
        SCOPED_TRACE(tap);
        const std::size_t from = log().count();
        EXPECT_EQ(pressed(tap), Events{"play:Keyboard"});
        EXPECT_EQ(stepsDone(), 0);
        EXPECT_EQ(logAfter(from), std::vector<std::string>{"all false"});
    }
}

TEST_F(GameManagerBath, SinkDoorSlidesToAndFroOnlyOnceTheLockIsOpen) {
    sv::SceneObject& door = w.object("sinkdoor");
    door.setLocalPosition({-112, 336});
    EXPECT_EQ(pressed("Pushsinkdoor"), Events{"play:Soft"});
    EXPECT_EQ(door.localPosition().x, -112);
    // The flag goes straight into the save and works at the next press, without a restart.
    w.save().record("Gotducklock");
    // The door moves between x = -112 and x = 52 and keeps its y; sinkset is true only at 52.
    // Three presses end at 52, so the restart below has a true sinkset to clear.
    for (const float x : {52.0f, -112.0f, 52.0f}) {
        EXPECT_EQ(pressed("Pushsinkdoor"), (Events{"play:Soft", "play:Slide"}));
        EXPECT_EQ(door.localPosition().x, x);
        EXPECT_EQ(door.localPosition().y, 336);
        EXPECT_EQ(w.gm().sinkset, x == 52.0f);
    }
    restart();
    EXPECT_FALSE(w.gm().sinkset);
}

struct CandleCase {
    const char* place;
    const char* candle;  // the select handler
    const char* icon;
    // Leaves out the removal of the candle's icon, which depends on the candle used; the test
    // appends it.
    Events placed;
};

TEST_F(GameManagerBath, EitherPlaceTakesEitherCandleAndNeitherSelectedDoesNothing) {
    const Events first = {"-setcan1", "+ye1", "+yemini1", "+yemic1", "play:Soft"};
    const Events second = {"-setcan2", "+ye1b", "+yemini2", "+yemic2", "play:Soft"};
    const std::vector<CandleCase> cases = {
        {"Pushsetcan1", "Yellowcanitem", "yellowcan_item", first}, {"Pushsetcan1", "Yellowcanitem2", "yellowcan_item2", first},
        {"Pushsetcan2", "Yellowcanitem", "yellowcan_item", second}, {"Pushsetcan2", "Yellowcanitem2", "yellowcan_item2", second},
    };
    for (const CandleCase& c : cases) {
        SCOPED_TRACE(std::string(c.place) + " " + c.candle);
        prepare(c.placed);
        // Both candles are in the bar, so the exact list of events also proves that the one not
        // selected stays.
        w.object("yellowcan_item").setActive(true);
        w.object("yellowcan_item2").setActive(true);
        // A refused item must leave the place free, as the candle is set there right afterwards.
        select("Tulipitem", "tulip_item");
        EXPECT_EQ(pressed(c.place), Events{"play:Refuse"}) << "another item refused, nothing else";
        w.press(c.candle);
        Events expected = c.placed;
        expected.push_back(std::string("-") + c.icon);
        EXPECT_EQ(pressed(c.place), expected);
    }
}

class GameManagerCandles : public GameManagerBath {
protected:
    // Tries the first candle with nothing selected, then with the lighter, and returns only the
    // events of the second. The lighter is selected once and stays selected for both; after one
    // candle it must still be in the bar and the key hole hidden.
    Events lightFirstThen(const char* first, const char* second) {
        for (const char* shown : {"ye1", "ye1b", "yemini1", "yemini2", "yemic1", "yemic2"}) w.object(shown).setActive(true);
        w.press(first);
        EXPECT_FALSE(w.visible("yec1") || w.visible("yec2")) << "nothing selected";
        select("Lighteritem", "lighter_item");
        w.press(first);
        EXPECT_TRUE(w.visible("lighter_item")) << "one candle leaves the lighter in the bar";
        EXPECT_FALSE(w.visible("waxkeyhole"));
        w.world().wait(2.0);
        return pressed(second);
    }
    // The red candle melted and the fire lit: the candles are the lighter's last use.
    void lighterDoneElsewhere() {
        w.save().record("Gotmelt");
        w.save().record("Gotsetfire");
    }
};

// Lit while the red candle or the fire still waits, the candles leave the lighter in the bar.
TEST_F(GameManagerCandles, LitFirstTheyLeaveTheLighterForWhatIsStillToLight) {
    // The lighter is used up only when both flags are saved, so none or just one of them must
    // leave it in the bar, though the key hole appears all the same.
    for (const std::vector<const char*>& done : {std::vector<const char*>{}, {"Gotmelt"}, {"Gotsetfire"}}) {
        SCOPED_TRACE(done.empty() ? "neither" : done.front());
        // Emptying the save before the restart keeps the flags of one round, those of the candles
        // included, out of the next.
        w.save().deleteAll();
        restart();
        for (const char* flag : done) w.save().record(flag);
        const Events events = lightFirstThen("Pushye1", "Pushye1b");
        EXPECT_TRUE(std::find(events.begin(), events.end(), "+waxkeyhole") != events.end());
        EXPECT_TRUE(w.visible("lighter_item"));
    }
}

TEST_F(GameManagerCandles, TheFirstCandleThenTheSecondShowsTheKeyHoleAndUsesTheLighterUp) {
    lighterDoneElsewhere();
    // The clip and the lighter's sound are expected twice, once for the candle and once more when
    // the pair is complete. The mini and mic objects numbered 2 give way to those numbered 4.
    EXPECT_EQ(lightFirstThen("Pushye1", "Pushye1b"),
              (Events{"+yec2", "clip:yeAnim2:yeAnim2", "-yemini2", "-yemic2", "+yemini4", "+yemic4", "play:Lighter",
                      "flag:Gotye2", "+waxkeyhole", "-lighter_item", "clip:yeAnim2:yeAnim2", "play:Lighter"}));
}

TEST_F(GameManagerCandles, TheSecondCandleThenTheFirstDoesTheSame) {
    lighterDoneElsewhere();
    // The mirror of the test above: here the objects numbered 1 give way to those numbered 3, and
    // the flag is Gotye1.
    EXPECT_EQ(lightFirstThen("Pushye1b", "Pushye1"),
              (Events{"+yec1", "clip:yeAnim1:yeAnim1", "-yemini1", "-yemic1", "+yemini3", "+yemic3", "play:Lighter",
                      "flag:Gotye1", "+waxkeyhole", "-lighter_item", "clip:yeAnim1:yeAnim1", "play:Lighter"}));
}

TEST_F(GameManagerBath, AfterARestartOneCandleCompletesThePairWithTheOtherOnesFlag) {
    // Gotye1 stands for a first candle lit before the restart. The other two flags make the second
    // candle the lighter's last use, so it leaves the bar.
    for (const char* flag : {"Gotye1", "Gotmelt", "Gotsetfire"}) w.save().record(flag);
    restart();
    // No candle was placed in this world, so the second one is shown by hand before it is lit.
    w.object("ye1b").setActive(true);
    select("Lighteritem", "lighter_item");
    w.press("Pushye1b");
    EXPECT_TRUE(w.visible("waxkeyhole"));
    EXPECT_FALSE(w.visible("lighter_item"));
}

}  // namespace
