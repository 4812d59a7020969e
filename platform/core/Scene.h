#pragma once
// One loaded scene: its object tree, the name index, the timed sequences and the running
// animations of its components. Everything of a scene dies with it; only services outlive
// it (see Services.h).

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Sequence.h"
#include "platform/core/SceneObject.h"
#include "platform/core/StringHash.h"

namespace sv {

class Runtime;

class Scene {
public:
    Scene(std::string name, Runtime& runtime);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Leaves the scene (if the runtime has not), ends all sequences, then frees the tree.
    ~Scene();

    const std::string& name() const { return name_; }
    Runtime& runtime() const { return *runtime_; }
    // The invisible root; the scene's top-level objects are its children.
    SceneObject& root() { return root_; }
    const SceneObject& root() const { return root_; }

    // Lookup by name: every object of that name, in tree order of creation.
    const std::vector<SceneObject*>& findAll(std::string_view name) const;
    // The one object of that name, or nullptr when there is none or more than one.
    SceneObject* findUnique(std::string_view name) const;
    // A unique name, or a '/'-path from the root ("Room1/door").
    SceneObject* find(std::string_view nameOrPath) const;

    // Every component of type T on objects that are effectively active now, in tree order.
    template <class T>
    std::vector<T*> componentsOnActiveObjects() {
        std::vector<T*> out;
        collectActive<T>(root_, out);
        return out;
    }

    // Lifecycle, driven by the runtime.
    // Awakens and enables everything effectively active, in tree order.
    void activate();
    bool running() const { return running_; }
    // The end of a running scene: onDestroy on every awoken component, in tree order. The
    // runtime calls it while the scene is still its scene, so the hooks reach everything
    // they could before; objects they show or hide get no more lifecycle calls.
    void leave();
    void runStarts();
    void runUpdates();
    void advanceAnimations(double now);

    Scheduler& scheduler() { return scheduler_; }
    // No timed sequence, clip or tween is running.
    bool settled() const { return scheduler_.running() == 0 && animations_.empty() && newAnimations_.empty(); }

    // A running animation or tween: called once per frame with the game time until it
    // answers false. Owned by the scene, so whatever it captures of the scene stays valid.
    void addAnimation(std::function<bool(double now)> step);

    // Told of every clip an object of this scene starts, in the order they start: what tests
    // record to check a handler plays the right clip. The game sets none.
    using ClipListener = std::function<void(const SceneObject& object, std::string_view clip)>;
    void setClipListener(ClipListener listener) { clipListener_ = std::move(listener); }
    void clipStarted(const SceneObject& object, std::string_view clip) const {
        if (clipListener_) clipListener_(object, clip);
    }

    // Called by SceneObject as objects and components come and go.
    void indexObject(SceneObject& object);
    void unindexObject(SceneObject& object);
    void componentEnabled(Component& component);

private:
    template <class T>
    static void collectActive(SceneObject& object, std::vector<T*>& out) {
        if (!object.activeSelf()) return;
        for (const auto& c : object.components())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : object.children()) collectActive(*child, out);
    }

    std::string name_;
    Runtime* runtime_;
    Scheduler scheduler_;
    SceneObject root_;
    bool running_ = false;
    std::unordered_map<std::string, std::vector<SceneObject*>, StringHash, std::equal_to<>> byName_;
    std::vector<Component*> toStart_;
    std::vector<Component*> updaters_;
    std::vector<std::function<bool(double)>> animations_;
    std::vector<std::function<bool(double)>> newAnimations_;  // join at the next advance
    ClipListener clipListener_;
};

}  // namespace sv
