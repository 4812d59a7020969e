// The street and the rain: navigation, pick-ups, the tape deck's one exit, the women in the
// rain and the fridge box's button board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/GameManagerScene.h"

namespace {

using sv::testing::GameManagerWorld;
using Events = std::vector<std::string>;

// The street tests press handlers in a freshly started world and compare the noted events in
// order. Log lines and two stored flags are fed into the same list as the shown and hidden objects
// and the sounds, so a test can pin where they fall among them. The tape tests add two helpers:
// one puts an item in the bar and selects it, the other opens the deck with the sunset tape in it.
class GameManagerStreet : public ::testing::Test {
protected:
    void SetUp() override {
        w.start();
        // Log lines enter the event list with a "log:" prefix, which lets a test check that the
        // board's "step6 true" comes after the click and before the box opens.
        w.world().runtime().services().log.addSink([this](const sv::LogLine& line) { w.events().note("log:" + line.text); });
        // The condition is asked again later, after this loop has ended, so the flag's name is
        // captured by value; a reference to the loop variable would dangle.
        for (const char* flag : {"Gotpaper", "Gotlovepaper"})
            w.events().watch(std::string("flag:") + flag, [this, flag] { return w.save().has(flag); });
        // Drops what the start noted, so that tests begin with an empty list.
        w.events().clear();
    }
    // Puts every object an expected event changes into the other state first.
    void prepare(const Events& expected) { w.prepare(expected); }
    Events pressed(const std::string& handler) { return w.pressed(handler); }
    // An item in the bar, selected.
    void holding(const std::string& item, const std::string& select) {
        // Both steps are needed: an item that is visible in the bar but not selected does not
        // count as being in hand, as the tests of the deck and the drops show.
        w.object(item).setActive(true);
        w.press(select);
    }
    // The deck as the scene authors it, opened: the sunset tape in, its exit the only one.
    void openDeckWithSunsetTape() {
        w.press("Pushcassette1");
        // Opening the deck notes events of its own, which are removed here.
        w.events().clear();
    }
    std::vector<std::string> exitsShown() {
        std::vector<std::string> shown;
        // Exits are collected in this fixed order, whichever was shown first, so expected lists
        // must follow it: "topuddle" stands before "tolemonparty" even when the party exit was
        // there earlier.
        for (const char* exit : {"tosunset", "topuddle", "tonight", "tolemonparty"})
            if (w.visible(exit)) shown.push_back(exit);
        return shown;
    }

