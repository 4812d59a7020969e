/*
 * Splits off a step count after the colon, then turns each name between plus signs into a
 * frequency; one bad name rejects the whole text.
 */
#include "platform/audio/NoteName.h"

#include <charconv>
#include <cmath>

namespace sv {
namespace {

std::optional<float> pitchFrequency(std::string_view pitch) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (pitch.size() < 2 || pitch[0] < 'A' || pitch[0] > 'G') return std::nullopt;
    int semitone = kSemitones[pitch[0] - 'A'];
    std::size_t next = 1;
    if (pitch[next] == '#' || pitch[next] == 'b') semitone += pitch[next++] == '#' ? 1 : -1;
    // The length test comes first: for "C#" next is already 2, the end of the text.
    if (next + 1 != pitch.size() || pitch[next] < '0' || pitch[next] > '9') return std::nullopt;
    // A4 gives 12 * 5 + 9 = 69, hence 440 Hz; Bb3 gives 48 + 11 - 1 = 58.
    const int midi = 12 * (pitch[next] - '0' + 1) + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

}  // namespace

std::optional<NoteName> parseNote(std::string_view text) {
    NoteName note;
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view steps = text.substr(colon + 1);
        const auto [end, error] = std::from_chars(steps.data(), steps.data() + steps.size(), note.steps);
        // The negated test refuses NaN, which from_chars can read, along with zero and negatives.
        if (error != std::errc() || end != steps.data() + steps.size() || !(note.steps > 0)) return std::nullopt;
        text = text.substr(0, colon);
    }
    if (text == "-") return note;
    while (true) {
        const std::size_t plus = text.find('+');
        const auto frequency = pitchFrequency(text.substr(0, plus));
        if (!frequency) return std::nullopt;
        note.frequencies.push_back(*frequency);
        if (plus == std::string_view::npos) return note;
        text = text.substr(plus + 1);
    }
}

}  // namespace sv
