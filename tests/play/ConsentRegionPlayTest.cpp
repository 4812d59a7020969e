// Where consent is asked: a refusal at the title keeps every ad away, over the title and the
// main scene, and each placement logs its failure; consent given brings the ads as before;
// consent withdrawn later in the privacy form takes them away at once, and given again
// brings them back, in the same run.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// What a log line says when an ad was loaded or put on screen.
constexpr const char* kAdArrived[] = {"Interstitial ad loaded", "Reward ad loaded", "App open ad loaded",
                                      "バナー表示完了", "full screen content opened", "GetReward"};

std::vector<std::string> adArrivalsSince(Driver& d, std::size_t line) {
    std::vector<std::string> found;
    const auto& lines = d.game().log().lines();
    for (std::size_t i = line; i < lines.size(); ++i)
        for (const char* text : kAdArrived)
            if (lines[i].text.find(text) != std::string::npos) found.push_back(lines[i].text);
    return found;
}

// The menu's privacy options, and the answer in the form they open.
void answerInThePrivacyForm(Driver& d, const char* answer) {
    d.press("PushsetBtn");
    d.press("LoadAndShowConsentForm");
    d.frames(2);
    ASSERT_TRUE(d.visible("ConsentForm"));
    d.press(answer);
    d.frames(2);
    d.press("PushcloseBtn");
}

TEST(ConsentRegion, AWithdrawalTakesTheAdsAwayAtOnceAndConsentGivenAgainBringsThemBack) {
    PlaySession session;
    Driver d = startInEea(session);
    bool adSeen = false;
    playTitleIntoMainScene(d, "consent.accept", adSeen);
    d.press("ads.close");
    d.press("PushopenBtn");
    d.press("PushopenBtn2");
    d.wait(2.1);
    d.press("Pushhowto");
    d.wait(1);
    ASSERT_TRUE(d.visible("AdBanner")) << "consent given: the banner is up";
    ASSERT_TRUE(d.logged("Reward ad loaded"));

    d.press("PushsetBtn");
    d.press("LoadAndShowConsentForm");
    d.frames(2);
    const std::size_t refusedAt = d.game().log().lines().size();
    const std::size_t requestsBefore = d.game().ads().requests().size();
    d.press("consent.reject");
    d.frames(1);
    EXPECT_FALSE(adOnScreen(d)) << "the banner goes with the refusal";
    d.press("PushcloseBtn");

    // Everything that asks for an ad, in the main scene, the title and the main scene again.
    d.press("PushhintBtn");
    d.press("ShowAdMobReward");
    d.wait(6);
    EXPECT_FALSE(adOnScreen(d));
    EXPECT_TRUE(d.visible("hinttop")) << "no reward without an ad";
    d.background();
    d.foreground();
    d.wait(1);
    EXPECT_FALSE(adOnScreen(d)) << "the app-open ad loaded before the refusal is dropped";
    d.press("Pushhintclose");
    d.press("PushsetBtn");
    d.press("PushbackBtn");
    d.wait(1);
    ASSERT_EQ(d.sceneName(), "TitleScene");
    EXPECT_FALSE(d.game().consent().formShowing()) << "the refusal stands";
    d.press("PushContinueButton");
    for (int i = 0; i < 16; ++i) {
        d.wait(0.5);
        EXPECT_FALSE(adOnScreen(d)) << "over the title's loading and the main scene, at " << d.time() << " s";
    }
    ASSERT_EQ(d.sceneName(), "SUNNYVILLA");
    d.press("PushcloseBtn");  // Continue brings the game back as it was left: the menu open
    d.background();
    d.foreground();
    d.wait(1);
    EXPECT_FALSE(adOnScreen(d));
    EXPECT_EQ(d.game().ads().requests().size(), requestsBefore) << "nothing requested after the refusal";
    EXPECT_EQ(adArrivalsSince(d, refusedAt), std::vector<std::string>{}) << "no ad loaded or shown after the refusal";
    EXPECT_TRUE(d.logged("Consent does not allow ad requests; no request was made."));

    answerInThePrivacyForm(d, "consent.accept");
    d.wait(1);
    EXPECT_TRUE(d.visible("AdBanner")) << "consent given again: the banner is back";
    EXPECT_GT(d.game().ads().requests().size(), requestsBefore);
    d.press("PushhintBtn");
    d.press("ShowAdMobReward");
    d.frames(2);
    EXPECT_TRUE(d.visible("AdRewarded")) << "and the rewarded ad";
}

}  // namespace
}  // namespace sv
