// The hint book: 24 pages turned through their neighbours, covers tapped away to read a
// hint, and the rewarded ad that uncovers the route at the top.

#include "tests/play/MainScenePlay.h"

#include "platform/ads/AdNetwork.h"

namespace sv::play {
namespace {

using ::testing::ElementsAre;

constexpr int kPages = 24;

std::string page(int n) { return "hint" + std::to_string(n); }
std::string cover(int n) { return "h" + std::to_string(n); }
std::string turnTo(int n) { return "Pushtohint" + std::to_string(n); }

class HintBook : public MainScenePlay {
protected:
    std::vector<int> shownPages() const {
        std::vector<int> shown;
        for (int n = 1; n <= kPages; ++n)
            if (driver().visible(page(n))) shown.push_back(n);
        return shown;
    }
    // Turns page by page to page `to`, through the arrows of the page shown.
    void turnPages(int from, int to) {
        for (int n = from; n != to;) {
            n += to > n ? 1 : -1;
            press(turnTo(n));
            EXPECT_THAT(shownPages(), ElementsAre(n));
        }
    }
    void watchRewardedAd() {
        press("ShowAdMobReward");
        EXPECT_TRUE(reachable().empty()) << "the ad covers the game";
        EXPECT_FALSE(canTapService("ads.close")) << "not before its countdown has run";
        for (double waited = 0; !canTapService("ads.close") && waited < 2 * AdNetwork::kRewardCountdown; waited += 0.5)
            driver().wait(0.5);
        press("ads.close");
    }
};

TEST_F(HintBook, ItTurnsEveryPageBothWaysAndReopensWhereItWasLeft) {
    EXPECT_THAT(listen("PushhintBtn").audible, ElementsAre("Keyboard"));
    EXPECT_THAT(shownPages(), ElementsAre(1));
    turnPages(1, kPages);
    EXPECT_EQ(reachable(), (Handlers{"Pushhintclose", "Pushh24", turnTo(kPages - 1), "ShowAdMobReward"}));
    turnPages(kPages, 5);

    press("Pushhintclose");
    EXPECT_FALSE(driver().visible("hintPanel"));
    EXPECT_TRUE(reachable().contains("Pushlock")) << "the view takes taps again";
    press("PushhintBtn");
    EXPECT_THAT(shownPages(), ElementsAre(5));
}

TEST_F(HintBook, ACoverTappedAwayStaysAwayUntilTheGameIsRelaunched) {
    press("PushhintBtn");
    turnPages(1, 5);
    press("Pushh5");
    EXPECT_FALSE(driver().visible(cover(5)));
    play({"Pushhintclose", "PushhintBtn"});
    EXPECT_FALSE(driver().visible(cover(5)));
    turnPages(5, 4);
    EXPECT_TRUE(driver().visible(cover(4))) << "each page has its own cover";

    relaunch();
    press("PushhintBtn");
    EXPECT_THAT(shownPages(), ElementsAre(1)) << "the book opens at its first page again";
    turnPages(1, 5);
    EXPECT_TRUE(driver().visible(cover(5)));
}

TEST_F(HintBook, WatchingTheRewardedAdToItsEndUncoversTheRouteForTheRestOfTheSession) {
    press("PushhintBtn");
    EXPECT_TRUE(driver().visible("hinttop"));
    watchRewardedAd();
    EXPECT_TRUE(driver().visible("hintPanel"));
    EXPECT_FALSE(driver().visible("hinttop"));
    EXPECT_TRUE(driver().visible("hintRoute"));
    turnPages(1, 2);

    play({"Pushhintclose", "PushhintBtn"});
    EXPECT_FALSE(driver().visible("hinttop"));
    relaunch();
    press("PushhintBtn");
    EXPECT_TRUE(driver().visible("hinttop")) << "nothing of the reward is stored";
}

TEST_F(HintBook, WithoutAnAdToShowTheAdButtonChangesNothingAndTheBookStillWorks) {
    startFresh(AdFill::NoFill);
    press("PushhintBtn");
    const Handlers book = reachable();
    press("ShowAdMobReward");
    EXPECT_TRUE(driver().logged("Rewarded ad not loaded"));
    EXPECT_FALSE(canTapService("ads.close"));
    EXPECT_TRUE(driver().visible("hinttop"));
    EXPECT_EQ(reachable(), book);

    press("Pushh1");
    EXPECT_FALSE(driver().visible(cover(1)));
    turnPages(1, 3);
    press("Pushhintclose");
    EXPECT_FALSE(driver().visible("hintPanel"));
}

}  // namespace
}  // namespace sv::play
