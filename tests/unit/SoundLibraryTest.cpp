/*
 * Feeds JSON clip descriptions to SoundLibrary and checks the voices that come out, or the exact
 * error when a description is malformed. Most tests go through parse(), which loads one text into
 * a fresh library under the name "t.json"; the rejection table relies on that name as the prefix
 * of its messages. The later tests load several times into one library, to show that loads add up
 * and that a failed one leaves nothing behind. The last test compares the shipped sounds.json with
 * the list of clip names below, in both directions.
 */
#include "platform/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "platform/content/ContentError.h"
#include "tests/support/CaseName.h"

namespace sv {
namespace {

// Every clip the scenes name: the main controller's 21 slots, chapter two's and the music.
const char* const kClipsTheGameNeeds[] = {
    "Locked", "Click", "Item", "Unlock", "Door", "Slide", "Swish", "Paper", "Cabi", "Drop", "Bite1",
    "Water", "Cloth", "Gulp", "Lever", "Soft", "Cutlery", "Wax", "Oyster", "Lighter", "Keyboard",
    "Slurp", "Gacha", "BGM", "TitleBGM", "Refuse"};

// Lets a ContentError from load() pass to the caller, which the rejection test depends on.
SoundLibrary parse(const std::string& text) {
    SoundLibrary library;
    library.load(Json::parse(text), "t.json");
    return library;
}

TEST(SoundLibrary, ExpandsNotesChordsRestsAndRepeatsIntoVoices) {
    const SoundLibrary library = parse(R"({
        "Chime": { "volume": 0.5, "layers": [
            { "wave": "triangle", "notes": ["A4", "-", "C5+E5:2"], "step": 0.1, "ring": 0.05, "at": 0.2,
              "repeat": { "count": 2, "every": 1 } } ] } })");
    const SoundClip* clip = library.find("Chime");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "Chime");
    EXPECT_FLOAT_EQ(clip->volume, 0.5f);
    // A rest makes no voice but still takes up its step. Voices are ordered pass by pass, so index
    // 3 is the A4 of the second pass.
    ASSERT_EQ(clip->voices.size(), 6u);  // (A4, C5, E5) twice
    const Voice& a4 = clip->voices[0];
    EXPECT_EQ(a4.wave, Wave::Triangle);
    EXPECT_FLOAT_EQ(a4.at, 0.2f);
    // One step of 0.1 s plus the ring of 0.05 s.
    EXPECT_FLOAT_EQ(a4.length, 0.15f);
    EXPECT_FLOAT_EQ(a4.freq.start, 440.0f);
    EXPECT_FLOAT_EQ(a4.freq.end, 440.0f);
    const Voice& e5 = clip->voices[2];
    EXPECT_FLOAT_EQ(e5.at, 0.4f);  // after one note and one rest
    // The ":2" doubles the step but not the ring: 2 x 0.1 + 0.05.
    EXPECT_FLOAT_EQ(e5.length, 0.25f);
    // E5 lies seven semitones above A4: 440 x 2^(7/12) is about 659.26 Hz.
    EXPECT_NEAR(e5.freq.start, 659.26f, 0.01f);
    EXPECT_FLOAT_EQ(clip->voices[3].at, 1.2f);  // the repeat
    // The last chord starts at 0.2 + 1 + 0.2 = 1.4 s and lasts 0.25 s, so the clip ends at 1.65 s.
    EXPECT_FLOAT_EQ(clip->length(), 1.65f);
}

