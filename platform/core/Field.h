#pragma once
// Fields: the members of a component that content sets. Each field is declared once, and the
// declaration registers it with its component:
//
//   SV_FIELD(ObjectRef, Room1);                      // binds to the object named "Room1"
//   SV_FIELD(ComponentRef<Text>, Load_text);         // the Text on the object "Load_text"
//   SV_FIELD(OptionalRef<SecManager>, secScript);    // may stay unset
//   SV_FIELD(ObjectArray, HBLock);                   // must be given in content
//   SV_FIELD(SpriteArray, HBLockpicture);
//   SV_FIELD(Number, doubleClickTime, 0.3f);         // a setting with a class default
//   SV_FIELD(EventField, OnDoubleClick);             // handlers bound in content
//
// A reference field that the content does not mention binds to the scene object of the same
// name. Binding fails (and the scene does not load) when a required field stays unset, a
// name matches no object or several, or a value has the wrong shape.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/core/LiveState.h"

namespace sv {

class Component;
class SceneObject;
struct Picture;
struct Clip;

using Sprite = const Picture*;

// A content value, as the loader hands it to a field. No field kind takes an object, so an
// object arrives as its kind alone, for the message that rejects it.
struct FieldValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<FieldValue> items;  // Array

    const char* kindName() const;
};

// What is wrong with a field's value; the loader adds file, object, class and field.
class BindError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The loader's side of binding: lookups that throw BindError when they fail.
class BindContext {
public:
    virtual ~BindContext() = default;
    virtual SceneObject& object(std::string_view nameOrPath) = 0;
    // The object of that name, nullptr when there is none; throws when several share it.
    virtual SceneObject* objectIfAny(std::string_view name) = 0;
    virtual Sprite sprite(std::string_view name) = 0;
    virtual const Clip& clip(std::string_view name) = 0;
    virtual void requireSound(std::string_view clip) = 0;
    // Binds "Class.Handler" (or "object:Class.Handler") to the event once every component
    // of the scene exists.
    virtual void bindHandler(Event& event, std::string_view call) = 0;
};

class FieldBase {
public:
    FieldBase(Component* owner, const char* name, bool required);
    FieldBase(const FieldBase&) = delete;
    FieldBase& operator=(const FieldBase&) = delete;
    virtual ~FieldBase() = default;

    const char* name() const { return name_; }
    bool isBound() const { return bound_; }
    // What a walk over every field of a scene asks, thousands of times: cheaper than a cast.
    // The event this field is, if it is an EventField.
    virtual const Event* asEvent() const { return nullptr; }
    // The component a ComponentRef has bound, else nullptr.
    virtual const Component* componentTarget() const { return nullptr; }

    // Sets the field from content.
    void bind(const FieldValue& value, BindContext& context);
    // Hands a value that play may change (a picture, a colour, a toggle's state) to `state`;
    // references and events are fixed by content and hand nothing.
    virtual void visitLive(LiveState&) {}
    // Called for fields the content did not mention: references look for the object of the
    // field's name; the rest keep their defaults. Throws when a required field stays unset.
    virtual void bindDefault(BindContext& context);

protected:
    virtual void set(const FieldValue& value, BindContext& context) = 0;
    void markBound() { bound_ = true; }

private:
    const char* name_;
    bool required_;
    bool bound_ = false;
};

// Shape checks shared by the field kinds.
const std::string& expectString(const FieldValue& v);
double expectNumber(const FieldValue& v);
bool expectBool(const FieldValue& v);
const std::vector<FieldValue>& expectArray(const FieldValue& v);

// A scene object.
class ObjectRef : public FieldBase {
public:
    ObjectRef(Component* owner, const char* name, bool required = true, bool byName = true)
        : FieldBase(owner, name, required), byName_(byName) {}
    SceneObject* get() const { return target_; }
    SceneObject* operator->() const { return target_; }
    SceneObject& operator*() const { return *target_; }
    explicit operator bool() const { return target_ != nullptr; }
    void bindDefault(BindContext& context) override;

protected:
    void set(const FieldValue& value, BindContext& context) override;

private:
    SceneObject* target_ = nullptr;
    bool byName_;
};

// Finds the component of a type on an object (defined where SceneObject is complete).
Component* findComponentOfType(SceneObject& object, bool (*matches)(Component&));

// A component of type T on a named object.
template <class T>
class ComponentRef : public FieldBase {
public:
    ComponentRef(Component* owner, const char* name, bool required = true, bool byName = true)
        : FieldBase(owner, name, required), byName_(byName) {}
    T* get() const { return target_; }
    T* operator->() const { return target_; }
    T& operator*() const { return *target_; }
    explicit operator bool() const { return target_ != nullptr; }
    const Component* componentTarget() const override { return target_; }

    void bindDefault(BindContext& context) override {
        if (byName_)
            if (SceneObject* o = context.objectIfAny(name())) {
                bindTo(*o, name());
                markBound();
            }
        FieldBase::bindDefault(context);
    }

protected:
    void set(const FieldValue& value, BindContext& context) override {
        if (value.kind == FieldValue::Kind::Null) return;
        const std::string& target = expectString(value);
        bindTo(context.object(target), target);
    }

private:
    void bindTo(SceneObject& o, std::string_view objectName) {
        target_ = static_cast<T*>(findComponentOfType(o, [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; }));
        if (!target_) throw BindError("object '" + std::string(objectName) + "' has no component of the field's type");
    }
    T* target_ = nullptr;
    bool byName_;
};

