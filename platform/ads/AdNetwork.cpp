/*
 * Serves house ads by queueing answers in calls_, which pump() runs between frames against the
 * runtime's clock. A load passes refusalBeforeRequest(), is recorded, and after a latency hands
 * out an ad; present() puts that ad in showing_, the single full-screen slot, until closeShowing()
 * or destroyAd() empties it. Consent is asked again at delivery and at show, and pump() compares
 * it with consentAllowed_ to notice a change. Views taken down wait in retired_ for the pump,
 * since a view's own button handler can be what closes it.
 */
#include "platform/ads/AdNetwork.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ads/ConsentService.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace sv {

namespace {

// Codes 1 to 4 answer loads and 11 to 13 answer shows; code 4 serves both, because consent is
// checked in both places.
AdError offError() { return {1, "Ads are turned off."}; }
AdError notInitializedError() { return {2, "The ad network is not initialised; no request was made."}; }
AdError noFillError() { return {3, "No fill."}; }
AdError noConsentError() { return {4, "Consent does not allow ad requests; no request was made."}; }
AdError alreadyShownError() { return {11, "The ad has already been shown."}; }
AdError anotherShowingError() { return {12, "Another full-screen ad is on screen."}; }
AdError destroyedError() { return {13, "The ad was destroyed."}; }

// What a house ad's impression is worth, in micros of US dollars.
std::int64_t paidMicros(AdFormat format) {
    // Rewarded ads give 5000 micros, which is 0.005 dollars. The default takes interstitials;
    // banners do not come here, as present() is the one caller.
    switch (format) {
        case AdFormat::Rewarded: return 5000;
        case AdFormat::AppOpen: return 1200;
        default: return 2500;
    }
}

const Reward kReward{"Reward", 1};

}  // namespace

AdNetwork::AdNetwork(Device& device, AdFill fill) : device_(device), fill_(fill) {
    // The device may notify at a moment that is not between frames, so the state is queued and
    // deliverAppState() runs from the pump. The handler captures this, which is why the destructor
    // has to remove it.
    deviceListener_ = device_.addStateListener([this](AppState state) {
        calls_.post(now(), [this, state] { deliverAppState(state); });
    });
}

AdNetwork::~AdNetwork() { device_.removeStateListener(deviceListener_); }

void AdNetwork::attach(Runtime& runtime, OverlaySprites sprites) {
    runtime_ = &runtime;
    parts_ = OverlayParts(sprites);
    overlay_ = std::make_unique<Scene>("AdOverlay", runtime);
    bannerLayer_ = &overlay_->root().addChild("AdBanners");
    fullScreenLayer_ = &overlay_->root().addChild("AdFullScreen");
    runtime.addOverlay(*overlay_);
    runtime.addBetweenFrames([this] { pump(); });
}

// Before attach() the clock reads 0, so an initialisation asked for then falls due at 0.1 on the
// runtime's clock and waits for the first pump that reaches it.
double AdNetwork::now() const { return runtime_ ? runtime_->time() : 0.0; }

void AdNetwork::requireAttached() const {
    if (!runtime_) throw std::logic_error("the ad network is used before it is attached to the runtime");
}

void AdNetwork::initialize(std::weak_ptr<void> receiver, InitCompletion completion) {
    if (fill_ == AdFill::Off) {
        calls_.post(now(), std::move(receiver), [completion] { completion({false, "Ads are turned off."}); });
        return;
    }
    // Two calls can both be pending: asked at 2.0 and 2.05, they fall due at 2.1 and 2.15. The
    // first sets the flag and raises onReady, the second finds it set, and both completions still
    // run. The flag is set in a call without a receiver, so initialisation finishes even if the
    // component that asked has gone.
    const double due = initialized_ ? now() : now() + kInitLatency;
    calls_.post(due, [this] {
        if (initialized_) return;
        initialized_ = true;
        onReady.emit();
    });
    calls_.post(due, std::move(receiver), [completion] { completion({true, "House ads ready."}); });
}

void AdNetwork::followConsent(const ConsentService& consent) {
    if (consent_ == &consent) return;
    consent_ = &consent;
    // Today's answer becomes the baseline, so followConsentChanges() reacts to later changes and
    // not to the service being set.
    consentAllowed_ = consentAllows();
}

bool AdNetwork::consentAllows() const { return !consent_ || consent_->canRequestAds(); }

std::optional<AdError> AdNetwork::refusalBeforeRequest() const {
    // The order decides which error is reported: a run with ads off says so even before
    // initialisation, and consent is asked last.
    if (fill_ == AdFill::Off) return offError();
    if (!initialized_) return notInitializedError();
    if (!consentAllows()) return noConsentError();
    return std::nullopt;
}

