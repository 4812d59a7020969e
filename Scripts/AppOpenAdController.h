#pragma once
// The app-open placement: when the app comes back to the foreground it shows its held ad
// 0.2 s later. While that ad is on screen the banner is taken away; closing it loads the
// next app-open ad and asks the banner placement for a new banner.

#include <memory>
#include <optional>

#include "BuildSettings.h"
#include "Scripts/Common.h"
#include "Scripts/GoogleAds2.h"
#include "platform/ads/AdNetwork.h"

namespace game {

class AppOpenAdController : public Behaviour {
public:
    static constexpr const char* kAdUnitId = build::kAdUnitAppOpen;

    void LoadAd();
    void ShowAd();
    void DestroyAd();
    void LogResponseInfo();

protected:
    void onAwake() override;
    void onStart() override;
    void onDestroy() override;

private:
    SV_FIELD(ComponentRef<GoogleAds2>, banneradmob);

    void OnAppOpenAdLoaded(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error);
    void OnAppStateChanged(AppState state);
    void RegisterEventHandlers(AppOpenAd& ad);
    Task ShowAfterForeground();

    std::shared_ptr<AppOpenAd> _appOpenAd;
    int appStateListener_ = 0;
};

}  // namespace game
