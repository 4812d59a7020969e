#pragma once
// Line breaking for text boxes. Breaks at newlines, at spaces (dropped at a break) and
// between Japanese characters; closing punctuation and small kana stay on the line of the
// character before them, an opening bracket with the character after it. A word wider than
// the box gets a line of its own and overflows.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sv {

using TextMeasure = std::function<int(std::string_view)>;  // width of a line in pixels

// `maxWidth` <= 0 breaks only at newlines.
std::vector<std::string> wrapText(std::string_view text, int maxWidth, const TextMeasure& measure);

}  // namespace sv