TEST(SoundLibrary, DefaultsAndSweeps) {
    const SoundLibrary library = parse(R"({
        "B": { "layers": [ { "wave": "noise", "length": 0.3, "filter": { "lowpass": [4000, 500] } } ] },
        "A": { "loop": 2, "layers": [ { "wave": "sine", "freq": [200, 800], "length": 0.5,
                                        "env": { "decay": 0.1 } } ] } })");
    // Names come back in alphabetical order, though the text gives B first.
    EXPECT_EQ(library.names(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(library.find("C"), nullptr);

    const SoundClip& a = *library.find("A");
    EXPECT_FLOAT_EQ(a.volume, 0.8f);
    // The single voice lasts just 0.5 s, so the length comes from "loop" and not from the voices.
    EXPECT_FLOAT_EQ(a.length(), 2.0f);  // a loop is as long as it says
    const Voice& tone = a.voices.front();
    // The sweep moves by ratio: 200 to 800 Hz is two octaves, and the middle is one octave up, at
    // 400. A straight line would give 500.
    EXPECT_FLOAT_EQ(tone.freq.at(0.5f), 400.0f);  // halfway in pitch
    // Giving "decay" alone must leave the other envelope values at their defaults, so this
    // compares with a default Envelope instead of a fixed number.
    EXPECT_FLOAT_EQ(tone.envelope.attack, Envelope{}.attack);
    EXPECT_FLOAT_EQ(tone.envelope.decay, 0.1f);
    ASSERT_EQ(tone.partials.size(), 1u);
    EXPECT_FLOAT_EQ(tone.partials[0].ratio, 1.0f);

    const Voice& noise = library.find("B")->voices.front();
    ASSERT_TRUE(noise.filter.lowpass.has_value());
    EXPECT_FALSE(noise.filter.highpass.has_value());
    EXPECT_FLOAT_EQ(noise.filter.lowpass->end, 500.0f);
}

struct Malformed {
    const char* text;
    // Path to the offending value in the JSON, with array indices as steps. A missing key is
    // reported at the object that lacks it.
    const char* location;
    const char* reason;
};

// Names the cases in test listings.
void PrintTo(const Malformed& c, std::ostream* out) {
    std::string reason = c.reason;
    // Changes the printed copy alone; the test compares against the untouched reason.
    std::replace(reason.begin(), reason.end(), '"', '\'');
    *out << c.location << " " << reason;
}

class SoundLibraryRejects : public testing::TestWithParam<Malformed> {};

// Compares the whole message, so rewording an error in the loader means changing its row in the
// table.
TEST_P(SoundLibraryRejects, WithFileLocationAndReason) {
    const Malformed& c = GetParam();
    try {
        parse(c.text);
        // FAIL returns from the test here, so accepted text never counts as a pass.
        FAIL() << "accepted " << c.text;
    } catch (const ContentError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("t.json: ") + c.location + ": " + c.reason);
    }
}

// Pasted between raw strings as the start of a layer. It has no "freq", so a row can leave the
// pitch out or add its own.
#define TONE R"("wave": "sine", "length": 0.1)"
// Rows worth working out: C0 is about 16.4 Hz, below the 20 Hz limit; a voice at 1 s in a 1 s loop
// is refused because the end itself is already too late; three passes 20 s apart start the last at
// 40 s, and its 30 s make 70. The index in the test name keeps names unique where rows share a
// location.
INSTANTIATE_TEST_SUITE_P(Table, SoundLibraryRejects, testing::Values(
    Malformed{"[]", "/", "expected an object"},
    Malformed{R"({"": {"layers": [{)" TONE R"(, "freq": 99}]}})", "/", "a clip needs a name"},
    Malformed{R"({"A": {"layer": []}})", "/A/layer", "unknown key \"layer\""},
    Malformed{R"({"A": {}})", "/A", "missing key \"layers\""},
    Malformed{R"({"A": {"layers": []}})", "/A/layers", "a clip needs at least one layer"},
    Malformed{R"({"A": {"layers": {}}})", "/A/layers", "expected an array"},
    Malformed{R"({"A": {"layers": [{"wave": "sinus"}]}})", "/A/layers/0/wave", "unknown wave \"sinus\" (sine, square, triangle, saw, noise)"},
    Malformed{R"({"A": {"layers": [{"wave": 3}]}})", "/A/layers/0/wave", "expected a string"},
    Malformed{R"({"A": {"layers": [{)" TONE R"(}]}})", "/A/layers/0", "a tone needs \"freq\" or \"notes\""},
    Malformed{R"({"A": {"layers": [{)" TONE R"(, "freq": [1, 2, 3]}]}})", "/A/layers/0/freq", "expected a number or [start, end]"},
    Malformed{R"({"A": {"layers": [{)" TONE R"(, "freq": [440, 30000]}]}})", "/A/layers/0/freq/1", "expected a number from 20 to 20000, not 30000"},
    Malformed{R"({"A": {"layers": [{"wave": "noise", "length": 0.1, "freq": 440}]}})", "/A/layers/0/freq", "noise has no pitch"},
    Malformed{R"({"A": {"layers": [{"wave": "noise"}]}})", "/A/layers/0", "missing key \"length\""},
    Malformed{R"({"A": {"layers": [{"wave": "sine", "freq": 440, "notes": ["A4"], "step": 0.1}]}})", "/A/layers/0/freq", "\"freq\" and \"notes\" exclude each other"},
    Malformed{R"({"A": {"layers": [{"wave": "sine", "notes": ["A4"], "step": 0.1, "length": 1}]}})", "/A/layers/0/length", "a row of notes takes its length from \"step\""},
    Malformed{R"({"A": {"layers": [{"wave": "sine", "notes": ["A4", "H4"], "step": 0.1}]}})", "/A/layers/0/notes/1", "bad note \"H4\" (e.g. C4, F#5, Bb3:2, E4+G4, - for a rest)"},
    Malformed{R"({"A": {"layers": [{"wave": "sine", "notes": ["C0"], "step": 0.1}]}})", "/A/layers/0/notes/0", "note \"C0\" is out of hearing range"},
    Malformed{R"({"A": {"layers": [{"wave": "sine", "notes": ["-"], "step": 0.1}]}})", "/A/layers/0/notes", "expected at least one note"},
    Malformed{R"({"A": {"layers": [{"wave": "sine", "notes": ["A4"]}]}})", "/A/layers/0", "missing key \"step\""},
    Malformed{R"({"A": {"layers": [{)" TONE R"(, "freq": 440, "step": 0.1}]}})", "/A/layers/0/step", "\"step\" belongs with \"notes\""},
    Malformed{R"({"A": {"layers": [{)" TONE R"(, "freq": 440, "env": {"hold": 1}}]}})", "/A/layers/0/env/hold", "unknown key \"hold\""},
    Malformed{R"({"A": {"layers": [{)" TONE R"(, "freq": 440, "env": {"sustain": 2}}]}})", "/A/layers/0/env/sustain", "expected a number from 0 to 1, not 2"},
    Malformed{R"({"A": {"layers": [{)" TONE R"(, "freq": 440, "filter": {"bandpass": 900}}]}})", "/A/layers/0/filter/bandpass", "unknown key \"bandpass\""},
    Malformed{R"({"A": {"layers": [{)" TONE R"(, "freq": 440, "partials": []}]}})", "/A/layers/0/partials", "expected at least one partial"},
    Malformed{R"({"A": {"layers": [{)" TONE R"(, "freq": 440, "partials": [{"gain": 1}]}]}})", "/A/layers/0/partials/0", "missing key \"ratio\""},
    Malformed{R"({"A": {"layers": [{)" TONE R"(, "freq": 440, "repeat": {"count": 1.5, "every": 1}}]}})", "/A/layers/0/repeat/count", "expected a whole number, not 1.5"},
    Malformed{R"({"A": {"layers": [{"wave": "sine", "freq": 440, "length": "long"}]}})", "/A/layers/0/length", "expected a number"},
    Malformed{R"({"A": {"loop": 1, "layers": [{)" TONE R"(, "freq": 440, "at": 1}]}})", "/A/layers/0", "a voice starts at 1 s, past the loop's end"},
    Malformed{R"({"A": {"layers": [{"wave": "sine", "freq": 440, "length": 30, "repeat": {"count": 3, "every": 20}}]}})", "/A", "the clip lasts 70 s, more than 60 s"},
    Malformed{R"({"A": {"volume": 0, "layers": [{)" TONE R"(, "freq": 440}]}})", "/A/volume", "expected a number from 0.01 to 1, not 0"}),
    [](const auto& info) { return "At" + std::to_string(info.index) + "_" + test::caseName(info.param.location); });
