#pragma once
// The classes content can put on objects: the engine's components ("Image", "Button", …)
// and the game's behaviours ("GameManager", …), each with the handlers buttons may call.
//
//   registry.add<GameManager>("GameManager")
//       .handler("Pushletter", &GameManager::Pushletter)
//       .handler("Pushtoroom1", [](GameManager& g) { ... });
//
// Content names a class by its name ("GameManager": {…}) or, for engine components, by
// the name with a lower-case first letter ("image": {…}).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/StringHash.h"

namespace sv {

class Component;

using Handler = std::function<void(Component&)>;

struct ClassInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::map<std::string, Handler, std::less<>> handlers;

    const Handler* findHandler(std::string_view handler) const;
};

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    ClassBuilder& handler(std::string name, void (T::*method)()) {
        info_.handlers[std::move(name)] = [method](Component& c) { (static_cast<T&>(c).*method)(); };
        return *this;
    }
    ClassBuilder& handler(std::string name, std::function<void(T&)> fn) {
        info_.handlers[std::move(name)] = [fn = std::move(fn)](Component& c) { fn(static_cast<T&>(c)); };
        return *this;
    }

private:
    ClassInfo& info_;
};

class ClassRegistry {
public:
    template <class T>
    ClassBuilder<T> add(std::string name) {
        ClassInfo& info = insert(std::move(name), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
        return ClassBuilder<T>(info);
    }
    // By exact name, or by the name with its first letter made upper case.
    const ClassInfo* find(std::string_view name) const;

private:
    ClassInfo& insert(std::string name, std::function<std::unique_ptr<Component>()> create);
    std::unordered_map<std::string, ClassInfo, StringHash, std::equal_to<>> classes_;
};

// Registers the engine's components: Image, Text, Button, Toggle, ToggleGroup, Slider,
// GridLayout, SoundSource, ClipAnimation, AnimationTrigger.
void registerEngineComponents(ClassRegistry& registry);

}  // namespace sv
