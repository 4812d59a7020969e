#pragma once
// Note names in sound descriptions: "C4", "F#5", "Bb3" (A4 = 440 Hz, equal temperament), a
// chord of names joined by "+", or "-" for a rest; ":N" makes it last N steps (default 1).

#include <optional>
#include <string_view>
#include <vector>

namespace sv {

struct NoteName {
    std::vector<float> frequencies;  // empty for a rest
    float steps = 1;
};

// nullopt for anything that is not a note as above.
std::optional<NoteName> parseNote(std::string_view text);

}  // namespace sv
