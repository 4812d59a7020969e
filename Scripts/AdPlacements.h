#pragma once
// What the game's ad placements share: the keyword request in the device's language, letting
// go of a held ad, and the logging of a full-screen ad's events with a reload after each show.

#include <functional>
#include <memory>

#include "Scripts/Common.h"
#include "platform/ads/AdNetwork.h"

namespace game {

// A fresh request with the game's two keywords, in Japanese on a Japanese device.
AdRequest keywordRequest(const Device& device);

// Destroys a held ad or banner and forgets it; nothing when none is held.
template <class Ad>
void dropAd(std::shared_ptr<Ad>& ad) {
    if (!ad) return;
    ad->destroy();
    ad = nullptr;
}

// The network refuses loads until consent has let the game initialise it, and while consent
// is withdrawn, so a placement's load may have failed: `load` runs again each time the
// network becomes ready for requests.
void loadAgainWhenReady(AdNetwork& ads, std::weak_ptr<void> receiver, std::function<void()> load);

// The texts a placement logs for its ad's full-screen events.
struct FullScreenLogTexts {
    const char* opened;
    const char* closed;
    const char* failedToOpen;  // an error line, followed by the error's text
};
// Logs opened, closed and failed-to-open; closed and failed-to-open then run `reload`.
void watchFullScreenEvents(FullScreenAd& ad, std::weak_ptr<void> receiver, Log& log, const FullScreenLogTexts& texts,
                           std::function<void()> reload);

}  // namespace game
