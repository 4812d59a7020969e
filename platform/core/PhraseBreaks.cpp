/*
 * Joins the phrases of each text into the key under which the byte offsets of its later phrases
 * are stored, and finds Japanese characters by decoding three-byte UTF-8 sequences.
 */
#include "platform/core/PhraseBreaks.h"

#include <cstdint>

namespace sv {

void PhraseBreaks::add(const std::vector<std::string>& phrases) {
    std::string text;
    std::vector<std::size_t> starts;
    for (const std::string& phrase : phrases) {
        // Phrases of 6, 3 and 9 bytes give the offsets 6 and 9; the start of the text is not
        // recorded.
        if (!text.empty()) starts.push_back(text.size());
        text += phrase;
    }
    starts_.insert_or_assign(std::move(text), std::move(starts));
}

const std::vector<std::size_t>* PhraseBreaks::find(std::string_view text) const {
    const auto found = starts_.find(text);
    return found == starts_.end() ? nullptr : &found->second;
}

bool hasJapanese(std::string_view text) {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Continuation bytes fail this test as well, so the loop can step byte by byte. E3 81 82
        // decodes to 0x3042, which is kana.
        if ((lead & 0xF0) != 0xE0) continue;
        const std::uint32_t code = ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                                   (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
        if ((code >= 0x3040 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF)) return true;
    }
    return false;
}

}  // namespace sv
