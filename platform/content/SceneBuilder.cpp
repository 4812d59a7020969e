/*
 * Builds a Scene from a JSON list of objects in successive passes over the whole list.
 * Builder::run creates the object tree, then the components, then binds their fields, connects
 * event handlers, calls onBound() and checks labels; a field may refer to an object written later,
 * so each pass needs the one before it finished. The Builder is also the BindContext the fields
 * bind against: their lookups come back to it, and handler requests are queued for their own pass.
 * Its records point into the JSON, which must stay unchanged until the build ends. A BindError
 * raised on the way is turned into a ContentError that names the place.
 */
#include "platform/content/SceneBuilder.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/ClassRegistry.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Field.h"
#include "platform/core/Scene.h"
#include "platform/ui/Label.h"

namespace sv {

namespace {

// A key not listed here is taken for a component class. "$src" is listed so that
// createComponents() does not look it up as one. A key added to ObjectKeys belongs here too.
constexpr std::string_view kObjectKeys[] = {"name", "tag", "active", "pos", "size", "children", "$src"};

bool isObjectKey(std::string_view key) { return std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) != std::end(kObjectKeys); }

// An object's own keys (the rest are its components), found in one pass over its members.
struct ObjectKeys {
    // Pointers into the JSON object, null where the key is absent, which is how createObject()
    // tells a missing key from a malformed one.
    const Json* name = nullptr;
    const Json* tag = nullptr;
    const Json* active = nullptr;
    const Json* pos = nullptr;
    const Json* size = nullptr;
    const Json* children = nullptr;

    explicit ObjectKeys(const Json& object) {
        for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
            if (key == "name") name = &value;
            else if (key == "tag") tag = &value;
            else if (key == "active") active = &value;
            else if (key == "pos") pos = &value;
            else if (key == "size") size = &value;
            else if (key == "children") children = &value;
        }
    }
};

// `kind` tells which member holds the value. Arrays are converted item by item, an object passes
// on its kind without its members, and null leaves the FieldValue as constructed.
FieldValue toFieldValue(const Json& j) {
    FieldValue v;
    if (j.is_boolean()) {
        v.kind = FieldValue::Kind::Bool;
        v.boolean = j.get<bool>();
    } else if (j.is_number()) {
        v.kind = FieldValue::Kind::Number;
        v.number = j.get<double>();
    } else if (j.is_string()) {
        v.kind = FieldValue::Kind::String;
        v.string = j.get<std::string>();
    } else if (j.is_array()) {
        v.kind = FieldValue::Kind::Array;
        for (const auto& item : j) v.items.push_back(toFieldValue(item));
    } else if (j.is_object()) {
        v.kind = FieldValue::Kind::Object;
    }
    return v;
}

// Where a message points: "file:pointer" split back into its two parts.
struct Source {
    std::string file;
    std::string pointer;
};

Source sourceOf(const Json& object) {
    const std::string src = object.value("$src", std::string());
    // Splits at the last colon, so one in the file path stays with the file:
    // "c:/a.json:/objects/0" gives "c:/a.json" and "/objects/0". Without a "$src" both parts are
    // empty.
    const auto colon = src.rfind(':');
    if (colon == std::string::npos) return {src, ""};
    return {src.substr(0, colon), src.substr(colon + 1)};
}

// Where a component was written is spelled out only for a message.
struct ComponentRecord {
    // Null until addComponent() has made the component; createComponents() also fills in a record
    // with neither component nor info, just to report an unknown class.
    Component* component;
    const ClassInfo* info;
    const Json* fields;
    SceneObject* object;
    const Json* objectJson;
    std::string_view key;              // the component's key in its object
    std::optional<std::size_t> slot;   // its place where the key lists several

    std::string pointer(const Source& source) const {
        // Goes from the object to the component's key and, in a list, on to its index, as in
        // /objects/0/Door/1 for the second Door of an object.
        const std::string at = pointerJoin(source.pointer, std::string(key));
        return slot ? pointerJoin(at, *slot) : at;
    }
};

struct HandlerBinding {
    // Held from the field pass to the handler pass, so the event must not move in between.
    Event* event;
    std::string call;
    std::size_t record;  // index of the component whose field asked
    std::string field;
};

