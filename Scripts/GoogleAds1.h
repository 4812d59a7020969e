#pragma once
// The interstitial placement: loaded ahead, shown by the title while it loads the main
// scene; reloads after each show.

#include <memory>
#include <optional>
#include <string>

#include "Scripts/Common.h"
#include "platform/ads/AdNetwork.h"

namespace game {

class GoogleAds1 : public Behaviour {
public:
    // The start-up step: runs when the scene starts and again from the consent flow once
    // the ad network is initialised (the second run discards the first load's ad).
    void Start();
    void ShowAdMobInterstitial();

protected:
    void onStart() override { Start(); }

private:
    void LoadInterstitialAd();
    void OnInterstitialAdLoaded(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error);

    std::shared_ptr<InterstitialAd> interstitialAd;
    std::string adUnitId;
};

}  // namespace game