void AdNetwork::withdraw() {
    // The ad on screen goes through destroyAd(), so neither its reward nor onClosed follows. Ads
    // already used keep their state. Banners lose their view but stay in banners_ undestroyed, so
    // a later load can fill them again.
    if (showing_) destroyAd(*showing_->ad);
    std::erase_if(handedOut_, [](const auto& ad) { return ad.expired(); });
    for (const auto& weak : handedOut_)
        if (const auto ad = weak.lock(); ad && ad->state_ == FullScreenAd::State::Ready) ad->state_ = FullScreenAd::State::Destroyed;
    for (const auto& banner : banners_) {
        if (banner->view_) retired_.retire(*banner->view_);
        banner->view_ = nullptr;
    }
}

void AdNetwork::followConsentChanges() {
    const bool allowed = consentAllows();
    // Acts on a change of answer, not on the answer itself. Before initialisation a renewed
    // consent raises nothing here, as initialize() will raise onReady itself.
    if (allowed == consentAllowed_) return;
    consentAllowed_ = allowed;
    if (!allowed) withdraw();
    else if (initialized_) onReady.emit();
}

// Shared path of the three full-screen formats. Refused loads leave no record in requests_, while
// a "no fill" answer does, since it counts as a request made.
template <class T>
void AdNetwork::load(AdFormat format, const std::string& adUnitId, const AdRequest& request, std::weak_ptr<void> receiver,
                     LoadCompletion<T> completion) {
    if (const std::optional<AdError> refusal = refusalBeforeRequest()) {
        calls_.post(now(), std::move(receiver), [completion, error = *refusal] { completion(nullptr, error); });
        return;
    }
    requests_.push_back({format, adUnitId, request.keywords});
    if (fill_ == AdFill::NoFill) {
        calls_.post(now() + kLoadLatency, std::move(receiver), [completion] { completion(nullptr, noFillError()); });
        return;
    }
    // The ad is built at request time, so response ids follow the order of requests: house-1,
    // house-2 and so on. The queued call owns it until delivery; if the receiver has gone by then,
    // the ad goes with the call.
    auto ad = std::make_shared<T>(AdNetworkKey{}, *this,
                                  ResponseInfo{"house-" + std::to_string(nextResponse_++), adUnitId, "HouseAdAdapter"});
    calls_.post(now() + kLoadLatency, std::move(receiver), [this, completion, ad] {
        // Consent withdrawn while the ad was on its way: it is never handed out.
        if (!consentAllows()) return completion(nullptr, noConsentError());
        handedOut_.push_back(ad);
        completion(ad, std::nullopt);
    });
}

void AdNetwork::loadInterstitial(const std::string& adUnitId, const AdRequest& request, std::weak_ptr<void> receiver,
                                 LoadCompletion<InterstitialAd> completion) {
    load(AdFormat::Interstitial, adUnitId, request, std::move(receiver), std::move(completion));
}

void AdNetwork::loadRewarded(const std::string& adUnitId, const AdRequest& request, std::weak_ptr<void> receiver,
                             LoadCompletion<RewardedAd> completion) {
    load(AdFormat::Rewarded, adUnitId, request, std::move(receiver), std::move(completion));
}

void AdNetwork::loadAppOpen(const std::string& adUnitId, const AdRequest& request, std::weak_ptr<void> receiver,
                            LoadCompletion<AppOpenAd> completion) {
    load(AdFormat::AppOpen, adUnitId, request, std::move(receiver), std::move(completion));
}

void AdNetwork::present(const std::shared_ptr<FullScreenAd>& ad, std::weak_ptr<void> rewardReceiver,
                        std::function<void(const Reward&)> onReward) {
    requireAttached();
    std::optional<AdError> problem;
    // The order picks the error. An ad dropped by withdrawn consent reports 13 rather than 4, and
    // showing the ad that is on screen again reports 11 rather than 12. An ad refused because
    // another is showing stays Ready and can be shown later.
    if (ad->state_ == FullScreenAd::State::Destroyed) problem = destroyedError();
    else if (!consentAllows()) problem = noConsentError();
    else if (ad->state_ != FullScreenAd::State::Ready) problem = alreadyShownError();
    else if (showing_) problem = anotherShowingError();
    if (problem) {
        calls_.post(now(), [ad, error = *problem] { ad->onFailedToOpen.emit(error); });
        return;
    }
    ad->state_ = FullScreenAd::State::Showing;
    const bool japanese = device_.isJapanese();
    FullScreenAdView view = addFullScreenAdView(
        parts_, *fullScreenLayer_, ad->format(), japanese,
        {[this] { closeShowing(); }, [this, ad] { calls_.post(now(), [ad] { ad->onClicked.emit(); }); }});
    // A rewarded ad shown at 12.0 can be closed from 17.0; other formats can be closed at once.
    const double closableAt = now() + (ad->format() == AdFormat::Rewarded ? kRewardCountdown : 0.0);
    showCountdown(view, closableAt - now(), japanese);
    showing_ = Showing{ad, view, closableAt, std::move(rewardReceiver), std::move(onReward)};
    // Capturing the shared pointer keeps the ad alive until its events are raised, even if the
    // game has let go of it.
    calls_.post(now(), [ad, value = AdValue{paidMicros(ad->format()), "USD"}] {
        ad->onOpened.emit();
        ad->onImpression.emit();
        ad->onPaid.emit(value);
    });
}

