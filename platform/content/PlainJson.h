#pragma once
// Well-formed content parsed in one pass over its text. nlohmann's parser reads a character at
// a time and keeps each token's text for its messages, which made parsing most of what loading
// the content cost. This one gives no messages: on anything but plain JSON that the careful
// reading would take as it is (a fault, a \u escape, a key written twice, nesting deeper than
// kMaxJsonNesting, a text longer than kMaxContentTextBytes, a number a double or a 64-bit
// integer cannot hold) it gives nothing, and readJsonFile reads the text the careful way,
// which says what is wrong.

#include <optional>
#include <string_view>

#include "platform/content/JsonFile.h"

namespace sv {

// The tree nlohmann's parser gives for `text` (the same kinds of numbers, keys in written
// order, each object with room for one more member), or nothing.
std::optional<Json> parsePlainJson(std::string_view text);

}  // namespace sv
