#pragma once
// A banner view: made by AdNetwork::createBanner for an ad unit, a size and a screen
// position, owned by the network until destroy(). It appears (as the network's overlay)
// once a load has filled it, and stays across scene loads until destroyed: whoever leaves
// a scene that carries a banner destroys it first.
//
// Events arrive between frames: onLoaded, onLoadFailed (with the error), onClicked. A load
// still under way when the banner is destroyed is dropped without an event.

#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/FullScreenAd.h"

namespace sv {

class SceneObject;

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(AdNetworkKey, AdNetwork& network, std::string adUnitId, AdSize size, AdPosition position);
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    const std::string& adUnitId() const { return adUnitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

    void load(const AdRequest& request);
    // Takes the banner off screen for good; further loads do nothing. Safe to call twice.
    void destroy();
    bool destroyed() const { return destroyed_; }
    // Filled and on screen.
    bool shown() const { return view_ != nullptr && !destroyed_; }

    AdEvent<> onLoaded;
    AdEvent<const AdError&> onLoadFailed;
    AdEvent<> onClicked;

private:
    friend class AdNetwork;

    AdNetwork& network_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    bool destroyed_ = false;
    SceneObject* view_ = nullptr;  // in the network's overlay, once filled
};

}  // namespace sv
