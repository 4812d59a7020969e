#pragma once
// The plain values the offline ad network speaks in: what a request carries, what an error
// and a paid event say, the sizes and positions of banners.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace sv {

// What every load answers, chosen for the run (`--ads fill|nofill|off`): ads after a short
// latency, "no fill" errors after the same latency, or errors at once with nothing shown.
enum class AdFill { Fill, NoFill, Off };

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner };
const char* adFormatName(AdFormat format);

// One request; built afresh for every load.
struct AdRequest {
    std::vector<std::string> keywords;
};

// A load or show failure. Logged by its text.
struct AdError {
    int code = 0;
    std::string message;
    std::string text() const;
};

// Where a loaded ad came from; logged by its text.
struct ResponseInfo {
    std::string responseId;
    std::string adUnitId;
    std::string adapter;
    std::string text() const;
};

// What an impression earned: micros of the currency (1/1,000,000 of a unit).
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

// What a rewarded ad grants when the player has watched it.
struct Reward {
    std::string type;
    double amount = 0;
};

// Banners: reference pixels. The anchored adaptive size spans the given width with the
// height a phone gives a banner of that width in portrait.
struct AdSize {
    float width = 0;
    float height = 0;
};
inline constexpr float kFullWidth = kCanvasWidth;
AdSize anchoredAdaptiveBannerSize(float width);

enum class AdPosition { Top, Bottom };

// What initialisation reports: whether ads can be served this run.
struct InitializationStatus {
    bool ready = false;
    std::string description;
};

}  // namespace sv