class Builder final : public BindContext {
public:
    Builder(const std::string& name, const ContentLibrary& content, Runtime& runtime)
        : content_(content), scene_(std::make_unique<Scene>(name, runtime)) {}

    std::unique_ptr<Scene> run(const Json& objects) {
        for (std::size_t i = 0; i < objects.size(); ++i) createObject(objects[i], scene_->root());
        for (const auto& [object, json] : created_) createComponents(*object, *json);
        // By now every object and component exists, so a field can find its target whether it is
        // written before or after it.
        for (std::size_t i = 0; i < records_.size(); ++i) bindFields(i);
        for (const auto& binding : handlers_) bindHandlerNow(binding);
        // Runs once all fields and handlers of the scene are bound, so a component can rely on the
        // fields of others here, though not on their onBound() having run.
        for (const auto& record : records_) callOnBound(record);
        for (const auto& record : records_) checkLabel(record);
        // Leaves scene_ empty, so a Builder is good for one run.
        return std::move(scene_);
    }

    // BindContext
    SceneObject& object(std::string_view nameOrPath) override {
        // A slash makes it a path searched from the root, anything else a name that must be
        // unique. createObject() refuses names with a slash, which keeps the two apart.
        if (nameOrPath.find('/') != std::string_view::npos) {
            if (SceneObject* o = scene_->root().find(nameOrPath)) return *o;
            throw BindError("no object at the path '" + std::string(nameOrPath) + "'");
        }
        SceneObject* o = objectIfAny(nameOrPath);
        if (!o) throw BindError("no object named '" + std::string(nameOrPath) + "'");
        return *o;
    }
    SceneObject* objectIfAny(std::string_view name) override {
        // No match gives null, but several are still an error, as picking one would depend on
        // their order.
        const auto& all = scene_->findAll(name);
        if (all.size() > 1)
            throw BindError("the name '" + std::string(name) + "' is not unique (" + std::to_string(all.size()) +
                            " objects); use a path");
        return all.empty() ? nullptr : all.front();
    }
    Sprite sprite(std::string_view name) override {
        const Picture* p = content_.pictures().find(name);
        if (!p) throw BindError("unknown sprite '" + std::string(name) + "'");
        return p;
    }
    const Clip& clip(std::string_view name) override {
        const Clip* c = content_.clips().find(name);
        if (!c) throw BindError("unknown clip '" + std::string(name) + "'");
        return *c;
    }
    void requireSound(std::string_view clip) override {
        if (!content_.sounds().contains(clip)) throw BindError("unknown sound clip '" + std::string(clip) + "'");
    }
    void bindHandler(Event& event, std::string_view call) override {
        // Only queued here and resolved by bindHandlerNow(). The text is copied because the view
        // may point into the temporary FieldValue that bindFields() made. current_ and
        // currentField_ record which field asked, for messages.
        handlers_.push_back({&event, std::string(call), current_, currentField_});
    }

private:
    // At the object itself.
    [[noreturn]] static void fail(const Json& object, const std::string& what) {
        const Source source = sourceOf(object);
        throw ContentError(source.file, source.pointer, what);
    }
    // At a component, or at one of its fields.
    [[noreturn]] static void fail(const ComponentRecord& r, std::string_view field, const std::string& what) {
        const Source source = sourceOf(*r.objectJson);
        const std::string at = r.pointer(source);
        throw ContentError(source.file, field.empty() ? at : pointerJoin(at, std::string(field)), what);
    }

    std::string describe(const ComponentRecord& r, const std::string& field) const {
        std::string out = "object '" + r.object->path() + "': class '" + r.info->name + "'";
        if (!field.empty()) out += ": field '" + field + "'";
        return out;
    }

