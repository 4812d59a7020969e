/*
 * Reads clip descriptions from JSON and expands them into flat lists of voices. Each value is
 * wrapped in a Field, which carries its place in the document, so any check that fails throws a
 * ContentError naming that place. A clip is read layer by layer: the layer's sound becomes a
 * template voice, its notes or length become placements, and each repeat copies the template once
 * per placement. A load collects its clips in a separate map and adds them to the library only
 * when the whole document has been read.
 */
#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include <utility>

#include "platform/audio/NoteName.h"
#include "platform/content/ContentError.h"

namespace sv {
namespace {

// "0.5", "20000", not "0.500000".
std::string formatNumber(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// A value of a description with its place in the file, so every complaint points at it.
class Field {
public:
    Field(const Json& value, const std::string& file, std::string pointer)
        : value_(value), file_(file), pointer_(std::move(pointer)) {}

    const Json& json() const { return value_; }
    [[noreturn]] void fail(const std::string& reason) const {
        // The document root has an empty pointer, shown as "/" in messages.
        throw ContentError(file_, pointer_.empty() ? "/" : pointer_, reason);
    }

    // An object with no keys but `allowed`.
    void requireKeys(std::initializer_list<std::string_view> allowed) const {
        requireObject(value_, file_, pointer_);
        for (const auto& [key, value] : value_.items())
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) (*this)[key].fail("unknown key \"" + key + "\"");
    }
    // Answers false for a value that is no object, whereas operator[] throws for it.
    bool has(const std::string& key) const { return value_.is_object() && value_.contains(key); }
    Field operator[](const std::string& key) const {
        requireObject(value_, file_, pointer_);
        if (!has(key)) fail("missing key \"" + key + "\"");
        return {value_.at(key), file_, pointerJoin(pointer_, key)};
    }
    std::vector<std::pair<std::string, Field>> members() const {
        requireObject(value_, file_, pointer_);
        std::vector<std::pair<std::string, Field>> result;
        for (const auto& [key, value] : value_.items()) result.emplace_back(key, Field(value, file_, pointerJoin(pointer_, key)));
        return result;
    }
    std::vector<Field> elements() const {
        requireArray(value_, file_, pointer_);
        std::vector<Field> result;
        for (std::size_t i = 0; i < value_.size(); ++i) result.emplace_back(value_[i], file_, pointerJoin(pointer_, i));
        return result;
    }

    double number(double min, double max) const {
        if (!value_.is_number()) fail("expected a number");
        const double value = value_.get<double>();
        if (value < min || value > max)
            fail("expected a number from " + formatNumber(min) + " to " + formatNumber(max) + ", not " + formatNumber(value));
        return value;
    }
    int integer(int min, int max) const {
        const double value = number(min, max);
        // The test is on the value, so 3.0 passes as well as 3. The range check has already run,
        // so the cast below stays within min and max.
        if (value != std::floor(value)) fail("expected a whole number, not " + formatNumber(value));
        return static_cast<int>(value);
    }
    const std::string& string() const {
        if (!value_.is_string()) fail("expected a string");
        return value_.get_ref<const std::string&>();
    }

private:
    // Both are references, so the parsed document and the file name must outlive every Field made
    // from them. load() keeps to this by using its Fields only while its own arguments are alive.
    const Json& value_;
    const std::string& file_;
    std::string pointer_;
};

// Where a layer's voices sit before repeats: one for a plain layer, one per pitch for notes.
struct Placement {
    float at;
    float length;
    // 0 means that the placement has no pitch of its own, and appendLayer() then keeps the sweep
    // of the layer.
    float freq;
};

float seconds(const Field& field, float min = 0) {
    return static_cast<float>(field.number(min, kMaxClipSeconds));
}

// Accepts a single number, which becomes a sweep with equal ends, or a pair. Both ends must be at
// least kMinFrequency, so the division in Sweep::at() never meets a zero start.
Sweep readSweep(const Field& field) {
    const auto inRange = [](const Field& value) {
        return static_cast<float>(value.number(kMinFrequency, kMaxFrequency));
    };
    if (field.json().is_number()) {
        const float value = inRange(field);
        return {value, value};
    }
    if (!field.json().is_array() || field.json().size() != 2) field.fail("expected a number or [start, end]");
    const auto ends = field.elements();
    return {inRange(ends[0]), inRange(ends[1])};
}

Wave readWave(const Field& field) {
    static constexpr std::array<std::pair<const char*, Wave>, 5> kWaves{{
        {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle},
        {"saw", Wave::Saw}, {"noise", Wave::Noise}}};
    const std::string& name = field.string();
    for (const auto& [known, wave] : kWaves)
        if (name == known) return wave;
    field.fail("unknown wave \"" + name + "\" (sine, square, triangle, saw, noise)");
}

Envelope readEnvelope(const Field& field) {
    field.requireKeys({"attack", "decay", "sustain", "release"});
    // Keys that are absent keep the defaults of Envelope, so an empty object gives the same
    // envelope as none.
    Envelope envelope;
    if (field.has("attack")) envelope.attack = seconds(field["attack"]);
    if (field.has("decay")) envelope.decay = seconds(field["decay"]);
    if (field.has("sustain")) envelope.sustain = static_cast<float>(field["sustain"].number(0, 1));
    if (field.has("release")) envelope.release = seconds(field["release"]);
    return envelope;
}

Filter readFilter(const Field& field) {
    field.requireKeys({"lowpass", "highpass"});
    Filter filter;
    if (field.has("lowpass")) filter.lowpass = readSweep(field["lowpass"]);
    if (field.has("highpass")) filter.highpass = readSweep(field["highpass"]);
    return filter;
}

std::vector<Partial> readPartials(const Field& field) {
    std::vector<Partial> partials;
    for (const Field& entry : field.elements()) {
        entry.requireKeys({"ratio", "gain", "decay"});
        Partial partial;
        partial.ratio = static_cast<float>(entry["ratio"].number(0.01, 100));
        if (entry.has("gain")) partial.gain = static_cast<float>(entry["gain"].number(0, 10));
        if (entry.has("decay")) partial.decay = seconds(entry["decay"]);
        partials.push_back(partial);
    }
    if (partials.empty()) field.fail("expected at least one partial");
    return partials;
}

// Lays the notes out one after another, counting position in steps. With a step of 0.25 and the
// notes C4:2, -, E4+G4, C4 starts at 0 and lasts 0.5, the rest takes the third step, and E4 and G4
// both start at 0.75 and last 0.25. The ring is added to each length but not to the position, so a
// note can sound on into the next.
std::vector<Placement> readNotes(const Field& layer) {
    if (layer.has("freq")) layer["freq"].fail("\"freq\" and \"notes\" exclude each other");
    if (layer.has("length")) layer["length"].fail("a row of notes takes its length from \"step\"");
    const float step = seconds(layer["step"], 0.001f);
    const float ring = layer.has("ring") ? seconds(layer["ring"]) : 0;
    std::vector<Placement> placements;
    float position = 0;
    for (const Field& entry : layer["notes"].elements()) {
        const auto note = parseNote(entry.string());
        if (!note) entry.fail("bad note \"" + entry.string() + "\" (e.g. C4, F#5, Bb3:2, E4+G4, - for a rest)");
        for (const float freq : note->frequencies) {
            // A name can parse and still be refused here: C0 is about 16.4 Hz, below
            // kMinFrequency.
            if (freq < kMinFrequency || freq > kMaxFrequency) entry.fail("note \"" + entry.string() + "\" is out of hearing range");
            placements.push_back({position * step, note->steps * step + ring, freq});
        }
        // Advances once per entry, not once per frequency, so the notes of a chord share a start
        // and a rest leaves a gap.
        position += note->steps;
    }
    // Rests add no placement, so a row made only of rests is refused too.
    if (placements.empty()) layer["notes"].fail("expected at least one note");
    return placements;
}

// Rejects keys that contradict each other before reading any, so a description that mixes two
// forms fails instead of having part of it ignored. Noise with "notes" has failed by the time the
// notes are read.
std::vector<Placement> readPlacements(const Field& layer, bool tone) {
    if (!tone)
        for (const char* key : {"freq", "notes", "partials"})
            if (layer.has(key)) layer[key].fail("noise has no pitch");
    if (layer.has("notes")) return readNotes(layer);
    for (const char* key : {"step", "ring"})
        if (layer.has(key)) layer[key].fail("\"" + std::string(key) + "\" belongs with \"notes\"");
    if (tone && !layer.has("freq")) layer.fail("a tone needs \"freq\" or \"notes\"");
    // The pitch of 0 tells appendLayer() to leave the frequency it read from "freq" alone.
    return {{0, seconds(layer["length"], 0.001f), 0}};
}

// Fills one template voice, then appends a copy for every pairing of repeat and placement. With
// "at" 0.1, two notes and a repeat of 3 every 0.5, six voices are added, and the first note starts
// at 0.1, 0.6 and 1.1.
void appendLayer(const Field& layer, std::vector<Voice>& voices) {
    layer.requireKeys({"wave", "freq", "notes", "step", "ring", "at", "length", "gain", "env", "filter",
                       "partials", "repeat"});
    Voice voice;
    voice.wave = readWave(layer["wave"]);
    const bool tone = voice.wave != Wave::Noise;
    const std::vector<Placement> placements = readPlacements(layer, tone);
    // For a row of notes this is a placeholder, which each copy replaces with the pitch of its
    // placement.
    if (tone) voice.freq = layer.has("freq") ? readSweep(layer["freq"]) : Sweep{};
    voice.partials = layer.has("partials") ? readPartials(layer["partials"]) : std::vector<Partial>{Partial{}};
    if (layer.has("gain")) voice.gain = static_cast<float>(layer["gain"].number(0, 10));
    if (layer.has("env")) voice.envelope = readEnvelope(layer["env"]);
    if (layer.has("filter")) voice.filter = readFilter(layer["filter"]);
    const float at = layer.has("at") ? seconds(layer["at"]) : 0;

    int count = 1;
    float every = 0;
    if (layer.has("repeat")) {
        const Field repeat = layer["repeat"];
        repeat.requireKeys({"count", "every"});
        count = repeat["count"].integer(1, 1000);
        every = seconds(repeat["every"], 0.001f);
    }
    for (int i = 0; i < count; ++i) {
        for (const Placement& placement : placements) {
            Voice placed = voice;
            placed.at = at + static_cast<float>(i) * every + placement.at;
            placed.length = placement.length;
            // Equal ends make a note hold its pitch.
            if (placement.freq > 0) placed.freq = {placement.freq, placement.freq};
            voices.push_back(std::move(placed));
        }
    }
}

SoundClip readClip(const std::string& name, const Field& field) {
    field.requireKeys({"layers", "volume", "loop"});
    SoundClip clip;
    clip.name = name;
    if (field.has("volume")) clip.volume = static_cast<float>(field["volume"].number(0.01, 1));
    if (field.has("loop")) clip.loop = seconds(field["loop"], 0.05f);
    const std::vector<Field> layers = field["layers"].elements();
    if (layers.empty()) field["layers"].fail("a clip needs at least one layer");
    for (const Field& layer : layers) {
        // Marks where the voices of this layer begin, so the check below blames the layer that
        // added them.
        const std::size_t first = clip.voices.size();
        appendLayer(layer, clip.voices);
        if (clip.loop <= 0) continue;
        // Only the start has to lie inside the loop. With a loop of 2 s, a voice at 1.9 lasting
        // 0.5 is accepted and its tail wraps round, while one at 2.0 is refused.
        for (std::size_t i = first; i < clip.voices.size(); ++i)
            if (clip.voices[i].at >= clip.loop)
                layer.fail("a voice starts at " + formatNumber(clip.voices[i].at) + " s, past the loop's end");
    }
    // A loop length was already limited when it was read, so this catches one-shots whose parts
    // are each in range but add up to too much, such as a voice at 50 s lasting 20 s.
    if (clip.length() > kMaxClipSeconds)
        field.fail("the clip lasts " + formatNumber(clip.length()) + " s, more than " + formatNumber(kMaxClipSeconds) + " s");
    return clip;
}

}  // namespace

float Sweep::at(float fraction) const {
    if (start == end) return start;
    // Equal steps in fraction multiply the frequency by equal factors: from 200 to 800 Hz, the
    // halfway point is 400, not 500.
    return start * std::pow(end / start, fraction);
}

// The latest end counts, not the end of the last voice in the list: voices ending at 1.5 and 0.8 s
// give 1.5. Without a loop or voices the result is 0.
float SoundClip::length() const {
    if (loop > 0) return loop;
    float end = 0;
    for (const Voice& voice : voices) end = std::max(end, voice.at + voice.length);
    return end;
}

void SoundLibrary::load(const Json& root, const std::string& file) {
    // Clips gather here first, so an exception from a later clip leaves clips_ as it was.
    std::map<std::string, SoundClip, std::less<>> loaded;
    for (const auto& [name, clip] : Field(root, file, "").members()) {
        if (name.empty()) clip.fail("a clip needs a name");
        if (clips_.count(name)) clip.fail("the clip \"" + name + "\" is already loaded");
        loaded.emplace(name, readClip(name, clip));
    }
    // Every name was checked against clips_ above, so nothing is left behind. Merging relinks map
    // nodes without moving the clips, so pointers handed out by find() stay valid.
    clips_.merge(loaded);
}

void SoundLibrary::loadFile(const std::filesystem::path& path, const std::string& file) {
    const std::string name = file.empty() ? path.string() : file;
    load(readJsonFile(path, name), name);
}

const SoundClip* SoundLibrary::find(std::string_view name) const {
    // The transparent comparator std::less<> lets the map search by string_view without building a
    // string.
    const auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : &found->second;
}

std::vector<std::string> SoundLibrary::names() const {
    std::vector<std::string> result;
    for (const auto& entry : clips_) result.push_back(entry.first);
    return result;
}

}  // namespace sv
