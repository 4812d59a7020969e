/*
 * Keeps at most one banner, since BannerStart destroys the held one before creating the next. That
 * lets onStart load at once and hand the same call to loadAgainWhenReady.
 */
#include "Scripts/GoogleAds2.h"

#include "BuildSettings.h"
#include "Scripts/AdPlacements.h"

namespace game {

void GoogleAds2::onStart() {
    BannerStart();
    loadAgainWhenReady(services().ads, lifetime(), [this] { BannerStart(); });
}

void GoogleAds2::BannerStart() {
    BannerDestroy();
    bannerView =
        services().ads.createBanner(build::kAdUnitBanner, anchoredAdaptiveBannerSize(kFullWidth), AdPosition::Bottom);
    // Both outcomes are subscribed to before load, so even an immediate result is logged.
    bannerView->onLoaded.subscribe(lifetime(), [this] { log().info("バナー表示完了"); });
    bannerView->onLoadFailed.subscribe(lifetime(),
                                       [this](const AdError& error) { log().info("バナー読み込み失敗" + error.text()); });
    bannerView->load(keywordRequest(services().device));
}

void GoogleAds2::BannerDestroy() { dropAd(bannerView); }

}  // namespace game