#undef TONE

TEST(SoundLibrary, LoadsAddAndAClipLoadedTwiceAddsNothing) {
    SoundLibrary library;
    library.load(Json::parse(R"({"A": {"layers": [{"wave": "noise", "length": 0.1}]}})"), "a.json");
    const Json second = Json::parse(R"({"B": {"layers": [{"wave": "noise", "length": 0.1}]},
                                        "A": {"layers": [{"wave": "noise", "length": 0.2}]}})");
    try {
        // B is valid and A is a duplicate. The checks below show that the load is all or nothing:
        // B is not kept and A still has its first length.
        library.load(second, "b.json");
        FAIL();
    } catch (const ContentError& e) {
        EXPECT_EQ(std::string(e.what()), "b.json: /A: the clip \"A\" is already loaded");
    }
    EXPECT_EQ(library.names(), std::vector<std::string>{"A"});
    EXPECT_FLOAT_EQ(library.find("A")->length(), 0.1f);
    // B can be loaded now, so the failed attempt did not reserve its name.
    library.load(Json::parse(R"({"B": {"layers": [{"wave": "noise", "length": 0.1}]}})"), "b.json");
    EXPECT_TRUE(library.contains("B"));
}

TEST(SoundLibrary, MissingFileIsAContentError) {
    SoundLibrary library;
    EXPECT_THROW(library.loadFile("/nonexistent/sounds.json"), ContentError);
}

TEST(SoundLibrary, ShippedContentHasEveryClipTheGameNeeds) {
    SoundLibrary library;
    library.loadFile(SV_CONTENT_DIR "/sounds.json");
    for (const char* name : kClipsTheGameNeeds) EXPECT_NE(library.find(name), nullptr) << name;
    // With each listed name found and no name listed twice, equal counts mean the two sets match.
    // A clip added to sounds.json therefore needs an entry in the list too.
    EXPECT_EQ(library.size(), std::size(kClipsTheGameNeeds)) << "a clip nothing plays";
}

}  // namespace
}  // namespace sv
