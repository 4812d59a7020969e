#include "platform/ui/SoundCue.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"
#include "platform/ui/Text.h"

namespace sv {
namespace {

// The mark stands this far above the tap, so that a finger does not hide it, and wholly on
// the canvas.
constexpr float kAboveTap = 110;

Text* textIn(SceneObject& line) {
    if (Text* text = line.get<Text>()) return text;
    for (const auto& child : line.children())
        if (Text* text = child->get<Text>()) return text;
    return nullptr;
}

}  // namespace

const std::string& SoundCue::caption() const { return services().device.isJapanese() ? ja.value() : en.value(); }

// Sounds played before the scene started belong to the scene before.
void SoundCue::onStart() { heard_ = services().audio.record().size(); }

void SoundCue::onUpdate() {
    const auto& record = services().audio.record();
    const bool played = !clip.value().empty() && std::any_of(record.begin() + static_cast<std::ptrdiff_t>(std::min(heard_, record.size())),
                                    record.end(), [&](const PlayRecord& p) { return !p.looped && p.clip == clip.value(); });
    heard_ = record.size();
    if (played) show();
    hideWhenDue();
}

void SoundCue::show() {
    if (mark) showMark();
    if (captionLine && runtime().captions() && !caption().empty()) showCaption();
}

void SoundCue::showMark() {
    const Vec2 size = mark->size();
    const Vec2 tap = runtime().lastTap();
    const Vec2 at{std::clamp(tap.x, size.x / 2, kCanvasWidth - size.x / 2),
                  std::clamp(tap.y - kAboveTap, size.y / 2, kCanvasHeight - size.y / 2)};
    const Vec2 parentCentre = mark->parent() ? mark->parent()->worldPosition() : Vec2{};
    const Vec2 scene{at.x - kCanvasWidth / 2, kCanvasHeight / 2 - at.y};
    mark->setLocalPosition(scene - parentCentre);
    mark->setActive(true);
    markUntil_ = time() + seconds;
}

void SoundCue::showCaption() {
    Text* text = textIn(*captionLine);
    if (!text) return;
    text->text = caption();
    captionLine->setActive(true);
    captionUntil_ = time() + seconds;
}

// Another cue may have taken the caption line meanwhile; it is then that cue's to hide.
void SoundCue::hideWhenDue() {
    if (markUntil_ >= 0 && time() >= markUntil_) {
        mark->setActive(false);
        markUntil_ = -1;
    }
    if (captionUntil_ >= 0 && time() >= captionUntil_) {
        if (Text* text = textIn(*captionLine); text && text->text.value() == caption()) captionLine->setActive(false);
        captionUntil_ = -1;
    }
}

}  // namespace sv
