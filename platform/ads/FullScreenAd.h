#pragma once
// A loaded full-screen ad: interstitial, rewarded or app-open. The network hands it to a
// load's completion; the game holds it, asks canShow(), shows it once and then loads a new
// one. The ad keeps a reference to its network and must not outlive it (scenes, which hold
// the ads, always go before the services).
//
// Events (subscribe with the listening component's lifetime()) arrive between frames:
//   onOpened, onImpression, onPaid   when show() put the ad on screen, in that order
//   onClicked                        when the player taps the ad's call to action
//   onClosed                         when the player closed it (a rewarded ad's reward
//                                    callback runs just before)
//   onFailedToOpen                   when show() could not put it on screen (already shown,
//                                    destroyed, or another full-screen ad is on screen)

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"

namespace sv {

// Only the network makes ads.
class AdNetworkKey {
    friend class AdNetwork;
    AdNetworkKey() {}
};

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(AdNetworkKey, AdNetwork& network, AdFormat format, ResponseInfo info);
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;
    virtual ~FullScreenAd() = default;

    AdFormat format() const { return format_; }
    const std::string& adUnitId() const { return info_.adUnitId; }
    const ResponseInfo& responseInfo() const { return info_; }

    // Loaded, not shown yet and not destroyed. Each ad shows once.
    bool canShow() const { return state_ == State::Ready; }
    // Takes it off screen if it is showing (without a closed event); it can't be shown then.
    void destroy();
    bool destroyed() const { return state_ == State::Destroyed; }

    AdEvent<> onOpened;
    AdEvent<> onImpression;
    AdEvent<const AdValue&> onPaid;
    AdEvent<> onClicked;
    AdEvent<> onClosed;
    AdEvent<const AdError&> onFailedToOpen;

protected:
    using RewardFn = std::function<void(const Reward&)>;
    void present(std::weak_ptr<void> rewardReceiver, RewardFn onReward);

private:
    friend class AdNetwork;
    enum class State { Ready, Showing, Used, Destroyed };

    AdNetwork& network_;
    AdFormat format_;
    ResponseInfo info_;
    State state_ = State::Ready;
};

class InterstitialAd : public FullScreenAd {
public:
    InterstitialAd(AdNetworkKey key, AdNetwork& network, ResponseInfo info)
        : FullScreenAd(key, network, AdFormat::Interstitial, std::move(info)) {}
    void show() { present({}, {}); }
};

class AppOpenAd : public FullScreenAd {
public:
    AppOpenAd(AdNetworkKey key, AdNetwork& network, ResponseInfo info)
        : FullScreenAd(key, network, AdFormat::AppOpen, std::move(info)) {}
    void show() { present({}, {}); }
};

// Shows a countdown before its close button; closing it after that grants the reward:
// `onReward` runs between frames, before onClosed, while `receiver` is alive.
class RewardedAd : public FullScreenAd {
public:
    RewardedAd(AdNetworkKey key, AdNetwork& network, ResponseInfo info)
        : FullScreenAd(key, network, AdFormat::Rewarded, std::move(info)) {}
    void show(std::weak_ptr<void> receiver, RewardFn onReward) { present(std::move(receiver), std::move(onReward)); }
};

}  // namespace sv
