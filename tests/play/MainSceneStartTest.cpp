// Starting the main scene: a new game, a continued one, and what stored progress changes
// at the start before the player taps anything.

#include "tests/play/MainScenePlay.h"

#include <map>

namespace sv::play {
namespace {

using ::testing::ElementsAre;

using MainSceneStart = MainScenePlay;

TEST_F(MainSceneStart, AFirstStartShowsTheOpeningAndRecordsThatAGameExists) {
    EXPECT_TRUE(openingWasShown());
    EXPECT_TRUE(driver().flag("Gotlemongamestart"));
    EXPECT_THAT(views(), ElementsAre("Room1"));
    press("PushhintBtn");
    EXPECT_TRUE(driver().visible("hints1"));
    EXPECT_FALSE(driver().visible("hints2"));
}

TEST_F(MainSceneStart, ARelaunchKeepsTheFlagsAndStartsEverythingElseAfresh) {
    take("tulip");
    play({"Pushtoroom2", "Pushtofan1", "Pushnapkin", "Pushnapkinclose"});
    relaunch();

    EXPECT_TRUE(driver().flag("Gotnapkin"));
    EXPECT_TRUE(driver().flag("Gotlemongamestart"));
    EXPECT_FALSE(openingWasShown()) << "the opening was played to its end before";
    EXPECT_THAT(views(), ElementsAre("Room1"));
    EXPECT_FALSE(driver().visible("tulip_item"));
    press("Pushtotulip");
    EXPECT_TRUE(driver().visible("vase1")) << "the tulip waits to be picked up again";
}

// Each flag that the start reads changes its own objects and nothing else; the views these
// objects live in belong to later areas, so their own flags are what the start set.
TEST_F(MainSceneStart, EachStoredFlagChangesItsOwnObjectsAndNoOther) {
    struct StartSetting {
        const char* flag;
        std::map<std::string, bool> shown;
    };
    const StartSetting settings[] = {
        {"Gotlemonopening", {{"openPanel", false}}},
        {"Gotducklove", {{"duckfam", true}, {"duckfammini", true}, {"winduck", false}, {"winduckmini", false}}},
        {"Gotmaindoor", {{"hints1", false}, {"hints2", true}}},
    };
    std::map<std::string, bool> authored;
    for (const StartSetting& setting : settings)
        for (const auto& [name, shown] : setting.shown) authored[name] = activeSelf(name);

    for (const StartSetting& setting : settings) {
        startFresh();
        relaunchHaving({setting.flag});
        for (const auto& [name, asAuthored] : authored) {
            const auto changed = setting.shown.find(name);
            EXPECT_EQ(activeSelf(name), changed == setting.shown.end() ? asAuthored : changed->second)
                << name << " with " << setting.flag << " stored";
        }
    }
}

TEST_F(MainSceneStart, AContinuedGameBeyondTheFrontDoorOpensTheBookAtTheSecondHintSet) {
    relaunchHaving({"Gotmaindoor"});
    press("PushhintBtn");
    EXPECT_FALSE(driver().visible("hints1"));
    EXPECT_TRUE(driver().visible("hints2"));
    EXPECT_EQ(reachable(), (Handlers{"Pushhintclose", "ShowAdMobReward"}));
}

}  // namespace
}  // namespace sv::play
