/*
 * Saves how a scene differs from its built state and lays those differences back over it on a
 * later run. sceneBuilt() takes a snapshot of the scene's objects, keep() compares the scene with
 * that snapshot and writes the changes as JSON, and sceneStarted() checks the file against the
 * snapshot and the save's flags before applying it. Components take part through visitLiveState():
 * Writer copies their values out and Reader puts them back through the same calls. Objects and
 * components are identified by position, so snapshot, file and scene must list them in the same
 * order.
 */
#include "platform/save/SessionKeeper.h"

#include <nlohmann/json.hpp>

#include "platform/content/Picture.h"
#include "platform/core/Component.h"
#include "platform/core/LiveState.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SafeFile.h"
#include "platform/save/SaveStore.h"

namespace sv {
namespace {

using json = nlohmann::json;

// The index in this list is the identity used in the snapshot and as "i" in the file, so the walk
// must visit an unchanged tree in the same order each time. The root is left out, so its own state
// is not kept.
std::vector<SceneObject*> objectsOf(Scene& scene) {
    std::vector<SceneObject*> objects;
    forEachInTree(scene.root(), [&](SceneObject& o) {
        if (&o != &scene.root()) objects.push_back(&o);
    });
    return objects;
}

// Writes each value a component hands over into a JSON object.
class Writer : public LiveState {
public:
    // Keeps a reference, so the JSON object must outlive the writer.
    explicit Writer(json& out) : out_(out) {}
    void value(std::string_view key, bool& v) override { out_[std::string(key)] = v; }
    void value(std::string_view key, float& v) override { out_[std::string(key)] = v; }
    void value(std::string_view key, std::int32_t& v) override { out_[std::string(key)] = v; }
    void value(std::string_view key, std::string& v) override { out_[std::string(key)] = v; }
    // A braced list of numbers becomes a JSON array, here [r, g, b, a]; Reader takes the parts in
    // the same order.
    void value(std::string_view key, Color& v) override { out_[std::string(key)] = {v.r, v.g, v.b, v.a}; }
    void value(std::string_view key, Vec2& v) override { out_[std::string(key)] = {v.x, v.y}; }
    void value(std::string_view key, std::vector<std::string>& v) override { out_[std::string(key)] = v; }
    void value(std::string_view key, std::vector<std::int32_t>& v) override { out_[std::string(key)] = v; }
    // A pointer means nothing in the next run, so the picture goes by name. No picture is written
    // as null, which Reader can tell from a missing key.
    void value(std::string_view key, const Picture*& v) override {
        out_[std::string(key)] = v ? json(v->name) : json(nullptr);
    }

private:
    json& out_;
};

// Sets each value a component hands over from a JSON object; a value missing or of another
// shape leaves the component's own.
class Reader : public LiveState {
public:
    Reader(const json& in, const SessionKeeper::PictureLookup& pictures) : in_(in), pictures_(pictures) {}
    void value(std::string_view key, bool& v) override {
        if (const json* j = at(key); j && j->is_boolean()) v = j->get<bool>();
    }
    void value(std::string_view key, float& v) override {
        // Whole numbers pass as well. A value that was not finite is null in the file, as nlohmann
        // writes it, and fails this test.
        if (const json* j = at(key); j && j->is_number()) v = j->get<float>();
    }
    void value(std::string_view key, std::int32_t& v) override {
        // A number with a fraction is refused, not rounded.
        if (const json* j = at(key); j && j->is_number_integer()) v = j->get<std::int32_t>();
    }
    void value(std::string_view key, std::string& v) override {
        if (const json* j = at(key); j && j->is_string()) v = j->get<std::string>();
    }
    void value(std::string_view key, Color& v) override {
        if (const json* j = numbers(key, 4)) v = {(*j)[0].get<float>(), (*j)[1].get<float>(), (*j)[2].get<float>(), (*j)[3].get<float>()};
    }
    void value(std::string_view key, Vec2& v) override {
        if (const json* j = numbers(key, 2)) v = {(*j)[0].get<float>(), (*j)[1].get<float>()};
    }
    void value(std::string_view key, std::vector<std::string>& v) override {
        const json* j = at(key);
        if (!j || !j->is_array()) return;
        // Each item is tested before the list is assigned, since get() would throw on a wrong one;
        // the list is taken whole or not at all.
        for (const json& item : *j)
            if (!item.is_string()) return;
        v = j->get<std::vector<std::string>>();
    }
    // A lock's digits keep the size its dials give them.
    void value(std::string_view key, std::vector<std::int32_t>& v) override {
        const json* j = at(key);
        // Three stored digits for a lock with four dials are ignored.
        if (!j || !j->is_array() || j->size() != v.size()) return;
        for (const json& item : *j)
            if (!item.is_number_integer()) return;
        v = j->get<std::vector<std::int32_t>>();
    }
    void value(std::string_view key, const Picture*& v) override {
        const json* j = at(key);
        // Null clears the picture and then leaves at the next test; a name the lookup does not
        // know keeps the present picture.
        if (j && j->is_null()) v = nullptr;
        if (!j || !j->is_string()) return;
        if (const Picture* picture = pictures_(j->get<std::string>())) v = picture;
    }

private:
    const json* at(std::string_view key) const {
        const auto it = in_.find(std::string(key));
        return it == in_.end() ? nullptr : &*it;
    }
    const json* numbers(std::string_view key, std::size_t count) const {
        const json* j = at(key);
        // The exact count is what lets the callers use fixed indexes: [1, 2, 3] is no Vec2.
        if (!j || !j->is_array() || j->size() != count) return nullptr;
        for (const json& item : *j)
            if (!item.is_number()) return nullptr;
        return j;
    }

