#pragma once
// Line breaking for text boxes, at the break opportunities of Unicode's line breaking rules
// (libunibreak): newlines always break; spaces at a break are dropped; a Japanese full stop or
// small kana never starts a line and an opening bracket never ends one. A paragraph's last
// line is never a lone Japanese character where the line before can give it company. A word
// wider than the box gets a line of its own and overflows.
//
// Given the phrases of a text (PhraseBreaks), a line breaks only between phrases, after a
// space or at a newline; a phrase wider than the box breaks where the rules allow.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sv {

using TextMeasure = std::function<int(std::string_view)>;  // width of a line

// `maxWidth` <= 0 breaks only at newlines. `phraseStarts`: the byte offsets at which the
// text's phrases after the first begin, or nullptr.
std::vector<std::string> wrapText(std::string_view text, int maxWidth, const TextMeasure& measure,
                                  const std::vector<std::size_t>* phraseStarts = nullptr);

}  // namespace sv
