#pragma once
// The offline ad network: serves house ads drawn as its own overlays above the scene and
// never opens a network connection. One per run of the game (Services::ads); its ads,
// banners and overlays outlive scene loads.
//
// Everything it tells the game (load completions, ad events, rewards, initialisation, app
// focus changes) arrives between frames on the main thread, and only while the receiver
// given with the call (a component's lifetime()) is alive; answers for a component that
// has gone with its scene are dropped.
//
// Nothing is requested before initialisation, which the game asks for only once consent
// allows ads: until then every load answers a "not initialised" error at the next pump and
// counts as no request. Once it follows a consent service, every load, every delivery of a
// loaded ad and every show asks the consent at that moment; when consent is withdrawn, what
// is on screen goes, loaded ads are dropped and nothing is requested until it is given
// again. After initialisation, what a load answers depends on the run's AdFill:
//   Fill    the ad after kLoadLatency (banners kBannerLatency) seconds of game time
//   NoFill  a "no fill" error after the same latency
//   Off     an "ads are off" error at the next pump (also before initialisation, which
//           then reports not ready)

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/DeferredCalls.h"
#include "platform/ads/OverlayParts.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/HouseAdViews.h"
#include "platform/device/Device.h"

namespace sv {

class ConsentService;
class Runtime;
class Scene;
class SceneObject;

class AdNetwork {
public:
    static constexpr double kLoadLatency = 0.5;
    static constexpr double kBannerLatency = 0.3;
    static constexpr double kInitLatency = 0.1;
    static constexpr double kRewardCountdown = 5.0;

    AdNetwork(Device& device, AdFill fill);
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;
    ~AdNetwork();

    // Once the runtime exists: adds the overlay (banners under full-screen ads), drawn with
    // `sprites`, and the between-frames pump. The network must outlive the runtime (the
    // runtime keeps both). Showing an ad or creating a banner before this throws.
    void attach(Runtime& runtime, OverlaySprites sprites = {});

    // Initialisation. The main-thread option is kept for the game's set-up to state its
    // intent; this network has no other thread, so its events always arrive between
    // frames on the main thread.
    void setRaiseAdEventsOnMainThread(bool value) { raiseOnMainThread_ = value; }
    bool raisesAdEventsOnMainThread() const { return raiseOnMainThread_; }
    using InitCompletion = std::function<void(const InitializationStatus&)>;
    void initialize(std::weak_ptr<void> receiver, InitCompletion completion);
    bool initialized() const { return initialized_; }
    // Raised when requests become possible: once, when the first initialisation completes
    // (before its completion runs), and each time consent allows ads again after it was
    // withdrawn; so a placement whose loads were refused can load again.
    AdEvent<> onReady;

    // From now on ads are requested and shown only while `consent` allows ad requests. The
    // service must outlive the network. Calling it again with the same service changes nothing.
    void followConsent(const ConsentService& consent);

    // Full-screen ads. The completion gets the ad or an error, never both.
    template <class T>
    using LoadCompletion = std::function<void(std::shared_ptr<T> ad, std::optional<AdError> error)>;
    void loadInterstitial(const std::string& adUnitId, const AdRequest& request, std::weak_ptr<void> receiver,
                          LoadCompletion<InterstitialAd> completion);
    void loadRewarded(const std::string& adUnitId, const AdRequest& request, std::weak_ptr<void> receiver,
                      LoadCompletion<RewardedAd> completion);
    void loadAppOpen(const std::string& adUnitId, const AdRequest& request, std::weak_ptr<void> receiver,
                     LoadCompletion<AppOpenAd> completion);
    // The one full-screen ad on screen, if any.
    const FullScreenAd* showing() const { return showing_ ? showing_->ad.get() : nullptr; }

    // Banners, owned by the network until destroyed. bannerCount() counts those created and
    // not destroyed yet, shown or not.
    std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size, AdPosition position);
    std::size_t bannerCount() const { return banners_.size(); }

    // App focus (the device's notifications), re-delivered between frames. Remove the
    // listener when its receiver goes.
    using AppStateListener = std::function<void(AppState)>;
    int addAppStateListener(std::weak_ptr<void> receiver, AppStateListener listener);
    void removeAppStateListener(int id);

    // Every request made this run, in order (what tests look at).
    struct RequestRecord {
        AdFormat format;
        std::string adUnitId;
        std::vector<std::string> keywords;
    };
    const std::vector<RequestRecord>& requests() const { return requests_; }

private:
    friend class FullScreenAd;
    friend class BannerView;

    struct Showing {
        std::shared_ptr<FullScreenAd> ad;
        FullScreenAdView view;
        double closableAt;
        std::weak_ptr<void> rewardReceiver;
        std::function<void(const Reward&)> onReward;
    };
    struct StateListener {
        int id;
        std::weak_ptr<void> receiver;
        AppStateListener fn;
    };

    // The error a load answers without making a request, if any.
    std::optional<AdError> refusalBeforeRequest() const;
    bool consentAllows() const;
    // Consent withdrawn: takes the ads off screen and drops the loaded ones, without events.
    void withdraw();
    void followConsentChanges();
    template <class T>
    void load(AdFormat format, const std::string& adUnitId, const AdRequest& request, std::weak_ptr<void> receiver,
              LoadCompletion<T> completion);
    void present(const std::shared_ptr<FullScreenAd>& ad, std::weak_ptr<void> rewardReceiver,
                 std::function<void(const Reward&)> onReward);
    void closeShowing();
    void destroyAd(FullScreenAd& ad);
    void loadBanner(const std::shared_ptr<BannerView>& banner, const AdRequest& request);
    void destroyBanner(BannerView& banner);
    void deliverAppState(AppState state);
    void pump();
    double now() const;
    void requireAttached() const;

    Device& device_;
    AdFill fill_;
    Runtime* runtime_ = nullptr;
    OverlayParts parts_;
    std::unique_ptr<Scene> overlay_;
    SceneObject* bannerLayer_ = nullptr;
    SceneObject* fullScreenLayer_ = nullptr;
    DeferredCalls calls_;
    std::optional<Showing> showing_;
    std::vector<std::shared_ptr<BannerView>> banners_;
    // Every full-screen ad handed out, to drop the loaded ones when consent is withdrawn.
    std::vector<std::weak_ptr<FullScreenAd>> handedOut_;
    const ConsentService* consent_ = nullptr;
    bool consentAllowed_ = true;  // what consent said at the last pump
    RetiredViews retired_;
    std::vector<StateListener> stateListeners_;
    std::vector<RequestRecord> requests_;
    int deviceListener_ = 0;
    int nextStateListener_ = 1;
    int nextResponse_ = 1;
    bool raiseOnMainThread_ = false;
    bool initialized_ = false;
};

}  // namespace sv
