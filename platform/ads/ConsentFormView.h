#pragma once
// The consent form as overlay objects: a dimmed screen with a card that explains the
// choice and offers "consent.accept" and "consent.reject". Japanese or English texts.

#include <functional>

namespace sv {

class OverlayParts;
class SceneObject;

SceneObject& addConsentFormView(const OverlayParts& parts, SceneObject& layer, bool japanese, std::function<void()> accept,
                                std::function<void()> reject);

}  // namespace sv
