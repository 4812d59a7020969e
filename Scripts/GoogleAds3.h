#pragma once
// The rewarded placement: a button shows the ad; watching it to the end shows hintPanel
// and hides hinttop for the rest of the scene. Reloads after each show.

#include <memory>
#include <optional>
#include <string>

#include "Scripts/Common.h"
#include "platform/ads/AdNetwork.h"

namespace game {

class GoogleAds3 : public Behaviour {
public:
    SV_FIELD(ObjectRef, hintPanel);
    SV_FIELD(ObjectRef, hinttop);
    SV_FIELD(OptionalRef<sv::SoundCue>, refusedCue);  // seen where no video can be watched now

    void LoadRewardedAd();
    void ShowAdMobReward();

protected:
    void onStart() override;

private:
    void OnRewardedAdLoaded(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error);
    void GetReward(const Reward& reward);

    std::shared_ptr<RewardedAd> rewardedAd;
    std::string adUnitId;
};

}  // namespace game
