/*
 * Keeps a scene's name index and the lists of components and animations that the runtime works
 * through each frame. Activation wakes the tree, which puts enabled components into the start
 * queue; runStarts calls their onStart and moves those that want updates to the update list.
 * Leaving ends the lifecycle with onDestroy, before the tree is freed.
 */
#include "platform/core/Scene.h"

#include "platform/core/Log.h"

namespace sv {

namespace {
const std::vector<SceneObject*> kNone;
}

Scene::Scene(std::string name, Runtime& runtime)
    : name_(std::move(name)), runtime_(&runtime), root_(*this, "", nullptr) {
    scheduler_.setFailureHandler([](Component& owner, const char* what) {
        owner.log().error("A sequence of " + owner.typeName() + " on '" + owner.object().path() + "' failed: " + what);
    });
}

Scene::~Scene() {
    leave();
    // The tree is declared after the scheduler and is destroyed before it, so the sequences are
    // ended here while their components still exist.
    scheduler_.clear();
}

void Scene::leave() {
    if (!running_) return;
    // No lifecycle calls for objects shown or hidden while the scene goes.
    running_ = false;
    forEachInTree(root_, [](SceneObject& o) {
        for (const auto& c : o.components())
            if (c->awoken_) c->onDestroy();
    });
}

const std::vector<SceneObject*>& Scene::findAll(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? kNone : it->second;
}

SceneObject* Scene::findUnique(std::string_view name) const {
    const auto& all = findAll(name);
    return all.size() == 1 ? all.front() : nullptr;
}

SceneObject* Scene::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') == std::string_view::npos) return findUnique(nameOrPath);
    return root_.find(nameOrPath);
}

void Scene::activate() {
    // This comes first because setActive propagates only in a running scene, and hooks may show or
    // hide objects while the scene wakes.
    running_ = true;
    root_.propagateActivity(true);
}

void Scene::componentEnabled(Component& component) {
    // A component gets onStart once: enabling it again later, or while it still waits, adds
    // nothing.
    if (component.started_ || component.startQueued_) return;
    component.startQueued_ = true;
    toStart_.push_back(&component);
}

void Scene::runStarts() {
    // Components enabled while these run are started next frame.
    std::vector<Component*> batch;
    batch.swap(toStart_);
    for (Component* c : batch) {
        if (!c->object().activeInHierarchy()) {
            // Hidden before its start, it goes back into the queue with startQueued_ still set, so
            // showing it again does not queue it twice.
            toStart_.push_back(c);
            continue;
        }
        c->started_ = true;
        c->startQueued_ = false;
        c->onStart();
        if (c->wantsUpdate()) updaters_.push_back(c);
    }
}

// Only runStarts() adds to the list, so what an update enables joins it next frame.
void Scene::runUpdates() {
    for (Component* c : updaters_)
        if (c->object().activeInHierarchy()) c->onUpdate();
}

void Scene::addAnimation(std::function<bool(double)> step) { newAnimations_.push_back(std::move(step)); }

void Scene::advanceAnimations(double now) {
    // A step may start another animation while it runs. That one waits in newAnimations_, since
    // growing animations_ during the erase below would invalidate its iterators.
    for (auto& step : newAnimations_) animations_.push_back(std::move(step));
    newAnimations_.clear();
    std::erase_if(animations_, [&](auto& step) { return !step(now); });
}

void Scene::indexObject(SceneObject& object) { byName_[object.name()].push_back(&object); }

void Scene::unindexObject(SceneObject& object) {
    auto it = byName_.find(object.name());
    if (it == byName_.end()) return;
    std::erase(it->second, &object);
    // Names without objects leave the index, so a list that findAll returned by reference for this
    // name is gone after its last object.
    if (it->second.empty()) byName_.erase(it);
}

}  // namespace sv
