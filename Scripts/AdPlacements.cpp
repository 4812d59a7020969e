/*
 * Builds the shared keyword request and ties a placement's load function to network readiness and
 * to the end of each full-screen show.
 */
#include "Scripts/AdPlacements.h"

namespace game {

AdRequest keywordRequest(const Device& device) {
    if (device.isJapanese()) return {{"ゲーム", "モバイルゲーム"}};
    return {{"game", "mobile games"}};
}

void loadAgainWhenReady(AdNetwork& ads, std::weak_ptr<void> receiver, std::function<void()> load) {
    ads.onReady.subscribe(std::move(receiver), std::move(load));
}

void watchFullScreenEvents(FullScreenAd& ad, std::weak_ptr<void> receiver, Log& log, const FullScreenLogTexts& texts,
                           std::function<void()> reload) {
    // The log is captured by reference and the texts as bare pointers, so both must outlive the
    // ad's subscriptions.
    ad.onOpened.subscribe(receiver, [&log, texts] { log.info(texts.opened); });
    ad.onClosed.subscribe(receiver, [&log, texts, reload] {
        log.info(texts.closed);
        reload();
    });
    ad.onFailedToOpen.subscribe(receiver, [&log, texts, reload](const AdError& error) {
        log.error(texts.failedToOpen + error.text());
        reload();
    });
}

}  // namespace game
