/*
 * Maintains the object tree, in which each object owns its components and children and points back
 * to its parent and scene. Changing an object's active flag in a running scene sends the change
 * down the tree, calling the lifecycle hooks and reporting newly enabled components to the scene
 * for their start. Adding and destroying children keeps the scene's name index in step.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Scene.h"

namespace sv {

SceneObject::SceneObject(Scene& scene, std::string name, SceneObject* parent)
    : scene_(&scene), name_(std::move(name)), parent_(parent) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::path() const {
    // The root's name is left out: a door in the top-level object Room1 gives "Room1/door", the
    // form that find takes from the root.
    if (!parent_ || !parent_->parent_) return name_;
    return parent_->path() + "/" + name_;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    active_ = active;
    // Under a hidden ancestor, or before the scene runs, only the flag changes; the hooks follow
    // when the ancestor is shown or the scene is activated.
    if (parentActive && scene_->running()) propagateActivity(active);
}

void SceneObject::propagateActivity(bool nowActive) {
    // A hook may show or hide this object (a panel that closes itself as it wakes); that
    // change has then propagated itself, and this one stops. Index loops: hooks may add.
    const auto changed = [&] { return activeInHierarchy() != nowActive; };
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // The component lives on the heap, so this reference outlasts a hook that adds components
        // and makes the vector reallocate.
        Component& c = *components_[i];
        if (nowActive) {
            if (!c.awoken_) {
                // Each flag is set before its hook, so a nested pass caused by the hook does not
                // call it a second time.
                c.awoken_ = true;
                c.onAwake();
                if (changed()) return;
            }
            if (!c.enabled_) {
                c.enabled_ = true;
                c.onEnable();
                // This is reported even if onEnable has just hidden the object; runStarts holds
                // the start back until the object is active.
                scene_->componentEnabled(c);
                if (changed()) return;
            }
        } else if (c.enabled_) {
            c.enabled_ = false;
            c.onDisable();
            if (changed()) return;
        }
    }
    // Children whose own flag is off were inactive before and stay so.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // Checked before each child, because the hooks of the previous one may have changed this
        // object or an ancestor.
        if (changed()) return;
        if (children_[i]->active_) children_[i]->propagateActivity(nowActive);
    }
}

SceneObject& SceneObject::addChild(std::string name) {
    children_.push_back(std::make_unique<SceneObject>(*scene_, std::move(name), this));
    SceneObject& child = *children_.back();
    scene_->indexObject(child);
    return child;
}

void SceneObject::destroyChild(SceneObject& child) {
    // The whole subtree was indexed by name, so it is taken out of the index while its objects and
    // their names still exist.
    forEachInTree(child, [&](SceneObject& o) { scene_->unindexObject(o); });
    std::erase_if(children_, [&](const std::unique_ptr<SceneObject>& c) { return c.get() == &child; });
}

Vec2 SceneObject::worldPosition() const {
    Vec2 p = position_;
    // Offsets add up without scale or rotation: a child at (10, 5) in a top-level parent at (100,
    // -20) lies at (110, -15) when the root is at the origin.
    for (const SceneObject* o = parent_; o; o = o->parent_) p = p + o->position_;
    return p;
}

ScreenRect SceneObject::screenRect() const { return screenRectOf(worldPosition(), size_); }

void SceneObject::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    components_.push_back(std::move(component));
}

SceneObject* SceneObject::child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

SceneObject* SceneObject::find(std::string_view relativePath) const {
    const SceneObject* at = this;
    while (at && !relativePath.empty()) {
        const auto slash = relativePath.find('/');
        // For the last part slash is npos and substr takes all that remains. A missing part makes
        // the pointer null and ends the loop; an empty path answers with this object.
        at = at->child(relativePath.substr(0, slash));
        relativePath = slash == std::string_view::npos ? std::string_view() : relativePath.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

}  // namespace sv
