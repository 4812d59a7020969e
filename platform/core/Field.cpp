/*
 * Turns content values into the values that component fields hold. A field registers itself with
 * its component when constructed; later bind() hands a given value to the kind's set(), while
 * bindDefault() deals with a field the content left out. The expect functions check a value's kind
 * before it is read, and names are resolved through the BindContext. Failures found here are
 * thrown as BindError.
 */
#include "platform/core/Field.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace sv {

const char* FieldValue::kindName() const {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "a boolean";
        case Kind::Number: return "a number";
        case Kind::String: return "a string";
        case Kind::Array: return "an array";
        case Kind::Object: return "an object";
    }
    // Reached only by a value outside the enum; the switch has no default.
    return "?";
}

namespace {
[[noreturn]] void wrongShape(const FieldValue& v, const char* expected) {
    throw BindError(std::string("expected ") + expected + ", got " + v.kindName());
}
}  // namespace

const std::string& expectString(const FieldValue& v) {
    if (v.kind != FieldValue::Kind::String) wrongShape(v, "a string");
    return v.string;
}

double expectNumber(const FieldValue& v) {
    if (v.kind != FieldValue::Kind::Number) wrongShape(v, "a number");
    return v.number;
}

bool expectBool(const FieldValue& v) {
    if (v.kind != FieldValue::Kind::Bool) wrongShape(v, "a boolean");
    return v.boolean;
}

const std::vector<FieldValue>& expectArray(const FieldValue& v) {
    if (v.kind != FieldValue::Kind::Array) wrongShape(v, "an array");
    return v.items;
}

// The Component base is constructed before the members of a derived class, so fields_ already
// exists here and fills in declaration order. It keeps the raw address, which holds because
// neither fields nor components can be copied.
FieldBase::FieldBase(Component* owner, const char* name, bool required) : name_(name), required_(required) {
    owner->fields_.push_back(this);
}

void FieldBase::bind(const FieldValue& value, BindContext& context) {
    // Checked before set(), so the kinds that accept null need not know whether they are required.
    if (required_ && value.kind == FieldValue::Kind::Null) throw BindError("a required field cannot be null");
    set(value, context);
    // Reached only when set() did not throw; an optional reference given null counts as bound too.
    bound_ = true;
}

void FieldBase::bindDefault(BindContext&) {
    if (required_ && !bound_) throw BindError("required field is not set and no object is named after it");
}

// With several matches the first in the object's component order wins.
Component* findComponentOfType(SceneObject& object, bool (*matches)(Component&)) {
    for (const auto& c : object.components())
        if (matches(*c)) return c.get();
    return nullptr;
}

// Null leaves the target as it is, which is nullptr unless something was bound before.
void ObjectRef::set(const FieldValue& value, BindContext& context) {
    if (value.kind == FieldValue::Kind::Null) return;
    target_ = &context.object(expectString(value));
}

void ObjectRef::bindDefault(BindContext& context) {
    if (byName_)
        if (SceneObject* o = context.objectIfAny(name())) {
            target_ = o;
            // Must come before the base call, which would otherwise reject a required reference
            // just found by name.
            markBound();
        }
    FieldBase::bindDefault(context);
}

// Clearing first makes a second bind replace the list instead of extending it. Null is no array
// and throws, even for an optional list; an empty array is accepted.
void ObjectArray::set(const FieldValue& value, BindContext& context) {
    items_.clear();
    for (const auto& item : expectArray(value)) items_.push_back(&context.object(expectString(item)));
}

void SpriteRef::set(const FieldValue& value, BindContext& context) {
    // Unlike an object reference, null here clears the picture already held.
    sprite_ = value.kind == FieldValue::Kind::Null ? nullptr : context.sprite(expectString(value));
}

void SpriteArray::set(const FieldValue& value, BindContext& context) {
    items_.clear();
    for (const auto& item : expectArray(value)) items_.push_back(context.sprite(expectString(item)));
}

template <>
void ValueField<float>::set(const FieldValue& value, BindContext&) {
    value_ = static_cast<float>(expectNumber(value));
}

// A count: a whole number that fits 32 bits, never rounded.
template <>
void ValueField<std::int32_t>::set(const FieldValue& value, BindContext&) {
    const double number = expectNumber(value);
    // 3.0 passes and 2.5 fails the floor test, as does NaN, which is unequal to itself; infinity
    // passes it but fails the range test. Both limits are exact in a double, so the cast below
    // cannot overflow.
    if (number != std::floor(number) || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        throw BindError("expected a whole number of 32 bits, got " + std::to_string(number));
    value_ = static_cast<std::int32_t>(number);
}

template <>
void ValueField<bool>::set(const FieldValue& value, BindContext&) {
    value_ = expectBool(value);
}

template <>
void ValueField<std::string>::set(const FieldValue& value, BindContext&) {
    value_ = expectString(value);
}

template <>
void ValueField<Color>::set(const FieldValue& value, BindContext&) {
    value_ = parseColor(expectString(value));
}

template <>
void ValueField<Vec2>::set(const FieldValue& value, BindContext&) {
    const auto& items = expectArray(value);
    if (items.size() != 2) throw BindError("expected [x, y]");
    value_ = {static_cast<float>(expectNumber(items[0])), static_cast<float>(expectNumber(items[1]))};
}

template <>
void ValueField<std::vector<std::string>>::set(const FieldValue& value, BindContext&) {
    value_.clear();
    for (const auto& item : expectArray(value)) value_.push_back(expectString(item));
}

// Adds to the event without clearing it, so binding twice would keep both sets of handlers.
void EventField::set(const FieldValue& value, BindContext& context) {
    for (const auto& item : expectArray(value)) context.bindHandler(*this, expectString(item));
}

void ClipList::set(const FieldValue& value, BindContext& context) {
    items_.clear();
    for (const auto& item : expectArray(value)) items_.push_back(&context.clip(expectString(item)));
}

void SoundClipName::set(const FieldValue& value, BindContext& context) {
    value_ = expectString(value);
    context.requireSound(value_);
}

// "#ff8000" gives red 255/255 = 1, green 128/255, about 0.502, blue 0 and, having no fourth pair,
// alpha 1.
Color parseColor(std::string_view text) {
    const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                         text.substr(1).find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
    if (!shapeOk) throw BindError("'" + std::string(text) + "' is not a colour (#rrggbb or #rrggbbaa)");
    // Relies on the shape check above, since other characters would give meaningless numbers.
    // Setting bit 0x20 turns upper case into lower, so 'B' and 'b' both give 11.
    const auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    auto byte = [&](std::size_t at) { return static_cast<float>(digit(text[at]) * 16 + digit(text[at + 1])) / 255.0f; };
    return {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 1.0f};
}

}  // namespace sv