    const json& in_;
    const SessionKeeper::PictureLookup& pictures_;
};

struct ObjectState {
    std::string name;
    bool active = true;
    Vec2 position;
    // One JSON object per component, in component order; a component that hands over nothing still
    // gets {}, which keeps the indexes aligned.
    std::vector<json> components;
};

ObjectState stateOf(SceneObject& o) {
    ObjectState state{o.name(), o.activeSelf(), o.localPosition(), {}};
    for (const auto& component : o.components()) {
        json values = json::object();
        Writer writer(values);
        component->visitLiveState(writer);
        state.components.push_back(std::move(values));
    }
    return state;
}

json positionJson(Vec2 p) { return {p.x, p.y}; }

// The shape a session file has; what a quit wrote always has it.
bool wellFormed(const json& doc) {
    if (!doc.is_object()) return false;
    // Presence is tested first because operator[] on a const json must not be given a missing key.
    const auto is = [&](const char* key, json::value_t type) { return doc.contains(key) && doc[key].type() == type; };
    if (!is("scene", json::value_t::string) || !is("language", json::value_t::string) || !doc.contains("objects") ||
        !doc["objects"].is_number_unsigned() || !is("flags", json::value_t::array) || !is("changed", json::value_t::array))
        return false;
    for (const json& flag : doc["flags"])
        if (!flag.is_string()) return false;
    for (const json& entry : doc["changed"]) {
        // Unsigned rules out a negative index, which would turn huge when read as std::size_t.
        if (!entry.is_object() || !entry.contains("i") || !entry["i"].is_number_unsigned() || !entry.contains("name") ||
            !entry["name"].is_string())
            return false;
        if (entry.contains("active") && !entry["active"].is_boolean()) return false;
        if (entry.contains("pos") && !(entry["pos"].is_array() && entry["pos"].size() == 2 && entry["pos"][0].is_number() &&
                                       entry["pos"][1].is_number()))
            return false;
        if (entry.contains("components")) {
            if (!entry["components"].is_object()) return false;
            // These keys are component indexes as text; discardReason() passes them to std::stoul,
            // which throws on text that does not start with a number.
            for (const auto& [index, values] : entry["components"].items())
                if (!values.is_object() || index.empty() || index.find_first_not_of("0123456789") != std::string::npos)
                    return false;
        }
    }
    return true;
}

}  // namespace

// The scene as built, the base for both directions: keep() writes differences from it, and
// sceneStarted() fills in from it what the file leaves out.
struct SessionKeeper::Authored {
    std::string scene;
    std::vector<ObjectState> objects;
};

SessionKeeper::SessionKeeper(SaveStore& save, Log& log, std::string language, std::string startScene, PictureLookup pictures)
    : save_(save), log_(log), language_(std::move(language)), startScene_(std::move(startScene)), pictures_(std::move(pictures)) {
    // From here on SaveStore::deleteAll() removes the session along with the flags it was kept
    // under.
    save_.deleteWithSave(kFileName);
}

// Defined here because deleting authored_ needs the full Authored type, which the header only
// declares.
SessionKeeper::~SessionKeeper() = default;

std::filesystem::path SessionKeeper::filePath() const { return save_.directory() / kFileName; }

void SessionKeeper::sceneBuilt(Scene& scene) {
    // Dropped first, so that the start scene leaves no snapshot: keeps() then answers false, and
    // both keep() and sceneStarted() return at once.
    authored_.reset();
    if (scene.name() == startScene_) return;
    auto authored = std::make_unique<Authored>();
    authored->scene = scene.name();
    for (SceneObject* o : objectsOf(scene)) authored->objects.push_back(stateOf(*o));
    authored_ = std::move(authored);
}

bool SessionKeeper::keeps(const Scene& scene) const { return authored_ && authored_->scene == scene.name(); }

void SessionKeeper::keep(Scene& scene) {
    if (!keeps(scene)) return;
    const std::vector<SceneObject*> objects = objectsOf(scene);
    // Objects are paired by index alone, so one extra object could shift the ones after it onto
    // the wrong snapshots.
    if (objects.size() != authored_->objects.size()) return log_.error("Session not kept: the scene grew objects of its own");
    json changed = json::array();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const ObjectState now = stateOf(*objects[i]);
        const ObjectState& then = authored_->objects[i];
        json entry = json::object();
        if (now.active != then.active) entry["active"] = now.active;
        if (now.position.x != then.position.x || now.position.y != then.position.y) entry["pos"] = positionJson(now.position);
        json components = json::object();
        // Components beyond the snapshot's count have nothing to be compared with and are skipped.
        for (std::size_t c = 0; c < now.components.size() && c < then.components.size(); ++c) {
            json values = json::object();
            // With {"a": 1, "b": 2} in the snapshot and {"a": 1, "b": 5} now, only {"b": 5} is
            // written.
            for (const auto& [key, value] : now.components[c].items())
                if (!then.components[c].contains(key) || then.components[c][key] != value) values[key] = value;
            if (!values.empty()) components[std::to_string(c)] = std::move(values);
        }
        if (!components.empty()) entry["components"] = std::move(components);
        // Tested before the index and name go in, as with them no entry would be empty. If only
        // object 3 of 5 moved, `changed` holds one entry with "i": 3, its name and its "pos".
        if (entry.empty()) continue;
        entry["i"] = i;
        entry["name"] = now.name;
        changed.push_back(std::move(entry));
    }
    // The flags, language and object count are stored for discardReason() to compare at the next
    // start.
    const json doc = {{"scene", scene.name()}, {"language", language_}, {"objects", objects.size()},
                      {"flags", save_.keys()}, {"changed", std::move(changed)}};
    const std::string error = save_.replaceBeside(kFileName, doc.dump(1) + "\n");
    if (!error.empty()) return log_.error("Session not kept: " + error);
    // The count is read from doc because `changed` has been moved from.
    log_.info("Session kept: " + std::to_string(doc["changed"].size()) + " objects changed in " + scene.name());
}

