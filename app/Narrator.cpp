/*
 * Turns focus moves, newly shown views and the front end's own lines into speech. They all end in
 * say, which records the text and then passes it to the voice, if there is one. afterFrame finds
 * new views by comparing the paths shown now with those kept from its last run.
 */
#include "app/Narrator.h"

#include <algorithm>
#include <utility>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/Label.h"

namespace sv {
namespace {

// The views the driver's state lists: effectively visible objects named Room….
std::vector<SceneObject*> shownViews(Scene& scene) {
    std::vector<SceneObject*> views;
    forEachInTree(scene.root(), [&](SceneObject& o) {
        if (o.parent() && o.activeInHierarchy() && o.name().starts_with("Room")) views.push_back(&o);
    });
    return views;
}

}  // namespace

Narrator::Narrator(VoiceOpener openVoice, bool on, std::string language)
    : openVoice_(std::move(openVoice)), on_(on), language_(std::move(language)) {}

void Narrator::toggle() {
    // announce is silent while reading is off, so this line must come before the flip and the
    // other one after it.
    if (on_) announce("Speech off", "読み上げ オフ");
    on_ = !on_;
    if (on_) announce("Speech on", "読み上げ オン");
}

void Narrator::focusMoved(const TappableControl& control) {
    if (on_) say(labelOf(control.control->object()).in(language_));
}

void Narrator::afterFrame(const Runtime& runtime) {
    Scene* scene = runtime.scene();
    if (!on_ || !scene) return;
    if (scene->name() != scene_) {
        // Forgetting the old scene's paths lets a view with the same path in the new scene be
        // named too.
        scene_ = scene->name();
        views_.clear();
    }
    std::vector<std::string> paths;
    for (const SceneObject* view : shownViews(*scene)) {
        paths.push_back(view->path());
        if (std::find(views_.begin(), views_.end(), paths.back()) == views_.end()) say(labelOf(*view).in(language_));
    }
    views_ = std::move(paths);
}

void Narrator::announce(const std::string& en, const std::string& ja) {
    if (on_) say(LocalizedText{en, ja}.in(language_));
}

void Narrator::say(const std::string& text) {
    said_.push_back(text);
    // The exchange empties openVoice_ before calling it, so the opener runs once at most, even
    // when it returns no voice.
    if (openVoice_) voice_ = std::exchange(openVoice_, nullptr)();
    if (voice_) voice_->say(text, language_);
}

}  // namespace sv
