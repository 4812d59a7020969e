#pragma once
// Everything attached to a SceneObject is a Component: pictures, buttons, sound sources and
// the game's behaviours alike.
//
// Lifecycle, in the order the engine calls it (one scene at a time):
//   onAwake    once, when the scene is created; deferred to the first activation for a
//              component whose object starts effectively inactive
//   onEnable   when the object becomes effectively active (right after onAwake at creation)
//   onStart    once, at the start of the first frame in which the object is effectively active
//   onUpdate   every frame while effectively active, after taps (only where wantsUpdate())
//   onDisable  when the object stops being effectively active (not when the scene is left:
//              what onEnable sets up for the scene's life, onDestroy takes down)
//   onDestroy  when the scene is left
// Components of objects outside a running scene (service overlays) get no lifecycle calls.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/LocalizedText.h"
#include "platform/core/Sequence.h"

namespace sv {

class FieldBase;
class LiveState;
class Log;
class Runtime;
class Scene;
class SceneObject;
struct Services;

class Component {
public:
    Component() { fields_.reserve(kUsualFieldCount); }
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject& object() const { return *object_; }
    Scene& scene() const;

    // A handle that expires when this component is destroyed; services that call back
    // later (ads, consent) hold it so that a callback never reaches a freed component.
    std::weak_ptr<void> lifetime() const { return alive_; }

    // The class name the content uses for this component ("Image", "GameManager", …); set
    // by the class registry when content creates the component.
    const std::string& typeName() const { return typeName_; }
    void setTypeName(std::string name) { typeName_ = std::move(name); }

    // The fields content may set, in declaration order (see Field.h).
    const std::vector<FieldBase*>& fields() const { return fields_; }

    // Taps. The topmost effectively visible object under a tap that has a component which
    // blocks taps takes it; the tap then goes to the nearest control at or above that
    // object (a component that handles taps), if it is interactable.
    virtual bool blocksTaps() const { return false; }
    virtual bool handlesTap() const { return false; }
    virtual bool interactable() const { return true; }
    virtual void onTap() {}
    // The events a tap on this control raises, each with the number of taps in a row that
    // raises it (2 for a double tap). The driver's `press` and `tappable` read them.
    struct TapEvent {
        const Event* event;
        int taps;
    };
    virtual std::vector<TapEvent> tapEvents() const { return {}; }

    // The text this component gives its object in both languages, where it has one (a
    // localised text); labels read aloud fall back on it.
    virtual LocalizedText localizedText() const { return {}; }

    // Called by the loader once every field of the scene is bound, before onAwake.
    virtual void onBound() {}

    // What play changes in this component, for a session kept over a quit (see LiveState.h):
    // its fields' values; a class whose handlers change plain members adds them.
    virtual void visitLiveState(LiveState& state);

protected:
    virtual void onAwake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onDestroy() {}
    // Only components that answer true are called every frame.
    virtual bool wantsUpdate() const { return false; }

    // Starts a timed sequence owned by this component (see Sequence.h).
    void start(Task task);

    // Game time at the start of the current frame, in seconds.
    float time() const;
    Runtime& runtime() const;
    Services& services() const;
    Log& log() const;

private:
    friend class SceneObject;
    friend class Scene;
    friend class FieldBase;

    // Room for the fields most components declare, so that registering them one by one
    // does not grow the list several times over.
    static constexpr std::size_t kUsualFieldCount = 8;

    SceneObject* object_ = nullptr;
    std::string typeName_;
    std::vector<FieldBase*> fields_;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;  // waits in the scene's list for its onStart
    bool enabled_ = false;  // onEnable called and not yet matched by onDisable
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// The game's behaviour classes are components like any other.
using Behaviour = Component;

// A non-owning reference to a component that knows when the component has gone.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    explicit WeakRef(T& target) : target_(&target), alive_(target.lifetime()) {}
    T* get() const { return alive_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> alive_;
};

}  // namespace sv
