/*
 * Keeps one interstitial ad in hand and follows it through load, show and reload. Start sets the
 * unit id that LoadInterstitialAd reads, the load's callback stores the ad and hooks its
 * full-screen events, and those lead back to LoadInterstitialAd. A request to show with no ready
 * ad is logged and dropped, not queued.
 */
#include "Scripts/GoogleAds1.h"

#include "BuildSettings.h"
#include "Scripts/AdPlacements.h"

namespace game {

void GoogleAds1::Start() {
    adUnitId = build::kAdUnitInterstitial;
    log().info("Interstitial ad load start");
    LoadInterstitialAd();
}

void GoogleAds1::LoadInterstitialAd() {
    dropAd(interstitialAd);
    services().ads.loadInterstitial(adUnitId, keywordRequest(services().device), lifetime(),
                                    [this](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
                                        OnInterstitialAdLoaded(std::move(ad), std::move(error));
                                    });
}

void GoogleAds1::OnInterstitialAdLoaded(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
    // A missing ad counts as a failure even without an error, and the log line then ends after the
    // colon. Nothing here tries again; the next load has to come from another call.
    if (!ad || error) {
        log().error("Failed to load interstitial ad :" + (error ? error->text() : std::string()));
        return;
    }
    log().info("Interstitial ad loaded");
    interstitialAd = std::move(ad);
    watchFullScreenEvents(*interstitialAd, lifetime(), log(),
                          {"Interstitial ad full screen content opened.", "Interstitial ad full screen content closed.",
                           "Interstitial ad failed to open full screen content with error : "},
                          [this] { LoadInterstitialAd(); });
}

void GoogleAds1::ShowAdMobInterstitial() {
    if (interstitialAd && interstitialAd->canShow()) {
        interstitialAd->show();
        return;
    }
    log().info("Interstitial ad not loaded");
}

}  // namespace game