// A reference that may stay unset; code tests it before use.
template <class T>
class OptionalRef : public ComponentRef<T> {
public:
    OptionalRef(Component* owner, const char* name) : ComponentRef<T>(owner, name, false) {}
};

class OptionalObjectRef : public ObjectRef {
public:
    OptionalObjectRef(Component* owner, const char* name) : ObjectRef(owner, name, false) {}
};

// Optional links between engine components (a toggle's group, its checkmark): set only
// where content names them, never bound by name.
template <class T>
class Link : public ComponentRef<T> {
public:
    Link(Component* owner, const char* name) : ComponentRef<T>(owner, name, false, false) {}
};

class ObjectLink : public ObjectRef {
public:
    ObjectLink(Component* owner, const char* name) : ObjectRef(owner, name, false, false) {}
};

// An ordered list of scene objects, given by name.
class ObjectArray : public FieldBase {
public:
    ObjectArray(Component* owner, const char* name, bool required = true) : FieldBase(owner, name, required) {}
    const std::vector<SceneObject*>& items() const { return items_; }
    SceneObject* operator[](std::size_t i) const { return items_.at(i); }
    std::size_t size() const { return items_.size(); }

protected:
    void set(const FieldValue& value, BindContext& context) override;

private:
    std::vector<SceneObject*> items_;
};

class SpriteRef : public FieldBase {
public:
    SpriteRef(Component* owner, const char* name, bool required = true) : FieldBase(owner, name, required) {}
    Sprite get() const { return sprite_; }
    operator Sprite() const { return sprite_; }
    void assign(Sprite s) { sprite_ = s; }
    void visitLive(LiveState& state) override { state.value(name(), sprite_); }

protected:
    void set(const FieldValue& value, BindContext& context) override;

private:
    Sprite sprite_ = nullptr;
};

class SpriteArray : public FieldBase {
public:
    SpriteArray(Component* owner, const char* name, bool required = true) : FieldBase(owner, name, required) {}
    const std::vector<Sprite>& items() const { return items_; }
    Sprite operator[](std::size_t i) const { return items_.at(i); }
    std::size_t size() const { return items_.size(); }

protected:
    void set(const FieldValue& value, BindContext& context) override;

private:
    std::vector<Sprite> items_;
};

// Plain values with class defaults. They read and assign like the value they hold.
template <class T>
class ValueField : public FieldBase {
public:
    ValueField(Component* owner, const char* name, T initial = T{}) : FieldBase(owner, name, false), value_(std::move(initial)) {}
    operator const T&() const { return value_; }
    const T& value() const { return value_; }
    ValueField& operator=(T v) {
        value_ = std::move(v);
        return *this;
    }
    void visitLive(LiveState& state) override { state.value(name(), value_); }

protected:
    void set(const FieldValue& value, BindContext& context) override;

private:
    T value_;
};

using Number = ValueField<float>;
using Integer = ValueField<std::int32_t>;
using Flag = ValueField<bool>;
using TextField = ValueField<std::string>;
using ColorField = ValueField<Color>;
using Vec2Field = ValueField<Vec2>;
using TextList = ValueField<std::vector<std::string>>;

// How each kind reads its content value (Field.cpp); declared so that no file that uses a
// kind instantiates the unspecialised member instead.
template <> void ValueField<float>::set(const FieldValue&, BindContext&);
template <> void ValueField<std::int32_t>::set(const FieldValue&, BindContext&);
template <> void ValueField<bool>::set(const FieldValue&, BindContext&);
template <> void ValueField<std::string>::set(const FieldValue&, BindContext&);
template <> void ValueField<Color>::set(const FieldValue&, BindContext&);
template <> void ValueField<Vec2>::set(const FieldValue&, BindContext&);
template <> void ValueField<std::vector<std::string>>::set(const FieldValue&, BindContext&);

// An event whose persistent listeners content binds, as a list of "Class.Handler" strings.
class EventField : public FieldBase, public Event {
public:
    EventField(Component* owner, const char* name) : FieldBase(owner, name, false) {}
    const Event* asEvent() const override { return this; }

protected:
    void set(const FieldValue& value, BindContext& context) override;
};

// Clips of the clip library, by name.
class ClipList : public FieldBase {
public:
    ClipList(Component* owner, const char* name) : FieldBase(owner, name, false) {}
    const std::vector<const Clip*>& items() const { return items_; }

protected:
    void set(const FieldValue& value, BindContext& context) override;

private:
    std::vector<const Clip*> items_;
};

// The name of a clip of the sound library.
class SoundClipName : public FieldBase {
public:
    SoundClipName(Component* owner, const char* name, bool required = true) : FieldBase(owner, name, required) {}
    operator const std::string&() const { return value_; }
    const std::string& value() const { return value_; }

protected:
    void set(const FieldValue& value, BindContext& context) override;

private:
    std::string value_;
};

// "#rrggbb" or "#rrggbbaa"; throws BindError.
Color parseColor(std::string_view text);

}  // namespace sv

#define SV_FIELD(Type, name, ...) Type name{this, #name __VA_OPT__(, ) __VA_ARGS__}
// The same, for a member whose content key differs from its name.
#define SV_FIELD_AS(Type, member, key, ...) Type member{this, key __VA_OPT__(, ) __VA_ARGS__}
