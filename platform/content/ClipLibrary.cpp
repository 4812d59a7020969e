/*
 * Reads animation clips from JSON into typed tracks and keys, checking everything on the way so
 * that a stored clip is complete. load() walks the clips, readTrack() finds the one property a
 * track drives, and readKey() reads each value according to that property. Any mistake throws a
 * ContentError with the file and the JSON path of the offending part. A clip enters the table only
 * after all its tracks have been read, but clips read before an error stay there.
 */
#include "platform/content/ClipLibrary.h"

#include <algorithm>

#include "platform/content/ContentError.h"
#include "platform/content/JsonFile.h"
#include "platform/content/PictureLibrary.h"
#include "platform/core/Field.h"

namespace sv {

namespace {

struct PropertyName {
    const char* key;
    ClipTrack::Property property;
};
// Both the accepted JSON keys and the property each selects; a new entry also needs a case in
// readKey() and a mention in readTrack()'s messages.
constexpr PropertyName kProperties[] = {
    {"active", ClipTrack::Property::Active},
    {"position", ClipTrack::Property::Position},
    {"color", ClipTrack::Property::Color},
    {"sprite", ClipTrack::Property::Sprite},
};

// Reads one [time, value] pair, such as [0.5, true] for an active track or [0.5, [10, 20]] for a
// position track. Only the key field belonging to the property is set; the others keep their
// defaults.
ClipKey readKey(const Json& pair, ClipTrack::Property property, const PictureLibrary& pictures, const std::string& file,
                const std::string& at) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number())
        throw ContentError(file, at, "a key is [time, value]");
    ClipKey key;
    key.time = pair[0].get<double>();
    const Json& v = pair[1];
    switch (property) {
        case ClipTrack::Property::Active:
            if (!v.is_boolean()) throw ContentError(file, at, "an active key's value is true or false");
            key.active = v.get<bool>();
            break;
        case ClipTrack::Property::Position:
            if (!v.is_array() || v.size() != 2 || !withinContentExtent(v[0]) || !withinContentExtent(v[1]))
                throw ContentError(file, at, "a position key's value is [x, y], each within " +
                                                 std::to_string(static_cast<int>(kMaxContentExtent)) + " either way");
            key.position = {v[0].get<float>(), v[1].get<float>()};
            break;
        case ClipTrack::Property::Color:
            if (!v.is_string()) throw ContentError(file, at, "a colour key's value is \"#rrggbb\" or \"#rrggbbaa\"");
            try {
                key.color = parseColor(v.get<std::string>());
            } catch (const BindError& e) {
                // A BindError is rethrown as a ContentError so that the message gains the file and
                // the place of the key.
                throw ContentError(file, at, e.what());
            }
            break;
        case ClipTrack::Property::Sprite:
            if (!v.is_string()) throw ContentError(file, at, "a sprite key's value is a sprite name");
            // Names are resolved while loading, so an unknown sprite stops the load instead of
            // showing up during playback.
            key.sprite = pictures.find(v.get<std::string>());
            if (!key.sprite) throw ContentError(file, at, "unknown sprite '" + v.get<std::string>() + "'");
            break;
    }
    return key;
}

// Members may come in any order, so the loop only remembers which property was named and where its
// keys are; they are read afterwards, once the property is known. A track without a target is
// accepted and keeps the default one.
ClipTrack readTrack(const Json& t, const PictureLibrary& pictures, const std::string& file, const std::string& at) {
    requireObject(t, file, at);
    ClipTrack track;
    const PropertyName* driven = nullptr;
    const Json* keys = nullptr;
    for (const auto& [name, value] : t.items()) {
        if (name == "target") {
            if (!value.is_string()) throw ContentError(file, pointerJoin(at, name), "the target is a path");
            track.target = value.get<std::string>();
            continue;
        }
        const std::string& key = name;  // a structured binding cannot be captured before clang 16
        const auto* p = std::find_if(std::begin(kProperties), std::end(kProperties), [&](const PropertyName& n) { return key == n.key; });
        if (p == std::end(kProperties)) throw ContentError(file, pointerJoin(at, name), "unknown key (expected target and one of active, position, color, sprite)");
        // Reached by a second property: a track with both "position" and "color" is refused, and
        // the error points at whichever is visited later.
        if (driven) throw ContentError(file, pointerJoin(at, name), "a track drives one property");
        driven = p;
        keys = &value;
    }
    if (!driven) throw ContentError(file, at, "a track needs one of active, position, color, sprite");
    track.property = driven->property;
    const std::string keysAt = pointerJoin(at, driven->key);
    requireArray(*keys, file, keysAt);
    if (keys->empty()) throw ContentError(file, keysAt, "a track needs at least one key");
    for (std::size_t i = 0; i < keys->size(); ++i) {
        track.keys.push_back(readKey((*keys)[i], track.property, pictures, file, pointerJoin(keysAt, i)));
        // Equal times pass, so 0, 0.5, 0.5 is accepted and 0.5, 0.2 is not. load() relies on this
        // order when it takes the last key as the latest.
        if (i > 0 && track.keys[i].time < track.keys[i - 1].time) throw ContentError(file, pointerJoin(keysAt, i), "keys must be in rising time");
    }
    return track;
}

}  // namespace

void ClipLibrary::load(const Json& root, const std::string& file, const PictureLibrary& pictures) {
    requireObject(root, file, "");
    rejectUnknownKeys(root, {"clips"}, file, "", "(expected \"clips\")");
    const Json& all = requireObject(memberOrNull(root, "clips"), file, "/clips");
    for (const auto& [name, def] : all.items()) {
        const std::string at = pointerJoin("/clips", name);
        requireObject(def, file, at);
        rejectUnknownKeys(def, {"tracks"}, file, at, "(expected \"tracks\")");
        // The table is kept between calls, so a name already loaded from another file is refused
        // too.
        if (clips_.count(name)) throw ContentError(file, at, "clip '" + name + "' is defined twice");
        Clip clip{name, 0, {}};
        const std::string tracksAt = pointerJoin(at, "tracks");
        const Json& tracks = requireArray(memberOrNull(def, "tracks"), file, tracksAt);
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            clip.tracks.push_back(readTrack(tracks[i], pictures, file, pointerJoin(tracksAt, i)));
            // The clip lasts as long as its longest track: tracks ending at 0.5 and 1.25 give
            // 1.25, and a clip with no tracks keeps 0. The last back() needs a key to exist, which
            // readTrack() guarantees.
            clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
        }
        clips_.emplace(name, std::move(clip));
    }
}

const Clip* ClipLibrary::find(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace sv
