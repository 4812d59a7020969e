// Where consent is asked: a refusal at the title keeps every ad away, over the title and the
// main scene, and each placement logs its failure; consent given brings the ads as before.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/play/PlaySession.h"

namespace sv {
namespace {

using test::PlaySession;

constexpr const char* kAdViews[] = {"AdInterstitial", "AdBanner", "AdRewarded", "AdAppOpen"};

bool adOnScreen(const Driver& d) {
    for (const char* view : kAdViews) {
        try {
            if (d.visible(view)) return true;
        } catch (const DriverError&) {
            // no view of that kind was ever made
        }
    }
    const auto controls = d.tappable();
    return std::any_of(controls.begin(), controls.end(), [](const auto& c) {
        return std::find(c.handlers.begin(), c.handlers.end(), "ads.close") != c.handlers.end();
    });
}

Driver startInEea(PlaySession& session) {
    Options o = session.options();
    o.consentRegion = ConsentRegion::Eea;
    return Driver(o);
}

// Title, consent form, the answer, new game and the loading into the main scene, which the
// player then looks around in, also after coming back to the app.
void playTitleIntoMainScene(Driver& d, const char* answer, bool& adSeen) {
    d.frames(3);
    ASSERT_TRUE(d.visible("ConsentForm"));
    d.press(answer);
    for (int i = 0; i < 16; ++i) {
        d.wait(0.5);
        adSeen = adSeen || adOnScreen(d);
        if (d.sceneName() == "TitleScene" && i == 1) d.press("PushStartButton");
    }
    ASSERT_EQ(d.sceneName(), "SUNNYVILLA");
}

TEST(ConsentRegion, ARefusalShowsNoAdOverTheTitleOrTheMainScene) {
    PlaySession session;
    Driver d = startInEea(session);
    bool adSeen = false;
    playTitleIntoMainScene(d, "consent.reject", adSeen);
    EXPECT_FALSE(adSeen);
    EXPECT_TRUE(d.logged("CanRequestAds = False"));
    EXPECT_TRUE(d.logged("Interstitial ad not loaded")) << "the loading goes on without one";

    d.press("PushopenBtn");
    d.press("PushopenBtn2");
    d.wait(2.1);
    d.press("Pushhowto");
    d.press("PushhintBtn");
    d.press("ShowAdMobReward");
    d.background();
    d.foreground();
    d.wait(1);
    EXPECT_FALSE(adOnScreen(d));
    EXPECT_TRUE(d.visible("hinttop"));
    for (const char* failure : {"Failed to load interstitial ad :The ad network is not initialised",
                                "バナー読み込み失敗The ad network is not initialised",
                                "Failed to load reward ad : The ad network is not initialised",
                                "App open ad failed to load an ad with error : The ad network is not initialised",
                                "Rewarded ad not loaded", "App open ad is not ready yet."})
        EXPECT_TRUE(d.logged(failure)) << failure;
    EXPECT_TRUE(d.game().ads().requests().empty());
}

TEST(ConsentRegion, ConsentGivenShowsTheInterstitialAndTheBanner) {
    PlaySession session;
    Driver d = startInEea(session);
    bool adSeen = false;
    playTitleIntoMainScene(d, "consent.accept", adSeen);
    EXPECT_TRUE(adSeen);
    EXPECT_TRUE(d.visible("AdInterstitial")) << "shown at 5.5 s of the loading, over the main scene";
    d.press("ads.close");
    d.wait(1);
    EXPECT_TRUE(d.visible("AdBanner"));
    EXPECT_TRUE(d.logged("Reward ad loaded"));
    EXPECT_TRUE(d.logged("App open ad loaded with response : "));
}

}  // namespace
}  // namespace sv