    GameManagerWorld w;
};

struct RowCase {
    const char* handler;
    Events events;
};

TEST_F(GameManagerStreet, NavigationShowsItsViewAndHidesItsNeighboursSilently) {
    // Walking to the pole is enough to store Gotpaper; the paper need not be taken. Returning to
    // the puddle also closes both of the rain woman's comments. As in the pool's table, the
    // missing "play:" events pin the silence.
    const std::vector<RowCase> cases = {
        {"Pushtostreet", {"+Roomstreet", "-Roomfan3", "-Roompole", "-Roomsunset", "-Roompuddle", "-Roomtonight"}},
        {"Pushtopole", {"+Roompole", "-Roomstreet", "flag:Gotpaper"}},
        {"Pushtosunset", {"+Roomsunset", "-Roomstreet", "-Roomposter", "-Roomsunsetwoman"}},
        {"Pushtoposter", {"+Roomposter", "-Roomsunset"}},
        {"Pushtosunsetwoman", {"+Roomsunsetwoman", "-Roomsunset"}},
        {"Pushtopuddle", {"+Roompuddle", "-Roomstreet", "-Roomloveposter", "-Roomumbrella", "-Roomrainwoman", "-lovecom", "-morecom"}},
        {"Pushtoloveposter", {"+Roomloveposter", "-Roompuddle"}},
        {"Pushrainwoman1", {"+Roomumbrella", "-Roompuddle"}},
        {"Pushrainwoman2", {"+Roomrainwoman", "-Roompuddle"}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.handler);
        prepare(c.events);
        EXPECT_EQ(pressed(c.handler), c.events);
    }
}

TEST_F(GameManagerStreet, PickUpsTakeTheSpotAwayAndOpenTheCloseUp) {
    // Gotpaper appears here as well as in the navigation table because each test has its own save,
    // in which the flag is not yet stored. Taking the drops also changes the picture of the woman,
    // from rainwoman1 to rainwoman2.
    const std::vector<RowCase> cases = {
        {"Pushgetpaper", {"-getpaper", "+paper_item", "+paperBig", "play:Item", "flag:Gotpaper"}},
        {"Pushgetlovepaper", {"-getlovepaper", "+lovepaper_item", "+lovepaperBig", "play:Item", "flag:Gotlovepaper"}},
        {"Pushgetdrops", {"-getdrops", "-rainwoman1", "+drops_item", "+dropsBig", "+rainwoman2", "play:Item"}},
        {"Pushgetpuddle", {"-getpuddle", "+puddle_item", "+puddleBig", "play:Item"}},
        {"Pushgetnighttape", {"-getnighttape", "+nighttape_item", "+nighttapeBig", "play:Item"}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.handler);
        prepare(c.events);
        EXPECT_EQ(pressed(c.handler), c.events);
    }
}

TEST_F(GameManagerStreet, EachTapeInTheDeckGivesItsOneExit) {
    openDeckWithSunsetTape();
    EXPECT_EQ(exitsShown(), (std::vector<std::string>{"tosunset"}));
    // A tape's bar item, the handler that selects it, the events of putting it in and the one exit
    // that must then be visible.
    struct Tape {
        const char* item;
        const char* select;
        Events inserted;
        const char* exit;
    };
    // The rows form a chain and cannot be reordered, because each tape removes only the one before
    // it. The puddle tape replaces the sunset tape, which has no bar item to return; the night
    // tape gives puddle_item back, and the party tape gives nighttape_item back.
    const std::vector<Tape> tapes = {
        {"puddle_item", "Puddleitem", {"play:Drop", "-puddle_item", "+puddlein", "-sunsetin", "-tosunset", "+topuddle"}, "topuddle"},
        {"nighttape_item", "Nighttapeitem", {"play:Drop", "-nighttape_item", "+puddle_item", "-puddlein", "+nightin", "-topuddle", "+tonight"}, "tonight"},
        {"lemonparty_item", "Lemonpartyitem", {"play:Drop", "-lemonparty_item", "+nighttape_item", "-nightin", "+lemonin", "-tonight",
                                                 "+tolemonparty"},
         "tolemonparty"},
    };
    for (const Tape& tape : tapes) {
        SCOPED_TRACE(tape.item);
        holding(tape.item, tape.select);
        EXPECT_EQ(pressed("Pushcassette2"), tape.inserted);
        EXPECT_EQ(exitsShown(), (std::vector<std::string>{tape.exit}));
        EXPECT_TRUE(w.visible("cassette2"));  // the deck stays open
    }
    // With no tape in hand a tap gives the tape back to the bar and shuts the deck on the
    // sunset's tape again; a tap on the closed deck opens it, the next shuts it.
    EXPECT_EQ(pressed("Pushcassette2"), (Events{"play:Drop", "-lemonin", "-tolemonparty", "+lemonparty_item", "+sunsetin",
                                                "+tosunset", "-cassette2", "+cassette1"}));
    EXPECT_EQ(exitsShown(), (std::vector<std::string>{"tosunset"}));
    // Selects something that is no tape, so the party tape, now back in the bar, is not in hand
    // for the next taps.
    w.press("Tulipitem");
    EXPECT_EQ(pressed("Pushcassette1"), (Events{"+cassette2", "-cassette1", "play:Drop"})) << "no tape in hand: it opens";
    // With the sunset tape inside there is nothing to give back, so the deck only shuts.
    EXPECT_EQ(pressed("Pushcassette2"), (Events{"play:Drop", "-cassette2", "+cassette1"}));
    // With a tape in hand one tap on the shut deck opens it and puts the tape in.
    holding("puddle_item", "Puddleitem");
    // The events of opening come first and those of inserting follow, but the Drop sound is played
    // once, not once for each half.
    EXPECT_EQ(pressed("Pushcassette1"),
              (Events{"+cassette2", "-cassette1", "play:Drop", "-puddle_item", "+puddlein", "-sunsetin", "-tosunset", "+topuddle"}));
    EXPECT_EQ(exitsShown(), (std::vector<std::string>{"topuddle"}));
}

// A tape that the next one replaces comes back to the bar, and so does the one the deck gives
// back: every road can be taken again.
TEST_F(GameManagerStreet, ATapeTakenOutComesBackToTheBar) {
    openDeckWithSunsetTape();
    holding("puddle_item", "Puddleitem");
    w.press("Pushcassette2");
    holding("nighttape_item", "Nighttapeitem");
    EXPECT_EQ(pressed("Pushcassette2"),
              (Events{"play:Drop", "-nighttape_item", "+puddle_item", "-puddlein", "+nightin", "-topuddle", "+tonight"}));
    holding("lemonparty_item", "Lemonpartyitem");
    EXPECT_EQ(pressed("Pushcassette2"), (Events{"play:Drop", "-lemonparty_item", "+nighttape_item", "-nightin", "+lemonin",
                                                "-tonight", "+tolemonparty"}));
    // Selected without being placed in the bar by the test: the night tape has already brought it
    // back.
    w.press("Puddleitem");
    w.press("Pushcassette2");
    // The puddle tape hides only the sunset's exit, so going back from the party tape leaves
    // tolemonparty visible beside topuddle.
    EXPECT_EQ(exitsShown(), (std::vector<std::string>{"topuddle", "tolemonparty"}));
}

TEST_F(GameManagerStreet, TapesOutOfOrderLeaveTwoExits) {
    openDeckWithSunsetTape();
    holding("nighttape_item", "Nighttapeitem");
    w.press("Pushcassette2");
    // The night tape takes out the puddle tape and its exit, neither of which is there. The sunset
    // tape it skipped therefore stays in, with its exit.
    EXPECT_EQ(exitsShown(), (std::vector<std::string>{"tosunset", "tonight"}));
    EXPECT_TRUE(w.visible("sunsetin"));
    EXPECT_TRUE(w.visible("nightin"));
}

TEST_F(GameManagerStreet, ATapeInTheBarButNotSelectedClosesTheDeck) {
    openDeckWithSunsetTape();
    // In the bar but not selected: the tap counts as one with an empty hand, and the tape stays
    // where it is.
    w.object("puddle_item").setActive(true);
    EXPECT_EQ(pressed("Pushcassette2"), (Events{"play:Drop", "-cassette2", "+cassette1"}));
    EXPECT_TRUE(w.visible("puddle_item"));
}

TEST_F(GameManagerStreet, TheWomanInTheRainWantsTheLoveSliced) {
    // Nothing selected: she asks for love.
    EXPECT_EQ(pressed("Pushwomanbig"), (Events{"+lovecom"}));
    EXPECT_EQ(pressed("Pushlovecom"), (Events{"-lovecom"}));
    // The whole love is too much: she says so and it stays in the bar, also with the sliced
    // love in the bar beside it.
    w.object("slicedlove_item").setActive(true);
    holding("love_item", "Loveitem");
    EXPECT_EQ(pressed("Pushwomanbig"), (Events{"+morecom"}));
    EXPECT_TRUE(w.visible("love_item"));
    EXPECT_EQ(pressed("Pushmorecom"), (Events{"-morecom"}));
    // Coming back into the rain closes both comments.
    w.press("Pushwomanbig");
    // Makes Roomstreet visible so that its hiding is noted. The other neighbours and lovecom are
    // already hidden and leave no event, which is why the list below is shorter than the row in
    // the navigation table.
    prepare({"-Roomstreet"});
    EXPECT_EQ(pressed("Pushtopuddle"), (Events{"+Roompuddle", "-Roomstreet", "-morecom"}));
    // The sliced love she takes.
    w.press("Slicedloveitem");
    // Both comments are switched on by hand, since normally one shows at a time, to prove that
    // accepting the sliced love closes either.
    w.object("lovecom").setActive(true);
    w.object("morecom").setActive(true);
    w.events().clear();
    EXPECT_EQ(pressed("Pushwomanbig"), (Events{"+womanbig2", "-womanbig1", "-slicedlove_item", "-lovecom", "-morecom"}));
}

TEST_F(GameManagerStreet, TheDropsFillTheTableChainsThirdPlaceOnlyWhenSelected) {
    // The fixture does not watch animations, so the two whose clips are expected below are
    // registered here.
    w.watchClipsOf({"dropsAnim", "creamAnim"});
    // Makes bluedropsmini visible, otherwise its removal would leave no event.
    prepare({"-bluedropsmini"});
    // Three attempts narrow the condition down: drops absent, drops in the bar but unselected,
    // drops selected. The first two must do nothing at all.
    EXPECT_EQ(pressed("Pushsetdrops"), Events{});
    w.object("drops_item").setActive(true);
    EXPECT_EQ(pressed("Pushsetdrops"), Events{});
    w.press("Dropsitem");
    EXPECT_EQ(pressed("Pushsetdrops"), (Events{"-drops_item", "-setdrops", "-bluedropsmini", "+dropstablemini", "+creambluemini",
                                               "+dropsmic", "clip:dropsAnim:dropsAnim2", "clip:creamAnim:creamAnim", "play:Soft"}));
}

// The board's presses by button, with "Gotpaper" or not, and what the log and the box show.
struct Presses {
    const char* name;
    std::vector<std::string> buttons;
    bool paper;
    // One log line for each button, in the order pressed.
    std::vector<std::string> lines;
    // Whether the box is open after the last press, not whether that press opened it.
    bool opens;
};

TEST_F(GameManagerStreet, TheFridgeBoxBoardCountsItsCodeOnlyWithThePaper) {
    const std::string L = "PushLbtn", seven = "Push7btn", maru = "Pushmarubtn", dash = "Pushdashbtn", reset = "Pushfrrestbtn";
    // The code is L, 7, maru, dash, L, L. A wrong press clears all steps and is not taken as a new
    // beginning: in L, L, L the second clears step1 and only the third sets it again. In the reset
    // case the 7 right after the reset finds no step1 and gives "all false". An extra L after the
    // sixth step clears the steps, yet the box stays open.
    const std::vector<Presses> cases = {
        {"the code", {L, seven, maru, dash, L, L}, true,
         {"step1 true", "step2 true", "step3 true", "step4 true", "step5 true", "step6 true"}, true},
        {"the code without the paper", {L, seven, maru, dash, L, L}, false,
         {"all false", "all false", "all false", "all false", "all false", "all false"}, false},
        {"a wrong press starts over; L starts again", {L, seven, seven, L}, true, {"step1 true", "step2 true", "all false", "step1 true"}, false},
        {"L, L is wrong", {L, L, L}, true, {"step1 true", "all false", "step1 true"}, false},
        {"7 where the second L belongs", {L, seven, maru, dash, seven}, true,
         {"step1 true", "step2 true", "step3 true", "step4 true", "all false"}, false},
        {"reset in the middle", {L, seven, reset, seven, L, seven, maru, dash, L, L}, true,
         {"step1 true", "step2 true", "all false", "all false", "step1 true", "step2 true", "step3 true", "step4 true", "step5 true",
          "step6 true"}, true},
        {"wrong presses before L do not count", {dash, maru, seven, L}, true, {"all false", "all false", "all false", "step1 true"}, false},
        {"an L after the code is done", {L, seven, maru, dash, L, L, L}, true,
         {"step1 true", "step2 true", "step3 true", "step4 true", "step5 true", "step6 true", "all false"}, true},
    };
    for (const Presses& c : cases) {
        SCOPED_TRACE(c.name);
        // A world of its own for each case, because steps and an opened box would carry over to
        // the next.
        GameManagerWorld fresh;
        fresh.start();
        if (c.paper) fresh.save().record("Gotpaper");
        // The flag and the item in the bar go together here, so the case without the paper has
        // neither.
        fresh.object("paper_item").setActive(c.paper);
        std::vector<std::string> lines;
        fresh.world().runtime().services().log.addSink([&lines](const sv::LogLine& line) { lines.push_back(line.text); });
        for (const std::string& button : c.buttons) {
            fresh.events().clear();
            fresh.press(button);
            // The click must come first, and for wrong presses and presses without the paper as
            // well.
            EXPECT_EQ(fresh.events().take().front(), "play:Click") << button;
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(fresh.visible("fridgeboxdoor2"), c.opens);
        // The buttons disappear with the opening, so the two are always opposites.
        EXPECT_EQ(fresh.visible("fridgebuttons"), !c.opens);
    }
}

TEST_F(GameManagerStreet, TheSixthPressOpensTheBoxAndTakesThePaper) {
    w.save().record("Gotpaper");
    w.object("paper_item").setActive(true);
    // Five of the six presses are made here, so that the events of the last one can be compared
    // alone.
    for (const char* button : {"PushLbtn", "Push7btn", "Pushmarubtn", "Pushdashbtn", "PushLbtn"}) w.press(button);
    EXPECT_TRUE(w.gm().frstep5);
    // The step is logged before the box opens, and the paper leaves the bar last, being used up by
    // the solved code.
    EXPECT_EQ(pressed("PushLbtn"), (Events{"play:Click", "log:step6 true", "+unlock7", "-fridgebuttons", "-fridgeboxdoor1",
                                            "+fridgeboxdoor2", "-paper_item"}));
    EXPECT_TRUE(w.gm().frstep6);
    // A new scene starts the board empty; the paper's flag lets it count at once.
    w.restart();
    EXPECT_FALSE(w.gm().frstep1);
    EXPECT_TRUE(w.visible("fridgebuttons"));
    // The log sink is added again for the restarted scene; without it the press below would show
    // its click but no log line.
    w.world().runtime().services().log.addSink([this](const sv::LogLine& line) { w.events().note("log:" + line.text); });
    // The steps are lost with the old scene but Gotpaper is stored, so the first L counts at once,
    // though nothing here has put the paper back in the bar.
    EXPECT_EQ(pressed("PushLbtn"), (Events{"play:Click", "log:step1 true"}));
}

}  // namespace
