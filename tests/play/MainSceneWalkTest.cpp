// A walk through the entrance of the real main scene: each place offers exactly its ways and
// things to tap, a close-up or a panel blocks the view beneath it (the bar and the header
// stay above close-ups), and one whole session reaches every button the entrance needs, so
// that a person can play it through.

#include "tests/play/MainScenePlay.h"

namespace sv::play {
namespace {

// The header's buttons and the bar's put-away, there at every place.
const Handlers kHeader = {"PushhintBtn", "PushsetBtn", "SetAllTogglesOff"};

Handlers with(Handlers handlers, const Handlers& more) {
    handlers.insert(more.begin(), more.end());
    return handlers;
}

std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back(prefix + std::to_string(n));
    return names;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) { to.insert(to.end(), more.begin(), more.end()); }

using MainSceneWalk = MainScenePlay;

TEST_F(MainSceneWalk, EachPlaceOffersExactlyItsWaysAndThings) {
    struct Place {
        std::vector<std::string> way;  // from the start
        Handlers offers;
    };
    const std::vector<std::string> switches = numbered("Pushon", 16);
    const auto then = [](std::vector<std::string> way, const std::vector<std::string>& more) {
        append(way, more);
        return way;
    };
    const std::vector<std::string> hall = {"Pushtoroom4", "Pushtohall"};
    const std::vector<std::string> dining = {"Pushtoroom4", "Pushtoroom3", "Pushtodining"};
    const std::vector<std::string> kitchen = then(dining, {"PushBacktokitchen"});
    const Place places[] = {
        // The views.
        {{}, with(kHeader, {"Pushtotulip", "Pushtocabinet", "Pushlock", "Pushletter", "Pushtoroom4", "Pushtoroom2"})},
        {{"Pushtotulip"}, with(kHeader, {"Pushvase1", "PushBackto1"})},
        {{"Pushtocabinet"}, with(kHeader, {"Pushcabidoor1", "Pushcabilock", "PushBackto1"})},
        {{"Pushtoroom2"}, with(kHeader, {"Pushtofan1", "Pushtofan2", "Pushtofan3", "Pushtoroom1", "Pushtoroom3"})},
        {{"Pushtoroom2", "Pushtofan1"}, with(kHeader, {"Pushnapkin", "PushBackto2"})},
        {{"Pushtoroom2", "Pushtofan2"}, with(kHeader, {"PushBackto2", "Pushtobluedoor"})},
        {{"Pushtoroom2", "Pushtofan3"}, with(kHeader, {"PushBackto2", "Pushtostreet"})},
        {{"Pushtoroom4", "Pushtoroom3"}, with(kHeader, {"Pushtohandbag", "Pushtodining", "Pushtoroom2", "Pushtoroom4"})},
        {{"Pushtoroom4", "Pushtoroom3", "Pushtohandbag"}, with(kHeader, {"Pushbaglid1", "Pushbaglock", "PushBackto3"})},
        {{"Pushtoroom4"}, with(kHeader, {"Pushtoroom3", "Pushtoroom1", "Pushtohall"})},
        // The hall, the dining room and the kitchen.
        {hall, with(kHeader, {"PushBackto4", "Pushtobathhall", "Pushtobedhall", "Pushtohallart", "Pushtocandlewall"})},
        {then(hall, {"Pushtobathhall"}), with(kHeader, {"Pushtohall", "Pushbathdoor"})},
        {then(hall, {"Pushtobedhall"}), with(kHeader, {"Pushbeddoor1", "Pushtohall"})},
        {then(hall, {"Pushtohallart"}), with(kHeader, {"Pushtoart", "Pushtohall"})},
        {then(hall, {"Pushtohallart", "Pushtoart"}), with(kHeader, {"Pushtohallart", "Pushtoroomwax"})},
        {then(hall, {"Pushtocandlewall"}), with(kHeader, {"Pushsetred", "Pushtohall"})},
        {dining, with(kHeader, {"PushBackto3", "PushBacktokitchen", "Pushtodiningup", "Pushtowindow1", "Pushtowindow2",
                                "Pushtowindow3"})},
        {then(dining, {"Pushtodiningup"}), with(kHeader, {"Pushtulipblue", "PushBacktodining"})},
        {then(dining, {"Pushtowindow1"}), with(kHeader, {"PushBacktodining"})},
        {then(dining, {"Pushtowindow2"}), with(kHeader, {"Pushgetbathkey", "PushBacktodining"})},
        {then(dining, {"Pushtowindow3"}), with(kHeader, {"PushBacktodining"})},
        {kitchen, with(kHeader, {"Pushtofridge", "Pushtodish", "Pushtopantry", "Pushtoslicer", "PushBacktodining"})},
        {then(kitchen, {"Pushtofridge"}),
         with(kHeader, {"Pushfreezerdoor1", "Pushfridgelock", "Pushfridgedoor1", "PushBacktokitchen"})},
        {then(kitchen, {"Pushtodish"}), with(kHeader, {"Pushsetfire", "Pushsetice", "PushBacktokitchen"})},
        {then(kitchen, {"Pushtopantry"}), with(kHeader, {"Pushtopantryin", "PushBacktokitchen"})},
        {then(kitchen, {"Pushtopantry", "Pushtopantryin"}), with(kHeader, {"Pushtopantry"})},
        // Close-ups: only their own buttons, the bar and the header.
        {{"Pushletter"}, with(kHeader, {"Pushitemclose"})},
        {{"Pushtotulip", "Pushvase1"}, with(kHeader, {"Pushitemclose", "Tulipitem", "TulipitemD"})},
        {{"Pushtocabinet", "Pushcabilock"}, with(kHeader, with({switches.begin(), switches.end()}, {"Pushcabilockclose"}))},
        {{"Pushtoroom2", "Pushtofan1", "Pushnapkin"}, with(kHeader, {"Pushnapkinclose"})},
        {{"Pushtoroom4", "Pushtoroom3", "Pushtohandbag", "Pushbaglock"},
         with(kHeader, {"Pushhb1", "Pushhb2", "Pushhb3", "Pushbaglockclose"})},
        {then(kitchen, {"Pushtofridge", "Pushfridgelock"}), with(kHeader, {"Pushf1", "Pushf2", "Pushf3", "Pushfridgelockclose"})},
        // Panels cover the header too. The privacy button takes taps only where consent
        // is asked for.
        // The book opens at the tulip's page: the napkin, seen above, is kept as a flag.
        {{"PushhintBtn"}, {"Pushhintclose", "Pushh3", "Pushtohint2", "Pushtohint4", "ShowAdMobReward"}},
        {{"PushsetBtn"}, {"PushcloseBtn", "MuteSFX", "PushBGMoff", "PushcaptionsOn", "PushbackBtn", "PushwebBtn", "PushprivacyBtn", "Pushmore", "PushIgBtn"}},
    };
    for (const Place& place : places) {
        relaunch();
        play(place.way);
        EXPECT_EQ(reachable(), place.offers) << "after " << ::testing::PrintToString(place.way);
    }
}

TEST_F(MainSceneWalk, OneSessionReachesEveryButtonTheEntranceNeeds) {
    Handlers needed = {
        "Pushtoroom1", "Pushtoroom2", "Pushtoroom3", "Pushtoroom4", "Pushtotulip", "Pushtocabinet", "PushBackto1",
        "Pushtofan1", "Pushtofan2", "Pushtofan3", "PushBackto2", "Pushtohandbag", "Pushtodining", "PushBackto3",
        "Pushletter", "Pushitemclose", "Pushnapkin", "Pushnapkinclose", "Pushvase1", "Pushcabilock",
        "Pushcabilockclose", "Pushcabidoor1", "Pushcabidoor2", "Pushgetpecker", "Pushbaglock", "Pushbaglockclose",
        "Pushhb1", "Pushhb2", "Pushhb3", "Pushbaglid1", "Pushbaglid2", "Pushgetlighter", "Pushlock",
        "Tulipitem", "TulipitemD", "Peckeritem", "PeckeritemD", "Lighteritem", "LighteritemD"};
    for (const auto& switchHandlers : {numbered("Pushon", 16), numbered("Pushoff", 16)})
        needed.insert(switchHandlers.begin(), switchHandlers.end());

    // Every switch once up and down while the board can still be opened, then the three
    // pick-ups, then what is left to open and close.
    std::vector<std::string> session = {"Pushletter", "Pushitemclose", "Pushtocabinet", "Pushcabilock"};
    append(session, numbered("Pushon", 16));
    append(session, numbered("Pushoff", 16));
    append(session, {"Pushcabilockclose", "PushBackto1"});
    for (const PickUp& p : entrancePickUps()) {
        append(session, p.way);
        append(session, {p.take, "Pushitemclose"});
        append(session, p.back);
    }
    append(session, {"Pushtocabinet", "Pushcabidoor2", "PushBackto1", "Pushtoroom2", "Pushtofan2", "PushBackto2",
                     "Pushtofan3", "PushBackto2", "Pushtoroom3", "Pushtodining", "PushBackto3", "Pushtohandbag",
                     "Pushbaglid2", "PushBackto3"});

    for (const PickUp& p : entrancePickUps())
        if (p.clue) seeClue(p.clue);
    Handlers reached = reachable();
    for (const std::string& handler : session) {
        press(handler);
        reached.merge(reachable());
    }
    for (const std::string& handler : needed) EXPECT_TRUE(reached.contains(handler)) << handler << " is never reachable";
}

}  // namespace
}  // namespace sv::play
