#include "platform/ads/AdTypes.h"

#include <algorithm>
#include <cmath>

namespace sv {

const char* adFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "app open";
        case AdFormat::Banner: return "banner";
    }
    return "?";
}

std::string AdError::text() const { return message + " (code " + std::to_string(code) + ")"; }

std::string ResponseInfo::text() const {
    return "{ ResponseId: " + responseId + ", AdUnitId: " + adUnitId + ", Adapter: " + adapter + " }";
}

// A portrait phone gives a full-width anchored banner about 0.15 of its width, within the
// 50 to 90 point band such banners keep to (about 3 reference pixels a point).
AdSize anchoredAdaptiveBannerSize(float width) {
    const float height = std::clamp(std::round(width * 0.15f), 150.0f, 270.0f);
    return {width, height};
}

}  // namespace sv
