// A walk through the entrance of the real main scene: each view offers exactly its ways and
// things to tap, an overlay blocks the view beneath it, and the handbag can be opened with
// the napkin's clue.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "tests/support/World.h"

namespace sv {
namespace {

using ::testing::UnorderedElementsAreArray;

class MainSceneWalk : public ::testing::Test {
protected:
    // A first run: through the opening, then the how-to panel.
    MainSceneWalk() : driver_(options()) {
        driver_.press("PushopenBtn");
        driver_.press("PushopenBtn2");
        driver_.wait(2.1);
        driver_.press("Pushhowto");
    }

    Options options() const {
        Options o;
        o.headless = true;
        o.scene = "SUNNYVILLA";
        o.saveDir = save_.path();
        return o;
    }

    // The handlers of every control of the scene a tap reaches now, without the class name
    // (the ad banner's own button is the ad network's).
    std::vector<std::string> reachable() const {
        std::set<std::string> handlers;
        for (const TappableControl& c : driver_.tappable())
            for (const std::string& h : c.handlers)
                if (!h.starts_with("ads.")) handlers.insert(h.substr(h.find('.') + 1));
        return {handlers.begin(), handlers.end()};
    }

    void pressAll(const std::vector<std::string>& handlers) {
        for (const std::string& h : handlers) driver_.press(h);
    }

    test::TempDir save_;  // one per case: cases may run side by side
    Driver driver_;
};

TEST_F(MainSceneWalk, EachViewOffersExactlyItsWaysAndThings) {
    struct View {
        std::vector<std::string> way;  // from the start
        std::vector<std::string> offers;
    };
    const View views[] = {
        {{}, {"Pushtotulip", "Pushtocabinet", "Pushlock", "Pushletter", "Pushtoroom4", "Pushtoroom2"}},
        {{"Pushtotulip"}, {"Pushvase1", "PushBackto1"}},
        {{"Pushtocabinet"}, {"Pushcabidoor1", "Pushcabilock", "PushBackto1"}},
        {{"Pushtoroom2"}, {"Pushtofan1", "Pushtofan2", "Pushtofan3", "Pushtoroom1", "Pushtoroom3"}},
        {{"Pushtoroom2", "Pushtofan1"}, {"Pushnapkin", "PushBackto2"}},
        {{"Pushtoroom2", "Pushtofan2"}, {"PushBackto2"}},
        {{"Pushtoroom2", "Pushtofan3"}, {"PushBackto2"}},
        {{"Pushtoroom4", "Pushtoroom3"}, {"Pushtohandbag", "Pushtodining", "Pushtoroom2", "Pushtoroom4"}},
        {{"Pushtoroom4", "Pushtoroom3", "Pushtohandbag"}, {"Pushbaglid1", "Pushbaglock", "PushBackto3"}},
        {{"Pushtoroom4", "Pushtoroom3", "Pushtodining"}, {"PushBackto3"}},
        {{"Pushtoroom4"}, {"Pushtoroom3", "Pushtoroom1"}},
    };
    for (const View& view : views) {
        driver_.restart();
        driver_.press("Pushhowto");
        pressAll(view.way);
        std::vector<std::string> expected = view.offers;
        expected.insert(expected.end(), {"PushhintBtn", "PushsetBtn"});
        EXPECT_THAT(reachable(), UnorderedElementsAreArray(expected)) << "after " << ::testing::PrintToString(view.way);
    }
}

TEST_F(MainSceneWalk, AnOverlayBlocksTheViewButLeavesTheBarAndHeader) {
    pressAll({"Pushtotulip", "Pushvase1"});
    EXPECT_THAT(reachable(), UnorderedElementsAreArray(std::vector<std::string>{
                                 "Pushitemclose", "Tulipitem", "TulipitemD", "PushhintBtn", "PushsetBtn"}));

    pressAll({"Pushitemclose", "PushBackto1", "Pushtocabinet", "Pushcabilock"});
    std::vector<std::string> board = {"Pushcabilockclose", "Tulipitem", "TulipitemD", "PushhintBtn", "PushsetBtn"};
    for (int n = 1; n <= 16; ++n) board.push_back("Pushon" + std::to_string(n));
    EXPECT_THAT(reachable(), UnorderedElementsAreArray(board));

    driver_.press("Pushcabilockclose");
    driver_.press("PushhintBtn");
    EXPECT_THAT(reachable(), UnorderedElementsAreArray(std::vector<std::string>{"Pushhintclose", "Pushh1", "Pushtohint2",
                                                                            "ShowAdMobReward"}));
}

TEST_F(MainSceneWalk, TheNapkinsDoodleOpensTheHandbagAndTheLighterGoesIntoTheBar) {
    pressAll({"Pushtoroom2", "Pushtofan1", "Pushnapkin", "Pushnapkinclose", "PushBackto2", "Pushtoroom3",
              "Pushtohandbag", "Pushbaglock"});
    for (const auto& [dial, cats] : {std::pair{"Pushhb1", 3}, std::pair{"Pushhb2", 5}, std::pair{"Pushhb3", 1}})
        for (int i = 0; i < cats; ++i) driver_.press(dial);
    EXPECT_TRUE(driver_.flag("Gotbaglock"));
    pressAll({"Pushbaglockclose", "Pushbaglid1", "Pushgetlighter", "Pushitemclose"});

    EXPECT_TRUE(driver_.visible("lighter_item"));
    driver_.tap("lighter_item");
    EXPECT_TRUE(driver_.visible("lighterframe"));
    driver_.press("LighteritemD");
    EXPECT_TRUE(driver_.visible("lighterBig"));
}

}  // namespace
}  // namespace sv