// Expects a document that passed wellFormed() and belongs to this scene, since it reads fields
// without testing them and compares them with authored_. Empty text means the session may be
// applied.
std::string SessionKeeper::discardReason(const Scene& scene, const json& doc) const {
    if (doc["language"] != language_) return "it was kept in another language";
    // keys() is sorted, so two lists are equal exactly when the same flags are present; one flag
    // recorded since is enough to drop the session. Only presence counts, not the stored booleans.
    if (doc["flags"].get<std::vector<std::string>>() != save_.keys()) return "the save's progress is not the same as when it was kept";
    if (doc["objects"] != authored_->objects.size()) return "the content of " + scene.name() + " changed since";
    for (const json& entry : doc["changed"]) {
        const std::size_t i = entry["i"].get<std::size_t>();
        // A name that differs shows that the content was rearranged even though its object count
        // stayed the same.
        if (i >= authored_->objects.size() || entry["name"] != authored_->objects[i].name)
            return "the content of " + scene.name() + " changed since";
        if (entry.contains("components"))
            for (const auto& [index, values] : entry["components"].items())
                if (std::stoul(index) >= authored_->objects[i].components.size())
                    return "the content of " + scene.name() + " changed since";
    }
    return {};
}

// Returns true only after applying a session. An unreadable file, or one for another scene, is
// left where it is; one that no longer agrees is removed, and one that is no session is moved
// aside unless another game holds the folder.
bool SessionKeeper::sceneStarted(Scene& scene) {
    if (!authored_ || authored_->scene != scene.name()) return false;
    const FileRead read = readWholeFile(filePath(), kMaxFileBytes);
    if (!read.exists) return false;
    if (!read.error.empty()) {
        log_.error("Session not brought back: " + read.error);
        return false;
    }
    // With exceptions turned off, bad text yields a discarded value instead of a throw.
    const json doc = json::parse(read.contents, nullptr, false);
    if (doc.is_discarded() || !wellFormed(doc)) {
        if (!save_.mayWriteFolder()) return false;
        const MovedAside moved = moveAside(filePath(), "corrupt");
        log_.error("Session not brought back: " + filePath().string() + " is no session; " +
                   (moved.error.empty() ? "moved it aside to " + moved.to.string() : "could not move it aside: " + moved.error));
        save_.report(SaveProblem::SessionSetAside);
        return false;
    }
    // Tested before discardReason(), which would compare the file with the wrong snapshot and so
    // get another scene's session removed.
    if (doc["scene"] != scene.name()) return false;  // another scene's, kept for it
    if (const std::string why = discardReason(scene, doc); !why.empty()) {
        log_.info("Session not brought back: " + why);
        save_.removeBeside(kFileName);
        return false;
    }

    const std::vector<SceneObject*> objects = objectsOf(scene);
    // Null marks an object the file does not mention. The pointers lead into doc, which outlives
    // them.
    std::vector<const json*> entries(objects.size(), nullptr);
    for (const json& entry : doc["changed"]) entries[entry["i"].get<std::size_t>()] = &entry;
    // What is shown first, then what newly shown components start with, then their values:
    // a component's own start must not undo what the session brings back.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const ObjectState& authored = authored_->objects[i];
        const json* entry = entries[i];
        // Objects without an entry are set too, back to their authored state, as the starts that
        // already ran may have changed them.
        const bool active = entry && entry->contains("active") ? (*entry)["active"].get<bool>() : authored.active;
        const Vec2 position = entry && entry->contains("pos") ? Vec2{(*entry)["pos"][0].get<float>(), (*entry)["pos"][1].get<float>()}
                                                              : authored.position;
        objects[i]->setLocalPosition(position);
        if (objects[i]->activeSelf() != active) objects[i]->setActive(active);
    }
    scene.runStarts();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const ObjectState& authored = authored_->objects[i];
        const auto& components = objects[i]->components();
        for (std::size_t c = 0; c < components.size() && c < authored.components.size(); ++c) {
            // The authored values come first and the stored changes replace theirs: {"a": 1, "b":
            // 2} with {"b": 5} gives {"a": 1, "b": 5}. Handing over the full set also undoes what
            // a start did to a value the file does not list.
            json values = authored.components[c];
            const std::string index = std::to_string(c);
            if (entries[i] && entries[i]->contains("components") && (*entries[i])["components"].contains(index))
                values.update((*entries[i])["components"][index]);
            Reader reader(values, pictures_);
            components[c]->visitLiveState(reader);
        }
    }
    save_.removeBeside(kFileName);
    log_.info("Session brought back: " + std::to_string(doc["changed"].size()) + " objects changed in " + scene.name());
    return true;
}

}  // namespace sv
