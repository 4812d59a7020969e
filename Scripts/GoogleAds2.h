#pragma once
// The banner placement: a full-width banner at the bottom of the screen from scene start
// until BannerDestroy (the back-to-title button and an opening app-open ad call it).

#include <memory>

#include "Scripts/Common.h"
#include "platform/ads/AdNetwork.h"

namespace game {

class GoogleAds2 : public Behaviour {
public:
    // Replaces any held banner with a new one and loads it.
    void BannerStart();
    void BannerDestroy();

protected:
    void onStart() override;

private:
    std::shared_ptr<BannerView> bannerView;
};

}  // namespace game
