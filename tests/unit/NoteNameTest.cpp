/*
 * Feeds note texts to parseNote and checks the frequencies and the length in steps that come back.
 * A text gives one frequency per pitch, none for a rest, and a single step when no length follows.
 */
#include "platform/audio/NoteName.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

TEST(NoteName, PitchesInEqualTemperament) {
    const struct {
        const char* text;
        float hz;
    } cases[] = {{"A4", 440.0f}, {"A5", 880.0f}, {"C4", 261.626f}, {"F#5", 739.989f}, {"Bb3", 233.082f},
                 {"Cb4", 246.942f}, {"C0", 16.352f}, {"B8", 7902.13f}};
    for (const auto& c : cases) {
        const auto note = parseNote(c.text);
        ASSERT_TRUE(note) << c.text;
        ASSERT_EQ(note->frequencies.size(), 1u);
        // The tolerance is relative, 0.044 Hz at A4. The octave digit goes with the letter: Cb4 is
        // the semitone below C4, 246.942 Hz.
        EXPECT_NEAR(note->frequencies[0], c.hz, c.hz * 1e-4f) << c.text;
        EXPECT_FLOAT_EQ(note->steps, 1.0f);
    }
}

TEST(NoteName, ChordsRestsAndLengths) {
    const auto chord = parseNote("C4+E4+G4:2");
    ASSERT_TRUE(chord);
    EXPECT_EQ(chord->frequencies.size(), 3u);
    EXPECT_FLOAT_EQ(chord->steps, 2.0f);

    const auto rest = parseNote("-:1.5");
    ASSERT_TRUE(rest);
    EXPECT_TRUE(rest->frequencies.empty());
    EXPECT_FLOAT_EQ(rest->steps, 1.5f);
}

TEST(NoteName, RejectsWhatIsNotANote) {
    // Lengths must be numbers above zero, and nothing may trail the note, not even a space.
    for (const char* text : {"", "H4", "a4", "A", "A#", "A10", "A4:", "A4:0", "A4:-1", "A4:x", "A4+", "+A4", "--",
                             "A4:nan", "C#b4", "A4 "})
        EXPECT_FALSE(parseNote(text)) << '"' << text << '"';
}

}  // namespace
}  // namespace sv