    void createObject(const Json& json, SceneObject& parent) {
        const ObjectKeys keys(json);
        if (!keys.name || !keys.name->is_string() || keys.name->get_ref<const std::string&>().empty())
            fail(json, "an object needs a \"name\"");
        const std::string& name = keys.name->get_ref<const std::string&>();
        if (name.find('/') != std::string::npos) fail(json, "object '" + name + "': a name may not contain '/'");
        // Added to the tree before the remaining keys are checked, so the message below can give
        // the object's full path.
        SceneObject& object = parent.addChild(name);
        const bool tagOk = !keys.tag || keys.tag->is_string();
        const bool activeOk = !keys.active || keys.active->is_boolean();
        const auto pos = readVec2(keys.pos, {0, 0});
        // Without a "size" an object takes its parent's. The root is the one without a parent, so
        // objects directly below it take the canvas size instead.
        const auto size = readVec2(keys.size, parent.parent() ? parent.size() : Vec2{kCanvasWidth, kCanvasHeight});
        if (!tagOk || !activeOk || !pos || !size)
            fail(json, "object '" + object.path() + "': tag is a string, active a boolean, pos and size [x, y] within " +
                              std::to_string(static_cast<int>(kMaxContentExtent)) + " either way");
        if (keys.tag) object.setTag(keys.tag->get<std::string>());
        if (keys.active) object.setActive(keys.active->get<bool>());
        object.setLocalPosition(*pos);
        object.setSize(*size);
        // Objects are listed parent first, in written order, and the later passes follow that
        // order. The pointer relies on the tree not moving its objects as it grows.
        created_.emplace_back(&object, &json);
        // The children come last, since they may take this object's size as their own.
        if (keys.children)
            for (const Json& child : *keys.children) createObject(child, object);
    }

    // [x, y], or `fallback` where the key is absent; nothing where it is malformed.
    static std::optional<Vec2> readVec2(const Json* v, Vec2 fallback) {
        if (!v) return fallback;
        // The length is tested before the items, because indexing a const JSON array past its end
        // is undefined.
        if (!v->is_array() || v->size() != 2 || !withinContentExtent((*v)[0]) || !withinContentExtent((*v)[1])) return std::nullopt;
        return Vec2{(*v)[0].get<float>(), (*v)[1].get<float>()};
    }

    void createComponents(SceneObject& object, const Json& json) {
        for (const auto& [key, value] : json.items()) {
            if (isObjectKey(key)) continue;
            const ClassInfo* info = content_.registry().find(key);
            if (!info)
                fail(ComponentRecord{nullptr, nullptr, &value, &object, &json, key, {}}, "",
                     "object '" + object.path() + "': unknown component or class '" + key + "'");
            // A key with an array attaches one component per item, each with its index as the
            // slot; an empty array attaches none.
            if (value.is_array()) {
                for (std::size_t i = 0; i < value.size(); ++i) addComponent({nullptr, info, &value[i], &object, &json, key, i});
            } else {
                addComponent({nullptr, info, &value, &object, &json, key, {}});
            }
        }
    }

    void addComponent(ComponentRecord r) {
        if (!r.fields->is_object())
            fail(r, "", "object '" + r.object->path() + "': class '" + r.info->name + "': expected an object of fields");
        auto component = r.info->create();
        component->setTypeName(r.info->name);
        // The plain pointer is taken before attach() receives ownership; records_ and instances_
        // use it for the rest of the build.
        r.component = component.get();
        r.object->attach(std::move(component));
        // Indexed by class so that bindHandlerNow() can find the component a handler call means
        // without searching the tree.
        instances_[r.info].push_back(r.component);
        records_.push_back(r);
    }

    void bindFields(std::size_t index) {
        // A reference is fine here, since records_ no longer grows once the component pass is
        // over.
        const ComponentRecord& r = records_[index];
        current_ = index;
        const auto& fields = r.component->fields();
        for (const auto& [key, value] : r.fields->items()) {
            const std::string& name = key;  // a structured binding cannot be captured before clang 16
            const auto it = std::find_if(fields.begin(), fields.end(), [&](FieldBase* f) { return name == f->name(); });
            if (it == fields.end()) fail(r, key, describe(r, "") + ": no field '" + key + "'");
            // Set before bind(), which may call back into bindHandler() and needs the field's name
            // there.
            currentField_ = key;
            try {
                (*it)->bind(toFieldValue(value), *this);
            } catch (const BindError& e) {
                fail(r, key, describe(r, key) + ": " + e.what());
            }
        }
        // Fields the JSON does not mention get their default, after the written ones are bound.
        for (FieldBase* field : fields) {
            if (r.fields->contains(field->name())) continue;
            try {
                field->bindDefault(*this);
            } catch (const BindError& e) {
                // The field is not in the file, so the message points at the component and names
                // the field in its text.
                fail(r, "", describe(r, field->name()) + ": " + e.what());
            }
        }
    }