void AdNetwork::closeShowing() {
    // Presses before closableAt are ignored, so a rewarded ad that gets past this line has run its
    // full countdown and its reward is due.
    if (!showing_ || now() < showing_->closableAt) return;
    Showing closing = std::move(*showing_);
    // Moving out of an optional leaves it engaged, so it is reset explicitly. The slot is then
    // free before the reward and onClosed are delivered, and a handler may show the next ad.
    showing_.reset();
    closing.ad->state_ = FullScreenAd::State::Used;
    retired_.retire(*closing.view.root);
    if (closing.onReward) calls_.post(now(), closing.rewardReceiver, [fn = closing.onReward] { fn(kReward); });
    calls_.post(now(), [ad = closing.ad] { ad->onClosed.emit(); });
}

void AdNetwork::destroyAd(FullScreenAd& ad) {
    if (showing_ && showing_->ad.get() == &ad) {
        retired_.retire(*showing_->view.root);
        showing_.reset();
    }
    ad.state_ = FullScreenAd::State::Destroyed;
}

std::shared_ptr<BannerView> AdNetwork::createBanner(const std::string& adUnitId, AdSize size, AdPosition position) {
    requireAttached();
    banners_.push_back(std::make_shared<BannerView>(AdNetworkKey{}, *this, adUnitId, size, position));
    return banners_.back();
}

void AdNetwork::loadBanner(const std::shared_ptr<BannerView>& banner, const AdRequest& request) {
    if (banner->destroyed_) return;
    // Builds the queued failure call. It holds the banner alive and looks at destroyed_ at
    // delivery time, since the banner may be destroyed during the latency.
    auto fail = [banner](AdError error) {
        return [banner, error] {
            if (!banner->destroyed_) banner->onLoadFailed.emit(error);
        };
    };
    if (const std::optional<AdError> refusal = refusalBeforeRequest()) {
        calls_.post(now(), fail(*refusal));
        return;
    }
    requests_.push_back({AdFormat::Banner, banner->adUnitId(), request.keywords});
    if (fill_ == AdFill::NoFill) {
        calls_.post(now() + kBannerLatency, fail(noFillError()));
        return;
    }
    calls_.post(now() + kBannerLatency, [this, banner] {
        if (banner->destroyed_) return;
        if (!consentAllows()) return banner->onLoadFailed.emit(noConsentError());
        // A reload keeps the existing view. A new one is built on the first fill and after
        // withdraw() has cleared it.
        if (!banner->view_)
            banner->view_ = &addBannerAdView(parts_, *bannerLayer_, banner->size(), banner->position(), device_.isJapanese(),
                                             [this, banner] { calls_.post(now(), [banner] { banner->onClicked.emit(); }); });
        banner->view_->setActive(true);
        banner->onLoaded.emit();
    });
}

void AdNetwork::destroyBanner(BannerView& banner) {
    if (banner.destroyed_) return;
    banner.destroyed_ = true;
    if (banner.view_) retired_.retire(*banner.view_);
    banner.view_ = nullptr;
    // Dropping the network's share may release the last owner, so this comes last and banner is
    // not touched afterwards.
    std::erase_if(banners_, [&](const auto& b) { return b.get() == &banner; });
}

int AdNetwork::addAppStateListener(std::weak_ptr<void> receiver, AppStateListener listener) {
    stateListeners_.push_back({nextStateListener_, std::move(receiver), std::move(listener)});
    return nextStateListener_++;
}

void AdNetwork::removeAppStateListener(int id) {
    std::erase_if(stateListeners_, [&](const StateListener& l) { return l.id == id; });
}

void AdNetwork::deliverAppState(AppState state) {
    // Listeners may add or remove others while being called. The copy keeps the loop valid, the
    // lookup by id skips one removed earlier in this round, and one added now waits for the next
    // state. Ids are not reused, so a match is the same listener.
    const auto listeners = stateListeners_;
    for (const auto& l : listeners) {
        const bool stillListening = std::any_of(stateListeners_.begin(), stateListeners_.end(), [&](const StateListener& s) { return s.id == l.id; });
        if (stillListening && !l.receiver.expired()) l.fn(state);
    }
}

void AdNetwork::pump() {
    // Consent comes first, so views it withdraws are destroyed in this pump and due calls see the
    // new state. Views retired by those calls wait for the next pump.
    followConsentChanges();
    retired_.destroyAll();
    if (showing_) showCountdown(showing_->view, showing_->closableAt - now(), device_.isJapanese());
    calls_.runDue(now());
}

}  // namespace sv
