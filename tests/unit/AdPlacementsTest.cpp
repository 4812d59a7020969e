// The game's ad placements (GoogleAds1, GoogleAds2, GoogleAds3, AppOpenAdController) on the
// ads fixture scenes, played through the headless driver.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "Scripts/AppOpenAdController.h"
#include "Scripts/GoogleAds1.h"
#include "Scripts/GoogleAds3.h"
#include "app/Driver.h"
#include "platform/core/Scene.h"
#include "tests/unit/AdsTestSupport.h"

namespace sv {
namespace {

using testing::canTap;
using testing::countLines;
using testing::firstLine;
using testing::loggedAt;
using testing::onScreen;
using testing::requestCount;

// Long enough for the consent flow, the initialisation and every first load.
constexpr double kSettle = 1.5;

// Plays the ads fixture scenes through a Driver and judges the placements by three things: the
// log, the network's list of requests and what can be seen or tapped. Each test starts its own
// Driver, usually waits kSettle so that the first loads have ended, then presses listeners by
// name. Where a new load matters, the requests are counted before the action and compared
// afterwards. Components are called directly only where no button of the fixture would do it.
class AdPlacements : public ::testing::Test {
protected:
    // Returns the Driver as a temporary built in place, so it is neither copied nor moved. The
    // language given here replaces the "en" that fixtureOptions has set.
    Driver start(std::string scene, AdFill fill = AdFill::Fill, std::string language = "en") {
        Options o = testing::fixtureOptions(dir_.path(), std::move(scene));
        o.ads = fill;
        o.language = std::move(language);
        return Driver(o);
    }
    static const Log& log(Driver& d) { return d.game().log(); }
    static AdNetwork& ads(Driver& d) { return d.game().ads(); }
    // A placement of the scene, to call what no button of the fixture calls.
    template <class Placement>
    static Placement& placement(Driver& d) {
        // The scene must have an object named "Ads" that carries this component, because the
        // result is dereferenced without a check.
        return *d.object("Ads").get<Placement>();
    }

