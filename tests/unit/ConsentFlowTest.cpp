// The game's consent flow (GDPR, GDPR2) on the ads fixture scenes, played through the
// headless driver.

#include <gtest/gtest.h>

#include "app/Driver.h"
#include "tests/unit/AdsTestSupport.h"

namespace sv {
namespace {

using testing::canTap;
using testing::countLines;
using testing::interactable;
using testing::onScreen;

// Seconds given to the game after a step, enough for the ads that step starts to have loaded
// before the log is read.
constexpr double kSettle = 1.5;

// The fixture owns the folder that the options point to, so it outlives the Driver in the test
// body and a restart within a test finds the same files. Region and failure are the only settings
// varied here; the scene decides which placements and privacy buttons exist.
class ConsentFlow : public ::testing::Test {
protected:
    Options options(std::string scene, ConsentRegion region, ConsentFailure failure = ConsentFailure::None) {
        Options o = testing::fixtureOptions(dir_.path(), std::move(scene));
        o.consentRegion = region;
        o.consentFailure = failure;
        return o;
    }
    static AdNetwork& ads(Driver& d) { return d.game().ads(); }
    // Counting matters more than presence here: the interstitial placement logs one start by
    // itself and a second follows once ads are allowed, so 1 and 2 tell a refused flow from a
    // permitted one.
    static std::size_t interstitialStarts(Driver& d) { return countLines(d.game().log(), "Interstitial ad load start"); }

