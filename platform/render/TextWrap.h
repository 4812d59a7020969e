#pragma once
// Line breaking for text boxes, at the break opportunities of Unicode's line breaking rules
// (libunibreak): newlines always break; spaces at a break are dropped; a Japanese full stop or
// small kana never starts a line and an opening bracket never ends one. A paragraph's last
// line is never a lone Japanese character where the line before can give it company. A word
// wider than the box gets a line of its own and overflows.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sv {

using TextMeasure = std::function<int(std::string_view)>;  // width of a line

// `maxWidth` <= 0 breaks only at newlines.
std::vector<std::string> wrapText(std::string_view text, int maxWidth, const TextMeasure& measure);

}  // namespace sv