    // New for each test, but shared by all drivers that one test starts, so a later driver runs on
    // the save directory of the earlier one. As a member it outlives the drivers, which are locals
    // of the test bodies.
    testing::TempDir dir_;
};

// There is no wait after the start, so the press comes before any interstitial can have loaded.
// The line is expected at Info level, and no close button may appear.
TEST_F(AdPlacements, InterstitialShowWithoutAnAdIsLoggedAtOnce) {
    Driver d = start("AdsTitle");
    d.press("ShowAdMobInterstitial");
    EXPECT_TRUE(loggedAt(log(d), "Interstitial ad not loaded", LogLevel::Info));
    EXPECT_FALSE(canTap(d, "ads.close"));
}

// Follows one interstitial from its load through show and close to the load of its successor. Two
// load starts but a single "loaded" line are expected after settling, since the first start was
// refused.
TEST_F(AdPlacements, ClosingAnInterstitialLoadsTheNextOne) {
    Driver d = start("AdsTitle");
    d.wait(kSettle);
    EXPECT_EQ(countLines(log(d), "Interstitial ad load start"), 2u) << "scene start, then again after initialisation";
    EXPECT_TRUE(loggedAt(log(d), "Failed to load interstitial ad :The ad network is not initialised", LogLevel::Error))
        << "the scene-start load comes before the consent flow has initialised the network";
    EXPECT_EQ(countLines(log(d), "Interstitial ad loaded"), 1u);
    // Counted here rather than assumed, so the check after closing holds however many requests the
    // start-up made.
    const std::size_t requests = requestCount(ads(d), AdFormat::Interstitial);

    d.press("ShowAdMobInterstitial");
    EXPECT_TRUE(onScreen(d, "AdInterstitial"));
    EXPECT_TRUE(d.logged("Interstitial ad full screen content opened."));
    EXPECT_FALSE(canTap(d, "GoogleAds1.ShowAdMobInterstitial")) << "the ad covers the scene";
    ASSERT_TRUE(canTap(d, "ads.close"));
    d.press("ads.close");
    EXPECT_TRUE(d.logged("Interstitial ad full screen content closed."));
    EXPECT_EQ(requestCount(ads(d), AdFormat::Interstitial), requests + 1);
    // The request is already counted right after the close; this wait gives it time to finish,
    // which takes the "loaded" lines from 1 to 2.
    d.wait(1.0);
    EXPECT_FALSE(onScreen(d, "AdInterstitial"));
    EXPECT_EQ(countLines(log(d), "Interstitial ad loaded"), 2u);
}

// With NoFill each load ends in an error. The four formats word it differently, and the banner's
// line is expected at Info while the other three are errors.
TEST_F(AdPlacements, FailedLoadsAreLoggedAsErrorsAndNotRetried) {
    Driver d = start("AdsMain", AdFill::NoFill);
    d.wait(kSettle);
    EXPECT_TRUE(loggedAt(log(d), "Failed to load interstitial ad :No fill.", LogLevel::Error));
    EXPECT_TRUE(loggedAt(log(d), "Failed to load reward ad : No fill.", LogLevel::Error));
    EXPECT_TRUE(loggedAt(log(d), "App open ad failed to load an ad with error : No fill.", LogLevel::Error));
    EXPECT_TRUE(loggedAt(log(d), "バナー読み込み失敗No fill.", LogLevel::Info));
    // Compared after ten more seconds: an equal count means that no placement asks again by itself
    // after a failure.
    const auto before = ads(d).requests().size();
    d.wait(10.0);
    EXPECT_EQ(ads(d).requests().size(), before);
}

// The title shows an interstitial while it loads the next scene: the ad stays over that
// scene, and its "closed" no longer has anyone to reach (that GoogleAds1 has gone).
TEST_F(AdPlacements, AnInterstitialOutlivesTheSceneThatShowedIt) {
    Driver d = start("AdsTitle");
    d.wait(kSettle);
    d.press("ShowAdMobInterstitial");
    ASSERT_TRUE(onScreen(d, "AdInterstitial"));
    // The load is only requested here and the scene changes in the following frame, hence the
    // single frame before the name is checked.
    d.game().runtime().requestSceneLoad("AdsPlain");
    d.frames(1);
    ASSERT_EQ(d.sceneName(), "AdsPlain");
    EXPECT_TRUE(onScreen(d, "AdInterstitial"));
    EXPECT_THROW(d.tap("plainBtn"), DriverError) << "still covered by the ad";
    // Counted after the scene change, so that the only thing that could raise it is the close. It
    // must stay equal, because the placement that would load the next ad went with its scene.
    const std::size_t requests = ads(d).requests().size();

    d.wait(3.0);
    d.press("ads.close");
    d.frames(5);
    EXPECT_FALSE(onScreen(d, "AdInterstitial"));
    EXPECT_FALSE(d.logged("Interstitial ad full screen content closed.")) << "the receiver had gone";
    EXPECT_EQ(ads(d).requests().size(), requests);
    // The same tap threw while the ad was up; passing now shows that the scene gets its taps back.
    d.tap("plainBtn");
}

// The close button appears only when the countdown has run out, and the hint panel only after the
// close. The next rewarded ad is requested then too.
TEST_F(AdPlacements, TheRewardShowsTheHintAfterTheCountdown) {
    Driver d = start("AdsMain");
    d.wait(kSettle);
    EXPECT_EQ(countLines(log(d), "Rewarded ad load start"), 1u);
    const std::size_t requests = requestCount(ads(d), AdFormat::Rewarded);
    d.press("ShowAdMobReward");
    EXPECT_TRUE(d.logged("Rewarded ad full screen content opened."));
    EXPECT_TRUE(onScreen(d, "AdCountdown"));
    EXPECT_FALSE(canTap(d, "ads.close"));
    // Stops half a second short of the end, and the 0.6 s below goes about 0.1 s past it, so both
    // sides of the limit are checked.
    d.wait(AdNetwork::kRewardCountdown - 0.5);
    EXPECT_FALSE(canTap(d, "ads.close"));
    EXPECT_FALSE(d.visible("hintPanel"));
    d.wait(0.6);
    ASSERT_TRUE(canTap(d, "ads.close"));
    d.press("ads.close");
    EXPECT_TRUE(d.visible("hintPanel"));
    EXPECT_FALSE(d.visible("hinttop"));
    // firstLine gives the number of lines when a text is missing, so this also fails if
    // "GetReward" was never logged.
    EXPECT_LT(firstLine(log(d), "GetReward"), firstLine(log(d), "Rewarded ad full screen content closed."));
    EXPECT_EQ(requestCount(ads(d), AdFormat::Rewarded), requests + 1);
    d.wait(1.0);
    EXPECT_EQ(countLines(log(d), "Reward ad loaded"), 2u);
    // By now the second ad has loaded, and even so the button that the reward hid must not come
    // back.
    EXPECT_FALSE(d.visible("hinttop")) << "the reward lasts for the scene";
}

// The counterpart of the reward test: the same press with nothing loaded leaves the panel hidden
// and "hinttop" in place, and logs no reward.
TEST_F(AdPlacements, WithoutARewardedAdNothingChanges) {
    Driver d = start("AdsMain", AdFill::NoFill);
    d.wait(kSettle);
    d.press("ShowAdMobReward");
    EXPECT_TRUE(d.logged("Rewarded ad not loaded"));
    EXPECT_FALSE(d.visible("hintPanel"));
    EXPECT_TRUE(d.visible("hinttop"));
    EXPECT_FALSE(d.logged("GetReward"));
}

// The count tells what the network holds, while onScreen tells what is drawn. They differ for a
// while: a banner is counted before it has loaded, and its view needs a frame to go after it is
// destroyed.
TEST_F(AdPlacements, BannerFromSceneStartUntilBannerDestroy) {
    Driver d = start("AdsMain");
    EXPECT_EQ(ads(d).bannerCount(), 1u);
    d.frames(1);
    EXPECT_TRUE(d.logged("バナー読み込み失敗The ad network is not initialised")) << "refused before initialisation";
    d.wait(kSettle);
    EXPECT_EQ(ads(d).bannerCount(), 1u) << "started again once the network was initialised";
    EXPECT_TRUE(d.logged("バナー表示完了"));
    EXPECT_TRUE(onScreen(d, "AdBanner"));
    d.press("BannerDestroy");
    EXPECT_EQ(ads(d).bannerCount(), 0u);
    d.frames(1);
    EXPECT_FALSE(onScreen(d, "AdBanner"));
    // Two starts in a row, with no destroy between them, must still leave one banner; otherwise
    // the replaced one would stay in the network with nobody holding it.
    d.press("BannerStart");
    d.press("BannerStart");
    EXPECT_EQ(ads(d).bannerCount(), 1u) << "a new banner replaces the held one";
    d.wait(AdNetwork::kBannerLatency + 0.1);
    EXPECT_TRUE(onScreen(d, "AdBanner"));
}

// Covers one full round: background, foreground, delayed show, click, close and reload. The banner
// is given up when the ad opens and started again when it closes.
TEST_F(AdPlacements, AppOpenAdShowsOnForegroundInPlaceOfTheBanner) {
    Driver d = start("AdsMain");
    d.wait(kSettle);
    ASSERT_TRUE(d.logged("App open ad loaded with response : { ResponseId: "));
    EXPECT_EQ(countLines(log(d), "Loading app open ad."), 2u) << "at scene start, refused, and once initialised";
    const std::size_t appOpenRequests = requestCount(ads(d), AdFormat::AppOpen);

    d.background();
    d.frames(1);
    EXPECT_TRUE(d.logged("App State changed to : Background"));
    d.foreground();
    // The show comes 0.2 s after the return to the foreground. At 0.1 s it must not be there yet,
    // and with the next 0.15 s the total of 0.25 s is past the delay.
    d.wait(0.1);
    EXPECT_TRUE(d.logged("App State changed to : Foreground"));
    EXPECT_FALSE(onScreen(d, "AdAppOpen")) << "shown 0.2 s later";
    d.wait(0.15);
    EXPECT_TRUE(d.logged("Showing app open ad."));
    EXPECT_TRUE(onScreen(d, "AdAppOpen"));
    EXPECT_TRUE(d.logged("App open ad full screen content opened. Banner close"));
    EXPECT_TRUE(d.logged("App open ad recorded an impression."));
    EXPECT_TRUE(d.logged("App open ad paid 1200 USD."));
    EXPECT_EQ(ads(d).bannerCount(), 0u);
    EXPECT_FALSE(onScreen(d, "AdBanner"));

    d.press("ads.click");
    EXPECT_TRUE(d.logged("App open ad was clicked."));
    d.press("ads.close");
    EXPECT_TRUE(d.logged("App open ad full screen content closed. Banner open"));
    EXPECT_EQ(ads(d).bannerCount(), 1u);
    EXPECT_EQ(requestCount(ads(d), AdFormat::AppOpen), appOpenRequests + 1);
    // Two from the start-up and one from the close make three.
    EXPECT_EQ(countLines(log(d), "Loading app open ad."), 3u);
    // Time for both the new banner and the new app open ad to load; before it, only their requests
    // can be checked.
    d.wait(1.0);
    EXPECT_TRUE(onScreen(d, "AdBanner"));
    EXPECT_EQ(countLines(log(d), "App open ad loaded with response : "), 2u);
}

TEST_F(AdPlacements, ForegroundWithoutAnAppOpenAdIsAnError) {
    Driver d = start("AdsMain", AdFill::NoFill);
    d.wait(kSettle);
    // No background call comes first, so the return to the foreground alone is enough to set off
    // the show. The 0.3 s wait covers its 0.2 s delay.
    d.foreground();
    d.wait(0.3);
    EXPECT_TRUE(loggedAt(log(d), "App open ad is not ready yet.", LogLevel::Error));
}

// An app-open ad cannot open over an interstitial; it reports that and loads a new one.
TEST_F(AdPlacements, AppOpenAdOverAnotherAdFailsToOpenAndReloads) {
    Driver d = start("AdsMain");
    d.wait(kSettle);
    // The rewarded ad is the one that takes the screen here.
    d.press("ShowAdMobReward");
    const std::size_t requests = requestCount(ads(d), AdFormat::AppOpen);
    d.foreground();
    d.wait(0.3);
    EXPECT_TRUE(loggedAt(log(d), "App open ad failed to open full screen content with error : ", LogLevel::Error));
    EXPECT_EQ(requestCount(ads(d), AdFormat::AppOpen), requests + 1);
    // The banner closes on the opening of an app open ad, so a show that fails to open leaves it
    // held.
    EXPECT_EQ(ads(d).bannerCount(), 1u);
}

// Only one full-screen ad opens at a time: the interstitial and the rewarded ad asked to show
// over the other report the failure as an error and load their next ad.
TEST_F(AdPlacements, AFullScreenAdThatCannotOpenReportsItAndLoadsAgain) {
    // The format and the failure text belong to the ad shown second, the one that is refused. In
    // the first case the rewarded ad opens and the interstitial reports the error.
    struct Case {
        AdFormat format;
        std::function<void(Driver&)> showFirst, showSecond;
        const char* failure;
    };
    // Both shows call the component itself, since the ad already on screen keeps taps from the
    // scene's buttons.
    const auto interstitial = [](Driver& d) { placement<game::GoogleAds1>(d).ShowAdMobInterstitial(); };
    const auto rewarded = [](Driver& d) { placement<game::GoogleAds3>(d).ShowAdMobReward(); };
    const Case cases[] = {
        {AdFormat::Interstitial, rewarded, interstitial,
         "Interstitial ad failed to open full screen content with error : Another full-screen ad is on screen."},
        {AdFormat::Rewarded, interstitial, rewarded,
         "Rewarded ad failed to open full screen content with error : Another full-screen ad is on screen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(adFormatName(c.format));
        // Each case needs a new driver, because the first ad is never closed and would still cover
        // the next case.
        Driver d = start("AdsMain");
        d.wait(kSettle);
        c.showFirst(d);
        d.frames(1);
        const std::size_t requests = requestCount(ads(d), c.format);
        c.showSecond(d);
        d.frames(1);
        EXPECT_TRUE(loggedAt(log(d), c.failure, LogLevel::Error));
        EXPECT_EQ(requestCount(ads(d), c.format), requests + 1);
    }
}

TEST_F(AdPlacements, AppOpenAdCanBeDestroyedAndItsResponseLogged) {
    Driver d = start("AdsMain");
    d.wait(kSettle);
    auto& appOpen = placement<game::AppOpenAdController>(d);
    // The number of lines so far, from which since() returns just what LogResponseInfo adds:
    // exactly one line.
    const std::size_t before = log(d).count();
    appOpen.LogResponseInfo();
    const auto logged = log(d).since(before);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(logged[0].text.starts_with("{ ResponseId: "));

    appOpen.DestroyAd();
    EXPECT_EQ(countLines(log(d), "Destroying app open ad."), 1u);
    // With nothing held, destroying and logging again must do no harm: the count of "Destroying"
    // lines stays at 1, and ShowAd reports that no ad is ready.
    appOpen.DestroyAd();
    appOpen.LogResponseInfo();
    EXPECT_EQ(countLines(log(d), "Destroying app open ad."), 1u) << "nothing held any more";
    appOpen.ShowAd();
    EXPECT_TRUE(loggedAt(log(d), "App open ad is not ready yet.", LogLevel::Error));
}

// Japanese gets its own keywords and the other two languages share the English ones, with "fr"
// standing for a language that has no list. App open requests carry no keywords.
TEST_F(AdPlacements, RequestKeywordsFollowTheDeviceLanguage) {
    struct Case {
        const char* language;
        std::vector<std::string> keywords;
    };
    for (const Case& c : {Case{"ja", {"ゲーム", "モバイルゲーム"}}, Case{"en", {"game", "mobile games"}}, Case{"fr", {"game", "mobile games"}}}) {
        Driver d = start("AdsMain", AdFill::Fill, c.language);
        d.wait(kSettle);
        // Collects the formats met, so that the test cannot pass merely because a format was never
        // requested. All four must turn up.
        std::set<AdFormat> seen;
        for (const auto& r : ads(d).requests()) {
            seen.insert(r.format);
            if (r.format == AdFormat::AppOpen) EXPECT_TRUE(r.keywords.empty());
            else EXPECT_EQ(r.keywords, c.keywords) << c.language << " " << adFormatName(r.format);
        }
        EXPECT_EQ(seen.size(), 4u);
    }
}

// With no ads to show, no placement leaves anything over the scene.
class AdPlacementsWithoutAds : public AdPlacements, public ::testing::WithParamInterface<AdFill> {};

// Runs once for NoFill and once for Off. After a return to the foreground and a show request,
// neither may leave a tappable ad object, and the scene's own buttons must still be reachable.
TEST_P(AdPlacementsWithoutAds, NothingBlocksTheScene) {
    Driver d = start("AdsMain", GetParam());
    d.wait(kSettle);
    d.foreground();
    d.press("ShowAdMobReward");
    d.wait(1.0);
    for (const auto& t : d.tappable()) EXPECT_FALSE(t.path.starts_with("Ad")) << t.path;
    for (const char* handler : {"GoogleAds3.ShowAdMobReward", "GoogleAds2.BannerDestroy", "GoogleAds2.BannerStart"}) EXPECT_TRUE(canTap(d, handler)) << handler;
    d.press("BannerStart");
    d.press("ShowAdMobReward");
    // One line from the press before the checks and one from the press after them.
    EXPECT_EQ(countLines(log(d), "Rewarded ad not loaded"), 2u);

    Driver title = start("AdsTitle", GetParam());
    title.wait(kSettle);
    title.press("ShowAdMobInterstitial");
    EXPECT_TRUE(title.logged("Interstitial ad not loaded"));
    // Pressed a second time to show that the first press left nothing over the button.
    title.press("ShowAdMobInterstitial");
}

// The name function yields the suffixes "NoFill" and "Off". Every value but NoFill is called
// "Off", so a third value needs a name of its own, as GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(, AdPlacementsWithoutAds, ::testing::Values(AdFill::NoFill, AdFill::Off),
                         [](const auto& info) { return std::string(info.param == AdFill::NoFill ? "NoFill" : "Off"); });

TEST_F(AdPlacements, WithAdsOffLoadsFailAtOnceAndTheNetworkStaysUninitialised) {
    Driver d = start("AdsMain", AdFill::Off);
    // Three frames are far less than kSettle, so these errors can't come from a load that took its
    // usual time.
    d.frames(3);
    EXPECT_TRUE(loggedAt(log(d), "Failed to load interstitial ad :Ads are turned off.", LogLevel::Error));
    EXPECT_TRUE(loggedAt(log(d), "Failed to load reward ad : Ads are turned off.", LogLevel::Error));
    // Consent alone does not start the network: requests are allowed here and it still stays
    // uninitialised.
    EXPECT_TRUE(d.logged("CanRequestAds = True"));
    EXPECT_FALSE(ads(d).initialized());
}

}  // namespace
}  // namespace sv
