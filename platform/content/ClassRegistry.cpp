/*
 * Keeps the table from class name to factory and handlers that content is resolved against.
 * Registration goes through insert(), which refuses a second class of the same name, and lookups
 * return pointers into the table, or null for an unknown name.
 */
#include "platform/content/ClassRegistry.h"

#include <cctype>
#include <stdexcept>

#include "platform/anim/AnimationTrigger.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/audio/SoundSource.h"
#include "platform/ui/ActiveMirror.h"
#include "platform/ui/SoundCue.h"
#include "platform/ui/Button.h"
#include "platform/ui/CloseUpOf.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureMirror.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace sv {

const Handler* ClassInfo::findHandler(std::string_view handler) const {
    const auto it = handlers.find(handler);
    return it == handlers.end() ? nullptr : &it->second;
}

ClassInfo& ClassRegistry::insert(std::string name, std::function<std::unique_ptr<Component>()> create) {
    if (classes_.count(name)) throw std::logic_error("class registered twice: " + name);
    // The key is copied from name here, before name is moved into the info. The reference outlives
    // later insertions, since an unordered_map does not move its elements when it grows, so a
    // ClassBuilder can go on adding handlers through it.
    ClassInfo& info = classes_[name];
    info.name = std::move(name);
    info.create = std::move(create);
    return info;
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    // An exact match wins; only a name starting in lower case gets a second try, so "gridLayout"
    // finds "GridLayout" while "Gridlayout" finds nothing. The fallback holds for every registered
    // class.
    if (auto it = classes_.find(name); it != classes_.end()) return &it->second;
    if (name.empty() || !std::islower(static_cast<unsigned char>(name[0]))) return nullptr;
    std::string upper(name);
    upper[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[0])));
    const auto it = classes_.find(upper);
    return it == classes_.end() ? nullptr : &it->second;
}

void registerEngineComponents(ClassRegistry& registry) {
    registry.add<Image>("Image");
    registry.add<Text>("Text");
    registry.add<Button>("Button");
    registry.add<Toggle>("Toggle");
    registry.add<ToggleGroup>("ToggleGroup").handler("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
    registry.add<Slider>("Slider");
    registry.add<GridLayout>("GridLayout");
    registry.add<SoundSource>("SoundSource");
    registry.add<ClipAnimation>("ClipAnimation");
    registry.add<AnimationTrigger>("AnimationTrigger");
    registry.add<Label>("Label");
    registry.add<KeyShortcut>("KeyShortcut");
    registry.add<ActiveMirror>("ActiveMirror");
    registry.add<PictureMirror>("PictureMirror");
    registry.add<CloseUpOf>("CloseUpOf");
    registry.add<SoundCue>("SoundCue");
}

}  // namespace sv
