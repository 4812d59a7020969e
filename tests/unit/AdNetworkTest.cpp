/*
 * Drives the ad network on a simulated clock: a test asks for an ad, lets game time pass its
 * latency, then checks what callbacks and listeners recorded. The helpers below carry most tests
 * along that path. Answers and events come in a later frame than the call that caused them, so a
 * test has to step the rig before it expects them, whereas a full-screen ad's overlay is up as
 * soon as show() returns. Callbacks are tied to a receiver, and a test keeps that receiver alive
 * for as long as it wants to hear anything.
 */
#include "platform/ads/AdNetwork.h"

#include <gtest/gtest.h>

#include "platform/content/PictureLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/unit/AdsTestSupport.h"

namespace sv {
namespace {

using testing::ServiceRig;

// What a test listener heard, in order.
struct Heard {
    std::vector<std::string> events;
    void add(std::string e) { events.push_back(std::move(e)); }
};

// The outcome of one load. The call count tells "not answered yet" from "answered", and shows up a
// load that is answered twice.
struct Loaded {
    std::shared_ptr<InterstitialAd> ad;
    std::optional<AdError> error;
    int calls = 0;
};

// The callback writes to `out` by reference, so `out` has to live until the answer has come or the
// receiver has gone.
void loadInto(ServiceRig& rig, Loaded& out, const std::shared_ptr<void>& receiver) {
    rig.ads.loadInterstitial("unit-i", {{"k"}}, receiver, [&out](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
        out.ad = std::move(ad);
        out.error = std::move(e);
        ++out.calls;
    });
}

// Waits 0.05 s beyond the latency, three frames at 60 per second, so that the answer is in before
// the local it writes to goes out of scope. The result is null when the load was refused or not
// filled.
std::shared_ptr<InterstitialAd> loadedInterstitial(ServiceRig& rig, const std::shared_ptr<void>& receiver) {
    Loaded loaded;
    loadInto(rig, loaded, receiver);
    rig.advance(AdNetwork::kLoadLatency + 0.05);
    return loaded.ad;
}

// Turns each event into a word, with its amount or error code, so that one vector comparison
// checks order and values together. `heard` is held by reference and has to outlive every frame in
// which the ad may still raise something.
void listenToAll(FullScreenAd& ad, const std::shared_ptr<void>& receiver, Heard& heard) {
    ad.onOpened.subscribe(receiver, [&] { heard.add("opened"); });
    ad.onImpression.subscribe(receiver, [&] { heard.add("impression"); });
    ad.onPaid.subscribe(receiver, [&](const AdValue& v) { heard.add("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode); });
    ad.onClicked.subscribe(receiver, [&] { heard.add("clicked"); });
    ad.onClosed.subscribe(receiver, [&] { heard.add("closed"); });
    ad.onFailedToOpen.subscribe(receiver, [&](const AdError& e) { heard.add("failed " + std::to_string(e.code)); });
}

struct FillCase {
    AdFill fill;
    double answeredBy;  // seconds of game time
    bool filled;
    // Compared only when an error came, so the filled case's 0 is not used.
    int errorCode;
};

class AdNetworkFill : public ::testing::TestWithParam<FillCase> {};

// Closes in on the moment of the answer: no call up to one frame before it is due, exactly one
// call by a frame after, and still one call two seconds later.
TEST_P(AdNetworkFill, LoadsAnswerAfterTheirLatencyOnTheGameClock) {
    const FillCase c = GetParam();
    ServiceRig rig({.fill = c.fill});
    auto receiver = std::make_shared<int>();
    rig.frame();
    Loaded loaded;
    loadInto(rig, loaded, receiver);
    EXPECT_EQ(loaded.calls, 0) << "a completion never runs inside the call";
    rig.advance(c.answeredBy - 1.0 / 60);
    // With ads off the answer is due after 1/60 s, about 0.017, so the advance above was by zero
    // seconds and there is no earlier moment to check.
    if (c.answeredBy > 0.02) {
        EXPECT_EQ(loaded.calls, 0) << "answered before its latency";
    }
    // One frame reaches the due time and the second goes past it, so the check does not hang on
    // rounding in the clock.
    rig.advance(2.0 / 60);
    ASSERT_EQ(loaded.calls, 1);
    EXPECT_EQ(loaded.ad != nullptr, c.filled);
    EXPECT_EQ(loaded.error.has_value(), !c.filled);
    if (loaded.error) {
        EXPECT_EQ(loaded.error->code, c.errorCode);
    }
    if (loaded.ad) {
        EXPECT_TRUE(loaded.ad->canShow());
        EXPECT_EQ(loaded.ad->responseInfo().adUnitId, "unit-i");
    }
    rig.advance(2.0);
    EXPECT_EQ(loaded.calls, 1);
    // A refused load leaves no entry in requests(), so the keyword check below, which reads the
    // first entry, has to be skipped.
    if (c.fill == AdFill::Off) {
        EXPECT_TRUE(rig.ads.requests().empty()) << "refused without a request";
        return;
    }
    ASSERT_EQ(rig.ads.requests().size(), 1u);
    EXPECT_EQ(rig.ads.requests()[0].keywords, std::vector<std::string>{"k"});
}

// An unfilled load still takes the full latency and then gives error 3, whereas with ads off the
// refusal comes within a frame, with error 1.
INSTANTIATE_TEST_SUITE_P(, AdNetworkFill,
                         ::testing::Values(FillCase{AdFill::Fill, AdNetwork::kLoadLatency, true, 0},
                                           FillCase{AdFill::NoFill, AdNetwork::kLoadLatency, false, 3},
                                           FillCase{AdFill::Off, 1.0 / 60, false, 1}),
                         [](const auto& info) {
                             const AdFill fill = info.param.fill;
                             return std::string(fill == AdFill::Fill ? "Fill" : fill == AdFill::NoFill ? "NoFill" : "Off");
                         });

TEST(AdNetwork, DropsAnswersForAReceiverThatHasGone) {
    ServiceRig rig({});
    auto receiver = std::make_shared<int>();
    Loaded loaded;
    loadInto(rig, loaded, receiver);
    // This was the test's only reference, and the load is still pending. If the network kept the
    // receiver alive itself, the answer would still arrive and calls would be 1.
    receiver.reset();
    rig.advance(1.0);
    EXPECT_EQ(loaded.calls, 0);
}

TEST(AdNetwork, ShowRaisesOpenedImpressionAndPaidBetweenFrames) {
    ServiceRig rig({});
    auto receiver = std::make_shared<int>();
    auto ad = loadedInterstitial(rig, receiver);
    ASSERT_TRUE(ad);
    Heard heard;
    listenToAll(*ad, receiver, heard);
    ad->show();
    EXPECT_TRUE(rig.onScreen("AdInterstitial")) << "the overlay is up at once";
    EXPECT_TRUE(heard.events.empty()) << "events wait for the pump";
    EXPECT_FALSE(ad->canShow());
    rig.frame();
    // One frame delivers all three events, in this order.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"opened", "impression", "paid 2500 USD"}));
    EXPECT_EQ(rig.ads.showing(), ad.get());

    rig.tap("ads.click");
    EXPECT_EQ(heard.events.back(), "clicked");
    rig.tap("ads.close");
    EXPECT_EQ(heard.events.back(), "closed");
    EXPECT_FALSE(rig.onScreen("AdInterstitial"));
    EXPECT_EQ(rig.ads.showing(), nullptr);

    // The ad has been closed but not destroyed, so showing it again reports 11; a destroyed ad
    // reports 13 instead.
    ad->show();
    rig.frame();
    EXPECT_EQ(heard.events.back(), "failed 11") << "an ad shows once";
}

// Both ads are loaded before either is shown, so the second fails with 12 because the screen is
// taken, not because it was not ready.
TEST(AdNetwork, OneFullScreenAdAtATime) {
    ServiceRig rig({});
    auto receiver = std::make_shared<int>();
    auto first = loadedInterstitial(rig, receiver);
    auto second = loadedInterstitial(rig, receiver);
    Heard heardFirst, heardSecond;
    listenToAll(*first, receiver, heardFirst);
    listenToAll(*second, receiver, heardSecond);
    first->show();
    second->show();
    rig.frame();
    EXPECT_EQ(heardSecond.events, std::vector<std::string>{"failed 12"});
    EXPECT_EQ(rig.ads.showing(), first.get());
    EXPECT_EQ(heardFirst.events.front(), "opened");
}

TEST(AdNetwork, DestroyingAShowingAdTakesItDownWithoutEvents) {
    ServiceRig rig({});
    auto receiver = std::make_shared<int>();
    auto ad = loadedInterstitial(rig, receiver);
    ad->show();
    rig.frame();
    Heard heard;
    // Subscribed only after the opening events have been raised, so `heard` starts empty and
    // anything in it comes from destroy() or later.
    listenToAll(*ad, receiver, heard);
    ad->destroy();
    rig.frame();
    EXPECT_TRUE(heard.events.empty());
    EXPECT_FALSE(rig.onScreen("AdInterstitial"));
    EXPECT_EQ(rig.ads.showing(), nullptr);
    EXPECT_FALSE(ad->canShow());
    ad->show();
    rig.frame();
    // This ad has been shown as well as destroyed, and it reports 13, not the 11 of a used ad:
    // being destroyed takes precedence.
    EXPECT_EQ(heard.events, std::vector<std::string>{"failed 13"});
}

// Checks the close button on both sides of the countdown's end: still locked 0.2 s before it, and
// open after a further 0.3 s, which is 0.1 s past it.
TEST(AdNetwork, RewardedAdCountsDownThenRewardsBeforeClosing) {
    ServiceRig rig({});
    auto receiver = std::make_shared<int>();
    std::shared_ptr<RewardedAd> ad;
    rig.ads.loadRewarded("unit-r", {}, receiver, [&](std::shared_ptr<RewardedAd> a, std::optional<AdError>) { ad = std::move(a); });
    rig.advance(AdNetwork::kLoadLatency + 0.05);
    // The load callback ignores its error, so a failed load shows up here as a null ad.
    ASSERT_TRUE(ad);
    Heard heard;
    listenToAll(*ad, receiver, heard);
    ad->show(receiver, [&](const Reward& r) { heard.add("reward " + r.type); });
    rig.frame();
    EXPECT_TRUE(rig.onScreen("AdCountdown"));
    EXPECT_FALSE(rig.canTap("ads.close")) << "no way out during the countdown";
    rig.advance(AdNetwork::kRewardCountdown - 0.2);
    EXPECT_FALSE(rig.canTap("ads.close"));
    rig.advance(0.3);
    EXPECT_TRUE(rig.canTap("ads.close"));
    EXPECT_FALSE(rig.onScreen("AdCountdown"));
    rig.tap("ads.close");
    // Only the order is fixed here: the reward comes ahead of "closed". The list does not tell
    // whether it was given when the countdown ended or on the tap.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"opened", "impression", "paid 5000 USD", "reward Reward", "closed"}));
}

// Events and reward get separate receivers, so the one for the reward can go while the listener
// still hears the ad close.
TEST(AdNetwork, RewardForAGoneReceiverIsDroppedButTheAdStillCloses) {
    ServiceRig rig({});
    auto listener = std::make_shared<int>();
    std::shared_ptr<RewardedAd> ad;
    rig.ads.loadRewarded("unit-r", {}, listener, [&](std::shared_ptr<RewardedAd> a, std::optional<AdError>) { ad = std::move(a); });
    rig.advance(AdNetwork::kLoadLatency + 0.05);
    Heard heard;
    listenToAll(*ad, listener, heard);
    auto rewardReceiver = std::make_shared<int>();
    ad->show(rewardReceiver, [&](const Reward&) { heard.add("reward"); });
    rewardReceiver.reset();
    rig.advance(AdNetwork::kRewardCountdown + 0.1);
    rig.tap("ads.close");
    EXPECT_EQ(heard.events.back(), "closed");
    EXPECT_EQ(std::count(heard.events.begin(), heard.events.end(), "reward"), 0);
}

// Follows a banner through its life: counted as soon as it is loading, on screen only once filled,
// and gone from both after destroy().
TEST(AdNetwork, BannerAppearsAtTheBottomOnceLoadedAndGoesWhenDestroyed) {
    ServiceRig rig({});
    auto receiver = std::make_shared<int>();
    const AdSize size = anchoredAdaptiveBannerSize(kFullWidth);
    EXPECT_EQ(size.width, kCanvasWidth);
    EXPECT_EQ(size.height, 162);
    auto banner = rig.ads.createBanner("unit-b", size, AdPosition::Bottom);
    Heard heard;
    banner->onLoaded.subscribe(receiver, [&] { heard.add("loaded"); });
    banner->load({{"k"}});
    EXPECT_EQ(rig.ads.bannerCount(), 1u);
    rig.frame();
    EXPECT_FALSE(rig.onScreen("AdBanner")) << "nothing on screen before it is filled";
    rig.advance(AdNetwork::kBannerLatency + 0.05);
    EXPECT_EQ(heard.events, std::vector<std::string>{"loaded"});
    ASSERT_TRUE(rig.onScreen("AdBanner"));
    const ScreenRect rect = rig.runtime.overlays().front()->findAll("AdBanner").front()->screenRect();
    // The banner's lower edge has to meet the canvas's, whatever its height.
    EXPECT_EQ(rect.y + rect.h, kCanvasHeight);
    EXPECT_EQ(rect.w, kCanvasWidth);

    banner->destroy();
    // A second destroy() has to change nothing, and the count must still end at zero.
    banner->destroy();
    rig.frame();
    EXPECT_FALSE(rig.onScreen("AdBanner"));
    EXPECT_EQ(rig.ads.bannerCount(), 0u);
}

TEST(AdNetwork, BannerDestroyedWhileLoadingRaisesNothing) {
    // Both outcomes are tried because a filled load and an unfilled one would raise different
    // events; destroying the banner has to silence either.
    for (const AdFill fill : {AdFill::Fill, AdFill::NoFill}) {
        ServiceRig rig({.fill = fill});
        auto receiver = std::make_shared<int>();
        auto banner = rig.ads.createBanner("unit-b", anchoredAdaptiveBannerSize(kFullWidth), AdPosition::Bottom);
        int events = 0;
        banner->onLoaded.subscribe(receiver, [&] { ++events; });
        banner->onLoadFailed.subscribe(receiver, [&](const AdError&) { ++events; });
        banner->load({});
        banner->destroy();
        rig.advance(1.0);
        EXPECT_EQ(events, 0);
        EXPECT_FALSE(rig.onScreen("AdBanner"));
    }
}

// Sets up three listeners: one that stays, one whose receiver goes, and one removed by its id
// while its receiver still lives. Only the first may be called.
TEST(AdNetwork, AppStateChangesArriveBetweenFramesWhileTheListenerLives) {
    ServiceRig rig({});
    auto receiver = std::make_shared<int>();
    std::vector<AppState> heard;
    rig.ads.addAppStateListener(receiver, [&](AppState s) { heard.push_back(s); });
    auto goneReceiver = std::make_shared<int>();
    int goneCalls = 0, removedCalls = 0;
    rig.ads.addAppStateListener(goneReceiver, [&](AppState) { ++goneCalls; });
    const int removed = rig.ads.addAppStateListener(receiver, [&](AppState) { ++removedCalls; });
    rig.ads.removeAppStateListener(removed);
    goneReceiver.reset();

    rig.device.reportAppState(AppState::Background);
    rig.device.reportAppState(AppState::Foreground);
    EXPECT_TRUE(heard.empty());
    rig.frame();
    // Both changes were reported before the frame and both arrive, in order: the later one does
    // not replace the earlier.
    EXPECT_EQ(heard, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(removedCalls, 0);
}

// The callback comes in every case. With ads off it says "not ready" within a frame; otherwise it
// says "ready" after the latency, even with NoFill, which affects loads and not initialisation.
TEST(AdNetwork, InitialisationCompletesUnlessAdsAreOff) {
    for (const AdFill fill : {AdFill::Fill, AdFill::NoFill, AdFill::Off}) {
        ServiceRig rig({.fill = fill, .initializeAds = false});
        auto receiver = std::make_shared<int>();
        std::optional<InitializationStatus> status;
        rig.ads.initialize(receiver, [&](const InitializationStatus& s) { status = s; });
        rig.frame();
        if (fill == AdFill::Off) {
            ASSERT_TRUE(status);
            EXPECT_FALSE(status->ready);
            EXPECT_FALSE(rig.ads.initialized());
            continue;
        }
        EXPECT_FALSE(status);
        rig.advance(AdNetwork::kInitLatency + 0.05);
        ASSERT_TRUE(status);
        EXPECT_TRUE(status->ready);
        EXPECT_TRUE(rig.ads.initialized());
    }
}

TEST(AdNetwork, RefusesEveryLoadBeforeInitialisationWithoutARequest) {
    ServiceRig rig({.initializeAds = false});
    auto receiver = std::make_shared<int>();
    Loaded loaded;
    loadInto(rig, loaded, receiver);
    std::vector<int> bannerErrors;
    auto banner = rig.ads.createBanner("unit-b", anchoredAdaptiveBannerSize(kFullWidth), AdPosition::Bottom);
    banner->onLoadFailed.subscribe(receiver, [&](const AdError& e) { bannerErrors.push_back(e.code); });
    banner->load({});
    int initialisedEvents = 0;
    rig.ads.onReady.subscribe(receiver, [&] { ++initialisedEvents; });
    rig.frame();
    ASSERT_EQ(loaded.calls, 1);
    ASSERT_TRUE(loaded.error);
    EXPECT_EQ(loaded.error->code, 2);
    EXPECT_FALSE(loaded.ad);
    EXPECT_EQ(bannerErrors, std::vector<int>{2});
    EXPECT_TRUE(rig.ads.requests().empty());
    // Waiting longer shows that a refused load is dropped, not kept back and tried again.
    rig.advance(2.0);
    EXPECT_FALSE(rig.onScreen("AdBanner"));
    EXPECT_EQ(initialisedEvents, 0);

    // The second call comes while the first is still under way, yet onReady may be raised only
    // once.
    for (int i = 0; i < 2; ++i) rig.ads.initialize(receiver, [](const InitializationStatus&) {});
    rig.advance(AdNetwork::kInitLatency + 0.05);
    EXPECT_EQ(initialisedEvents, 1) << "raised on the first initialisation only";
    EXPECT_TRUE(loadedInterstitial(rig, receiver));
    // Counts just the load made after initialisation: the two refused earlier were neither
    // recorded nor replayed.
    EXPECT_EQ(rig.ads.requests().size(), 1u);
}

// The consent form shown again (as the privacy options do) and answered.
void answerTheFormAgain(ServiceRig& rig, const std::shared_ptr<void>& receiver, const char* answer) {
    // The callback fills this local, so the frame that delivers the form has to run before the
    // function returns.
    std::shared_ptr<ConsentForm> form;
    rig.consent.loadConsentForm(receiver, [&](std::shared_ptr<ConsentForm> f, std::optional<ConsentError>) { form = std::move(f); });
    rig.frame();
    // A failed ASSERT leaves only this helper; the calling test carries on and fails at its own
    // checks.
    ASSERT_TRUE(form);
    form->show(receiver, [](std::optional<ConsentError>) {});
    rig.frame();
    rig.tap(answer);
}

// Consent is first given through the form, then followed by the network, and only then are ads
// initialised. The test next brings ads into four states (banner up, interstitial showing, one
// loaded and held, one still loading), withdraws consent, and checks what becomes of each before
// giving consent again.
TEST(AdNetwork, ConsentWithdrawnTakesEveryAdAwayAndRefusesUntilItIsGivenAgain) {
    ServiceRig rig({.region = ConsentRegion::Eea, .initializeAds = false});
    auto receiver = std::make_shared<int>();
    rig.consent.requestConsentInfoUpdate({}, receiver, [](std::optional<ConsentError>) {});
    rig.frame();
    rig.consent.loadAndShowConsentFormIfRequired(receiver, [](std::optional<ConsentError>) {});
    rig.frame();
    rig.tap("consent.accept");
    rig.ads.followConsent(rig.consent);
    rig.ads.initialize(receiver, [](const InitializationStatus&) {});
    rig.advance(AdNetwork::kInitLatency + 0.05);
    // Subscribed after initialisation has finished, so its own onReady is not counted and any
    // event seen later comes from the change of consent.
    int readyEvents = 0;
    rig.ads.onReady.subscribe(receiver, [&] { ++readyEvents; });

    auto banner = rig.ads.createBanner("unit-b", anchoredAdaptiveBannerSize(kFullWidth), AdPosition::Bottom);
    std::vector<int> bannerErrors;
    banner->onLoadFailed.subscribe(receiver, [&](const AdError& e) { bannerErrors.push_back(e.code); });
    banner->load({});
    auto shown = loadedInterstitial(rig, receiver);
    auto held = loadedInterstitial(rig, receiver);
    ASSERT_TRUE(shown && held);
    Heard heard;
    listenToAll(*shown, receiver, heard);
    shown->show();
    rig.frame();
    ASSERT_TRUE(rig.onScreen("AdInterstitial"));
    ASSERT_TRUE(rig.onScreen("AdBanner"));
    Loaded underWay;
    loadInto(rig, underWay, receiver);
    // Taken after the last load made with consent, so any increase would be a request sent during
    // the withdrawal.
    const std::size_t requestsBefore = rig.ads.requests().size();

    answerTheFormAgain(rig, receiver, "consent.reject");
    EXPECT_FALSE(rig.onScreen("AdInterstitial")) << "the full-screen ad goes at once";
    EXPECT_FALSE(rig.onScreen("AdBanner")) << "and the banner";
    EXPECT_FALSE(held->canShow()) << "a loaded ad is dropped";
    rig.advance(1.0);
    // The pending load is not silently dropped as it would be for a dead receiver: its caller
    // still gets one answer, with error 4.
    ASSERT_EQ(underWay.calls, 1);
    EXPECT_FALSE(underWay.ad) << "a load under way is answered without its ad";
    ASSERT_TRUE(underWay.error);
    EXPECT_EQ(underWay.error->code, 4);
    Loaded refused;
    loadInto(rig, refused, receiver);
    banner->load({});
    rig.advance(1.0);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, 4);
    // A single 4 means that only the new load() failed; taking the visible banner down raised no
    // load failure of its own.
    EXPECT_EQ(bannerErrors, std::vector<int>{4});
    EXPECT_FALSE(rig.onScreen("AdBanner"));
    EXPECT_EQ(rig.ads.requests().size(), requestsBefore) << "nothing requested while consent is withdrawn";
    EXPECT_EQ(std::count(heard.events.begin(), heard.events.end(), "closed"), 0) << "taken away, not closed by the player";
    EXPECT_EQ(readyEvents, 0);

    answerTheFormAgain(rig, receiver, "consent.accept");
    rig.frame();
    // Consent given again raises onReady once more without another initialize().
    EXPECT_EQ(readyEvents, 1) << "the placements may load again";
    EXPECT_TRUE(loadedInterstitial(rig, receiver));
    // The same banner object is used again: the withdrawal took it off the screen but did not
    // destroy it.
    banner->load({});
    rig.advance(AdNetwork::kBannerLatency + 0.05);
    EXPECT_TRUE(rig.onScreen("AdBanner"));
}

TEST(AdNetwork, HouseAdTextsFollowTheDeviceLanguage) {
    ServiceRig rig({.language = "ja"});
    auto receiver = std::make_shared<int>();
    auto ad = loadedInterstitial(rig, receiver);
    ad->show();
    const auto& badges = rig.runtime.overlays().front()->findAll("AdBadgeText");
    // Stops the test before front() could be called on an empty result.
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_EQ(badges.front()->get<Text>()->text.value(), "広告");
}

TEST(AdNetwork, OverlaysAreDrawnWithTheContentsPictures) {
    // Declared before the rig, so the pictures outlive the overlays that point to them.
    PictureLibrary pictures;
    pictures.loadFile(std::filesystem::path(SV_CONTENT_DIR) / "pictures" / "ads.json");
    pictures.validate();
    const OverlaySprites sprites = findOverlaySprites(pictures);
    // Without this check, missing sprites would be null and could equal an image that has none,
    // and the test would pass without proving anything.
    ASSERT_TRUE(sprites.panel && sprites.button);
    ServiceRig rig({.sprites = sprites});
    auto receiver = std::make_shared<int>();
    // The returned pointer is not kept, so the overlay has to stay up without the caller holding
    // the ad.
    loadedInterstitial(rig, receiver)->show();
    const Scene& overlay = *rig.runtime.overlays().front();
    // Compares addresses, so the overlay has to use the library's own picture and not merely one
    // that looks the same.
    EXPECT_EQ(overlay.findAll("AdInterstitial").front()->get<Image>()->sprite.get(), sprites.panel);
    EXPECT_EQ(overlay.findAll("AdClose").front()->get<Image>()->sprite.get(), sprites.button);
}

}  // namespace
}  // namespace sv