    void bindHandlerNow(const HandlerBinding& b) {
        const ComponentRecord& r = records_[b.record];
        // fail() does not return, so a check that calls this ends the function, and the code after
        // it can rely on what was checked.
        auto failHere = [&](const std::string& why) {
            fail(r, b.field, describe(r, b.field) + ": \"" + b.call + "\": " + why);
        };
        // A call is written Class.Handler with an optional "object:" in front. "gate:Door.open"
        // gives the target "gate", the class "Door" and the handler "open"; in plain "Door.open"
        // the target stays empty.
        std::string call = b.call;
        std::string target;
        if (const auto colon = call.find(':'); colon != std::string::npos) {
            target = call.substr(0, colon);
            call = call.substr(colon + 1);
        }
        const auto dot = call.find('.');
        if (dot == std::string::npos) failHere("a handler is written Class.Handler");
        const std::string className = call.substr(0, dot), handlerName = call.substr(dot + 1);
        const ClassInfo* info = content_.registry().find(className);
        if (!info) failHere("no class '" + className + "'");
        const Handler* handler = info->findHandler(handlerName);
        if (!handler) failHere("class '" + info->name + "' has no handler '" + handlerName + "'");

        Component* instance = nullptr;
        // Inserts an empty list for a class that no object has, which the tests below then report.
        const auto& all = instances_[info];
        if (!target.empty()) {
            SceneObject* o = nullptr;
            try {
                // Goes through the same lookup as a field's reference, so the target may be a
                // unique name or a path.
                o = &object(target);
            } catch (const BindError& e) {
                failHere(e.what());
            }
            for (Component* c : all)
                if (&c->object() == o) instance = c;
            if (!instance) failHere("object '" + target + "' has no " + info->name);
        } else {
            // With no object named, the class must have exactly one component in the scene.
            if (all.empty()) failHere("no object of the scene has a " + info->name);
            if (all.size() > 1) failHere("several objects have a " + info->name + "; write object:" + call);
            instance = all.front();
        }
        const std::string label = target.empty() ? call : b.call;
        // Captures plain pointers, so the component and the class's handler must both live as long
        // as the event can fire.
        b.event->addPersistent(label, [instance, handler] { (*handler)(*instance); });
    }

    void callOnBound(const ComponentRecord& r) {
        try {
            r.component->onBound();
        } catch (const BindError& e) {
            fail(r, "", describe(r, "") + ": " + e.what());
        }
    }

    // Every control can be read aloud: a name that makes no readable words needs a label.
    void checkLabel(const ComponentRecord& r) const {
        // Only components that handle taps are checked. This is the last pass, so fields are bound
        // and onBound() has run by the time the label is read.
        if (!r.component->handlesTap() || labelOf(*r.object).complete()) return;
        fail(r, "", "object '" + r.object->path() +
                                      "': a control needs a label to be read aloud: \"label\": {\"en\": …, \"ja\": …}");
    }

    const ContentLibrary& content_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::pair<SceneObject*, const Json*>> created_;
    std::vector<ComponentRecord> records_;
    std::vector<HandlerBinding> handlers_;
    std::unordered_map<const ClassInfo*, std::vector<Component*>> instances_;
    // The record and field being bound, kept here because the BindContext calls do not say who is
    // asking.
    std::size_t current_ = 0;
    std::string currentField_;
};

}  // namespace

// Gives a whole scene or throws: the Builder owns the scene until run() returns, so a fault on the
// way destroys the half-built one with it.
std::unique_ptr<Scene> buildScene(const std::string& name, const Json& objects, const ContentLibrary& content,
                                  Runtime& runtime) {
    return Builder(name, content, runtime).run(objects);
}

}  // namespace sv