    testing::TempDir dir_;
};

TEST_F(ConsentFlow, WithoutConsentNeededAdsStartAtOnce) {
    Driver d(options("AdsTitle", ConsentRegion::Other));
    d.wait(kSettle);
    EXPECT_FALSE(onScreen(d, "ConsentForm"));
    EXPECT_TRUE(d.logged("ConsentStatus = NotRequired"));
    EXPECT_TRUE(d.logged("CanRequestAds = True"));
    EXPECT_TRUE(ads(d).raisesAdEventsOnMainThread());
    EXPECT_TRUE(ads(d).initialized());
    EXPECT_EQ(interstitialStarts(d), 2u);
    EXPECT_TRUE(d.logged("Interstitial ad loaded"));
    EXPECT_FALSE(interactable(d, "privacyBtn")) << "no privacy options where consent is not asked";
}

TEST_F(ConsentFlow, RefusingKeepsTheAdNetworkUninitialised) {
    Driver d(options("AdsTitle", ConsentRegion::Eea));
    d.wait(kSettle);
    ASSERT_TRUE(canTap(d, "consent.reject"));
    EXPECT_TRUE(canTap(d, "consent.accept"));
    // Nothing may be reported while the form is still waiting. These checks must come before the
    // press, since the answer produces the status line and turns the privacy button on.
    EXPECT_FALSE(d.logged("ConsentStatus = "));
    EXPECT_FALSE(interactable(d, "privacyBtn")) << "off until the form step completes";
    d.press("consent.reject");
    // Obtained means that the player has answered, not that the answer was yes. The refusal shows
    // only in CanRequestAds.
    EXPECT_TRUE(d.logged("ConsentStatus = Obtained"));
    EXPECT_TRUE(d.logged("CanRequestAds = False"));
    d.wait(kSettle);
    EXPECT_FALSE(ads(d).initialized());
    EXPECT_FALSE(ads(d).raisesAdEventsOnMainThread());
    EXPECT_EQ(interstitialStarts(d), 1u) << "only the placement's own start";
    EXPECT_TRUE(interactable(d, "privacyBtn"));
    EXPECT_FALSE(onScreen(d, "ConsentForm"));
}

// What each placement logs when its load is refused, and the ad view it would show.
struct PlacementRoad {
    const char* failure;
    const char* loaded;
    const char* view;
};
// The texts are looked up in the log as they stand, so uneven spacing and colons belong to the
// match and must change together with what the placements log.
constexpr PlacementRoad kPlacementRoads[] = {
    {"Failed to load interstitial ad :The ad network is not initialised", "Interstitial ad loaded", "AdInterstitial"},
    {"バナー読み込み失敗The ad network is not initialised", "バナー表示完了", "AdBanner"},
    {"Failed to load reward ad : The ad network is not initialised", "Reward ad loaded", "AdRewarded"},
    {"App open ad failed to load an ad with error : The ad network is not initialised", "App open ad loaded", "AdAppOpen"},
};

TEST_F(ConsentFlow, ARefusalLeavesEveryPlacementOnItsFailureRoad) {
    Driver d(options("AdsMain", ConsentRegion::Eea));
    // A few frames are enough to bring the form up; the longer wait comes after the answer, when
    // the loads are refused.
    d.frames(3);
    d.press("consent.reject");
    d.wait(kSettle);
    // The reward button and the return to the foreground are what make those two placements try to
    // show an ad. Without them the two "not loaded" and "not ready" lines checked below would have
    // no trigger.
    d.press("ShowAdMobReward");
    d.foreground();
    d.wait(kSettle);
    for (const PlacementRoad& road : kPlacementRoads) {
        EXPECT_TRUE(d.logged(road.failure)) << road.failure;
        EXPECT_FALSE(d.logged(road.loaded)) << road.loaded;
        EXPECT_FALSE(onScreen(d, road.view)) << road.view;
    }
    EXPECT_TRUE(d.logged("Rewarded ad not loaded"));
    EXPECT_TRUE(d.logged("App open ad is not ready yet."));
    // Shows that the loads were turned down before a request was recorded, not answered with an
    // error by the network.
    EXPECT_TRUE(ads(d).requests().empty()) << "nothing was asked of the network";
}

TEST_F(ConsentFlow, ConsentGivenBringsEveryPlacementItsAd) {
    Driver d(options("AdsMain", ConsentRegion::Eea));
    d.frames(3);
    d.press("consent.accept");
    d.wait(kSettle);
    for (const PlacementRoad& road : kPlacementRoads) EXPECT_TRUE(d.logged(road.loaded)) << road.loaded;
    EXPECT_TRUE(onScreen(d, "AdBanner"));
    d.press("ShowAdMobReward");
    EXPECT_TRUE(onScreen(d, "AdRewarded"));
}

TEST_F(ConsentFlow, TheDecisionSurvivesARestartAndANewGame) {
    Driver d(options("AdsTitle", ConsentRegion::Eea));
    d.frames(3);
    d.press("consent.accept");
    EXPECT_TRUE(d.logged("CanRequestAds = True"));
    d.wait(kSettle);
    EXPECT_TRUE(ads(d).initialized());
    EXPECT_EQ(interstitialStarts(d), 2u);

    // Something is recorded and then the whole store is emptied, as a new game does. The decision
    // can only survive the restart if it is kept outside that store.
    d.game().save().record("Gotlemongamestart");
    d.game().save().deleteAll();
    d.restart();
    d.wait(kSettle);
    EXPECT_FALSE(onScreen(d, "ConsentForm"));
    EXPECT_TRUE(d.logged("ConsentStatus = Obtained"));
    EXPECT_TRUE(d.logged("CanRequestAds = True"));
    EXPECT_TRUE(ads(d).initialized());
}

TEST_F(ConsentFlow, GDPR2WithOneButtonAssignedKeepsItOff) {
    Driver d(options("AdsTwoButtons", ConsentRegion::Eea));
    d.frames(3);
    d.press("consent.accept");
    d.wait(kSettle);
    EXPECT_TRUE(d.logged("CanRequestAds = True"));
    // Accepting is not enough to turn the assigned button on in this scene, while the one left
    // unassigned keeps the state the scene gave it.
    EXPECT_FALSE(interactable(d, "privacyA"));
    EXPECT_TRUE(interactable(d, "privacyB")) << "an unassigned button is never touched";
}

TEST_F(ConsentFlow, ThePrivacyButtonShowsTheFormAgain) {
    Driver d(options("AdsMain", ConsentRegion::Eea));
    d.frames(3);
    d.press("consent.accept");
    d.wait(kSettle);
    ASSERT_TRUE(interactable(d, "privacyBtn"));
    // Taken after the first flow has settled, so that any start caused by the second form would
    // show up as a difference.
    const std::size_t starts = interstitialStarts(d);

    d.press("LoadAndShowConsentForm");
    EXPECT_TRUE(d.logged("LoadAndShowConsentForm Start!"));
    d.frames(1);
    EXPECT_TRUE(onScreen(d, "ConsentForm"));
    ASSERT_TRUE(canTap(d, "consent.reject"));
    d.press("consent.reject");
    d.wait(kSettle);
    // The decision is an optional, and an empty one does not equal false, so this also fails if
    // the answer was lost.
    EXPECT_EQ(d.game().consent().decision(), false);
    // The one line is from the first flow. Changing the answer from the privacy button stores it
    // but does not run the steps that follow the first form.
    EXPECT_EQ(countLines(d.game().log(), "CanRequestAds = "), 1u) << "nothing follows the form";
    EXPECT_EQ(interstitialStarts(d), starts);
}

// A failing step ends the flow after one line; the privacy button then stays as that step
// left it, and the ad network is not initialised.
TEST_F(ConsentFlow, AFailingStepEndsTheFlow) {
    struct Case {
        ConsentFailure failure;
        const char* flowLine;
        bool privacyButtonOn;
        const char* privacyLine;  // after tapping the privacy button, if it can be tapped
    };
    // The update comes first, so its failure leaves the button off. When loading or showing fails,
    // the update has already succeeded and the button is on; tapping it then runs into the same
    // failure under its own log text, loadError or showError.
    for (const Case& c : {Case{ConsentFailure::Update, "error consentError = The consent information could not be updated", false, ""},
                          Case{ConsentFailure::LoadForm, "error consentError = The consent form could not be loaded", true,
                               "error loadError = The consent form could not be loaded"},
                          Case{ConsentFailure::ShowForm, "error consentError = The consent form could not be shown", true,
                               "error showError = The consent form could not be shown"}}) {
        // Each case gets a folder of its own instead of the fixture's, so no file written by one
        // case reaches the next.
        testing::TempDir dir;
        Options o = testing::fixtureOptions(dir.path(), "AdsTitle");
        o.consentRegion = ConsentRegion::Eea;
        o.consentFailure = c.failure;
        Driver d(o);
        d.wait(kSettle);
        EXPECT_TRUE(d.logged(c.flowLine)) << c.flowLine;
        EXPECT_FALSE(d.logged("ConsentStatus = "));
        EXPECT_FALSE(ads(d).initialized());
        EXPECT_FALSE(onScreen(d, "ConsentForm"));
        EXPECT_EQ(interactable(d, "privacyBtn"), c.privacyButtonOn);
        // With the button off there is nothing to tap, so the empty privacyLine of the Update case
        // is never looked up.
        if (!c.privacyButtonOn) continue;
        d.press("LoadAndShowConsentForm");
        // Loading and showing answer one after the other and not inside their calls, so the show
        // error needs more than one frame to arrive.
        d.frames(2);
        EXPECT_TRUE(d.logged("LoadAndShowConsentForm Start!"));
        EXPECT_TRUE(d.logged(c.privacyLine)) << c.privacyLine;
        EXPECT_FALSE(onScreen(d, "ConsentForm"));
    }
}

// No ad comes up while the first form waits; one that comes up while the form is shown again
// from the privacy button stays under it.
TEST_F(ConsentFlow, NoAdBeforeTheFirstDecisionAndTheFormStaysAboveAnAd) {
    Driver d(options("AdsMain", ConsentRegion::Eea));
    d.wait(kSettle);
    ASSERT_TRUE(onScreen(d, "ConsentForm"));
    // Coming to the foreground is what asks for the app open ad. Before the decision none has been
    // requested, so the placement can only log that it is not ready.
    d.foreground();
    d.wait(0.3);
    EXPECT_FALSE(onScreen(d, "AdAppOpen"));
    EXPECT_FALSE(onScreen(d, "AdBanner"));
    EXPECT_TRUE(d.logged("App open ad is not ready yet."));
    EXPECT_TRUE(ads(d).requests().empty());

    d.press("consent.accept");
    d.wait(kSettle);
    EXPECT_TRUE(onScreen(d, "AdBanner"));
    d.press("LoadAndShowConsentForm");
    d.frames(2);
    ASSERT_TRUE(onScreen(d, "ConsentForm"));
    d.foreground();
    d.wait(0.3);
    ASSERT_TRUE(onScreen(d, "AdAppOpen"));
    // Both views are on screen, so being tappable tells which is on top: the form's button can be
    // reached and the ad's close button cannot until the form is answered.
    EXPECT_TRUE(canTap(d, "consent.accept"));
    EXPECT_FALSE(canTap(d, "ads.close"));
    d.press("consent.accept");
    d.frames(1);
    EXPECT_TRUE(canTap(d, "ads.close"));
}

}  // namespace
}  // namespace sv
