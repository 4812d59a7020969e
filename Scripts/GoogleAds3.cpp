/*
 * Holds a rewarded ad ready and opens the hint when its reward arrives. onStart sets the unit id
 * before the first load, and a loaded ad is stored and watched so that its full-screen events lead
 * to the next load. Showing the ad doesn't open the hint by itself: only the reward callback
 * reaches GetReward.
 */
#include "Scripts/GoogleAds3.h"

#include "BuildSettings.h"
#include "Scripts/AdPlacements.h"

namespace game {

void GoogleAds3::onStart() {
    adUnitId = build::kAdUnitRewarded;
    log().info("Rewarded ad load start");
    LoadRewardedAd();
    loadAgainWhenReady(services().ads, lifetime(), [this] { LoadRewardedAd(); });
}

void GoogleAds3::LoadRewardedAd() {
    dropAd(rewardedAd);
    services().ads.loadRewarded(adUnitId, keywordRequest(services().device), lifetime(),
                                [this](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
                                    OnRewardedAdLoaded(std::move(ad), std::move(error));
                                });
}

void GoogleAds3::OnRewardedAdLoaded(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
    // On failure the handler stops before storing or watching anything, so no reload is hooked up.
    if (!ad || error) {
        log().error("Failed to load reward ad : " + (error ? error->text() : std::string()));
        return;
    }
    log().info("Reward ad loaded");
    // The ad is moved into the member first, so the watcher below must be given *rewardedAd; the
    // parameter is empty by then.
    rewardedAd = std::move(ad);
    watchFullScreenEvents(*rewardedAd, lifetime(), log(),
                          {"Rewarded ad full screen content opened.", "Rewarded ad full screen content closed.",
                           "Rewarded ad failed to open full screen content with error : "},
                          [this] { LoadRewardedAd(); });
}

void GoogleAds3::ShowAdMobReward() {
    if (rewardedAd && rewardedAd->canShow()) {
        rewardedAd->show(lifetime(), [this](const Reward& reward) { GetReward(reward); });
        return;
    }
    log().info("Rewarded ad not loaded");
    // No video to watch now: the tap is turned away where it was made.
    if (refusedCue) refusedCue->show();
}

// The reward's kind and amount don't matter: any reward opens the hint.
void GoogleAds3::GetReward(const Reward&) {
    log().info("GetReward");
    hintPanel->setActive(true);
    hinttop->setActive(false);
}

}  // namespace game
