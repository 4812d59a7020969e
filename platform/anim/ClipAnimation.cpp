#include "platform/anim/ClipAnimation.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace sv {

namespace {

// The last key at or before `at`, and the one after it (or the same at the end).
std::pair<const ClipKey*, const ClipKey*> bracket(const std::vector<ClipKey>& keys, double at) {
    auto next = std::upper_bound(keys.begin(), keys.end(), at, [](double t, const ClipKey& k) { return t < k.time; });
    if (next == keys.begin()) return {&*next, &*next};
    const ClipKey* before = &*(next - 1);
    return {before, next == keys.end() ? before : &*next};
}

// Before its first key a track leaves its object as it is: a thing a clip shows at 0.3 s
// stays as the scene has it until then.
void applyTrack(const ClipTrack& track, SceneObject& target, double at) {
    if (track.keys.empty() || at < track.keys.front().time) return;
    const auto [a, b] = bracket(track.keys, at);
    const float t = (b == a || b->time == a->time) ? 0.0f : static_cast<float>((at - a->time) / (b->time - a->time));
    switch (track.property) {
        case ClipTrack::Property::Active:
            target.setActive(a->active);
            break;
        case ClipTrack::Property::Sprite:
            if (auto* image = target.get<Image>()) image->sprite.assign(a->sprite);
            break;
        case ClipTrack::Property::Position:
            target.setLocalPosition(mix(a->position, b->position, t));
            break;
        case ClipTrack::Property::Color:
            if (auto* image = target.get<Image>()) image->color = mix(a->color, b->color, t);
            break;
    }
}

// A clip cut off by a newer one on its object still hides what it showed: every object it
// made visible takes its last key's state, so nothing a cut clip showed stays for good.
void settleShown(const Clip& clip, SceneObject& root, double at) {
    for (const auto& track : clip.tracks) {
        if (track.property != ClipTrack::Property::Active || track.keys.empty() || at < track.keys.front().time) continue;
        SceneObject* target = track.target.empty() ? &root : root.find(track.target);
        if (target && !track.keys.back().active) target->setActive(false);
    }
}

}  // namespace

void applyClip(const Clip& clip, SceneObject& root, double at) {
    for (const auto& track : clip.tracks) {
        SceneObject* target = track.target.empty() ? &root : root.find(track.target);
        if (target) applyTrack(track, *target, at);
    }
}

void ClipAnimation::stop() {
    if (!playing_) return;
    cut();
    playing_ = false;
}

// The running clip settles in its next step, as it stood now.
void ClipAnimation::cut() {
    ++generation_;
    cutAt_ = runtime().time();
}

bool ClipAnimation::play(std::string_view name) {
    const auto& known = clips.items();
    const auto it = std::find_if(known.begin(), known.end(), [&](const Clip* c) { return c->name == name; });
    if (it == known.end()) {
        log().error("'" + object().path() + "' has no clip \"" + std::string(name) + "\"");
        return false;
    }
    const Clip& clip = **it;
    cut();
    const unsigned generation = generation_;
    const double startedAt = runtime().time();
    playing_ = true;
    scene().clipStarted(object(), clip.name);
    scene().addAnimation([this, &clip, generation, startedAt](double now) {
        if (generation != generation_) {  // cut off: a newer run or the code drives the object from now on
            settleShown(clip, object(), cutAt_ - startedAt);
            return false;
        }
        const double at = now - startedAt;
        applyClip(clip, object(), std::min(at, clip.length));
        if (at < clip.length) return true;
        playing_ = false;
        return false;
    });
    return true;
}

}  // namespace sv
