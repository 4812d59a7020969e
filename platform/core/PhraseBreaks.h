#pragma once
// Where texts may break between lines, as a phrase segmenter found it for the content's
// Japanese texts (content/japanese-phrases.json, written by scripts/segment-japanese): for
// each text, the byte offsets at which its phrases after the first begin. A Japanese text
// breaks only there, so a line never ends inside a word; a text not listed breaks wherever
// the line breaking rules allow.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/StringHash.h"

namespace sv {

class PhraseBreaks {
public:
    // `phrases` joined make `text`.
    void add(const std::vector<std::string>& phrases);
    // The offsets for `text`, or nullptr when it is not listed.
    const std::vector<std::size_t>* find(std::string_view text) const;
    std::size_t size() const { return starts_.size(); }

private:
    std::unordered_map<std::string, std::vector<std::size_t>, StringHash, std::equal_to<>> starts_;
};

// Whether a text has kana or kanji, and so needs its phrases listed to break well.
bool hasJapanese(std::string_view text);

}  // namespace sv
