/*
 * Passes load and destroy on to the network; load hands over a shared pointer, so the banner must
 * already be owned by one.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdNetwork.h"

namespace sv {

BannerView::BannerView(AdNetworkKey, AdNetwork& network, std::string adUnitId, AdSize size, AdPosition position)
    : network_(network), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

void BannerView::load(const AdRequest& request) { network_.loadBanner(shared_from_this(), request); }

void BannerView::destroy() { network_.destroyBanner(*this); }

}  // namespace sv
