#pragma once
// A node of the scene tree.
//
// Each object has its own active flag; it is effectively visible (activeInHierarchy) only
// when it and every ancestor are active. Children are ordered: a later sibling draws on top
// and is hit first. The position is the offset of the object's centre from its parent's
// centre in reference pixels, y up (see Geometry.h).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"

namespace sv {

class Scene;

class SceneObject {
public:
    SceneObject(Scene& scene, std::string name, SceneObject* parent);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    // Identity
    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // The names from the root down, joined by '/'.
    std::string path() const;
    Scene& scene() const { return *scene_; }

    // Activity
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // Shows or hides; components below whose effective activity changes get
    // onEnable/onDisable at once (when the scene is running).
    void setActive(bool active);

    // Tree
    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    SceneObject& addChild(std::string name);
    // Removes a child with everything below it. Only for objects whose components get no
    // lifecycle calls (service overlays); scenes keep their objects for their whole life.
    void destroyChild(SceneObject& child);

    // Placement
    Vec2 localPosition() const { return position_; }
    void setLocalPosition(Vec2 position) { position_ = position; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    Vec2 worldPosition() const;
    ScreenRect screenRect() const;

    // Components, in the order they were added.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    void attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }

    // Direct child by name, or nullptr.
    SceneObject* child(std::string_view name) const;
    // A descendant by a '/'-separated relative path, or nullptr.
    SceneObject* find(std::string_view relativePath) const;

private:
    friend class Scene;
    void propagateActivity(bool nowActive);

    Scene* scene_;
    std::string name_;
    std::string tag_;
    SceneObject* parent_;
    bool active_ = true;
    Vec2 position_;
    Vec2 size_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Visits an object and everything below it in tree (drawing) order. An index loop, as in
// activation: `fn` may run hooks (onDestroy) that add objects, which are visited too.
template <class Fn>
void forEachInTree(SceneObject& root, Fn&& fn) {
    fn(root);
    for (std::size_t i = 0; i < root.children().size(); ++i) forEachInTree(*root.children()[i], fn);
}

}  // namespace sv
