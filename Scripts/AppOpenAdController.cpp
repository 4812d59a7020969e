/*
 * Keeps at most one app-open ad in _appOpenAd and cycles it through load, show and reload. LoadAd
 * empties the slot and requests an ad, OnAppOpenAdLoaded fills it and hooks up the ad's events,
 * and a return to the foreground leads to ShowAd after a short wait. The closed and failed-to-open
 * events call LoadAd again, which starts the next round.
 */
#include "Scripts/AppOpenAdController.h"

#include <string>

#include "Scripts/AdPlacements.h"

namespace game {

void AppOpenAdController::onAwake() {
    appStateListener_ =
        services().ads.addAppStateListener(lifetime(), [this](AppState state) { OnAppStateChanged(state); });
}

void AppOpenAdController::onDestroy() { services().ads.removeAppStateListener(appStateListener_); }

void AppOpenAdController::onStart() {
    LoadAd();
    loadAgainWhenReady(services().ads, lifetime(), [this] { LoadAd(); });
}

void AppOpenAdController::LoadAd() {
    // The old ad goes before the request is sent, so ShowAd finds nothing to show until the new
    // one has arrived.
    dropAd(_appOpenAd);
    log().info("Loading app open ad.");
    services().ads.loadAppOpen(kAdUnitId, AdRequest{}, lifetime(),
                               [this](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
                                   OnAppOpenAdLoaded(std::move(ad), std::move(error));
                               });
}

void AppOpenAdController::OnAppOpenAdLoaded(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
    if (error) {
        // The slot stays empty after a failure; nothing retries here, and the next attempt comes
        // from another LoadAd call, such as the one on network readiness.
        log().error("App open ad failed to load an ad with error : " + error->text());
        return;
    }
    if (!ad) {
        log().error("Unexpected error: App open ad load event fired with  null ad and null error.");
        return;
    }
    log().info("App open ad loaded with response : " + ad->responseInfo().text());
    _appOpenAd = std::move(ad);
    RegisterEventHandlers(*_appOpenAd);
}

void AppOpenAdController::RegisterEventHandlers(AppOpenAd& ad) {
    ad.onPaid.subscribe(lifetime(), [this](const AdValue& value) {
        log().info("App open ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
    });
    ad.onImpression.subscribe(lifetime(), [this] { log().info("App open ad recorded an impression."); });
    ad.onClicked.subscribe(lifetime(), [this] { log().info("App open ad was clicked."); });
    ad.onOpened.subscribe(lifetime(), [this] {
        log().info("App open ad full screen content opened. Banner close");
        banneradmob->BannerDestroy();
    });
    ad.onClosed.subscribe(lifetime(), [this] {
        log().info("App open ad full screen content closed. Banner open");
        LoadAd();
        banneradmob->BannerStart();
    });
    // Only onOpened takes the banner away, so a failed show reloads the ad and leaves the banner
    // alone.
    ad.onFailedToOpen.subscribe(lifetime(), [this](const AdError& error) {
        log().error("App open ad failed to open full screen content with error : " + error.text());
        LoadAd();
    });
}

void AppOpenAdController::OnAppStateChanged(AppState state) {
    log().info(std::string("App State changed to : ") + appStateName(state));
    if (state == AppState::Foreground) start(ShowAfterForeground());
}

Task AppOpenAdController::ShowAfterForeground() {
    co_await wait(0.2);
    // The slot is checked after the wait, so an ad that loads during those 0.2 s can still be
    // shown.
    ShowAd();
}

void AppOpenAdController::ShowAd() {
    if (_appOpenAd && _appOpenAd->canShow()) {
        log().info("Showing app open ad.");
        _appOpenAd->show();
        return;
    }
    log().error("App open ad is not ready yet.");
}

void AppOpenAdController::DestroyAd() {
    if (!_appOpenAd) return;
    log().info("Destroying app open ad.");
    _appOpenAd->destroy();
    _appOpenAd = nullptr;
}

void AppOpenAdController::LogResponseInfo() {
    if (_appOpenAd) log().info(_appOpenAd->responseInfo().text());
}

}  // namespace game
