/*
 * Forwards showing and destroying to the network, which as a friend can reach the ad's private
 * state.
 */
#include "platform/ads/FullScreenAd.h"

#include "platform/ads/AdNetwork.h"

namespace sv {

FullScreenAd::FullScreenAd(AdNetworkKey, AdNetwork& network, AdFormat format, ResponseInfo info)
    : network_(network), format_(format), info_(std::move(info)) {}

void FullScreenAd::destroy() { network_.destroyAd(*this); }

// The ad must already be owned by a shared_ptr, or shared_from_this() throws std::bad_weak_ptr.
void FullScreenAd::present(std::weak_ptr<void> rewardReceiver, RewardFn onReward) {
    network_.present(shared_from_this(), std::move(rewardReceiver), std::move(onReward));
}

}  // namespace sv
