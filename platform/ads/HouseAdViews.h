#pragma once
// The house ads the offline network shows, drawn as its own overlay objects: a full-screen
// ad per format (a close button; a rewarded ad shows a countdown in its place first) and a
// banner strip. Texts follow the device's language (Japanese or English).

#include <functional>

#include "platform/ads/AdTypes.h"

namespace sv {

class OverlayParts;
class SceneObject;
class Text;

struct FullScreenAdView {
    SceneObject* root = nullptr;
    SceneObject* close = nullptr;  // "ads.close"; hidden while a countdown runs
    Text* countdown = nullptr;     // rewarded ads only
};

struct HouseAdActions {
    std::function<void()> close;
    std::function<void()> click;
};

FullScreenAdView addFullScreenAdView(const OverlayParts& parts, SceneObject& layer, AdFormat format, bool japanese,
                                     HouseAdActions actions);
// Shows the seconds left, or the close button once none are.
void showCountdown(const FullScreenAdView& view, double secondsLeft, bool japanese);

// Starts hidden; the network shows it when a load fills it.
SceneObject& addBannerAdView(const OverlayParts& parts, SceneObject& layer, AdSize size, AdPosition position, bool japanese,
                             std::function<void()> click);

}  // namespace sv
