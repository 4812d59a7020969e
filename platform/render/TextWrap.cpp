#include "platform/render/TextWrap.h"

#include <algorithm>
#include <array>

namespace sv {
namespace {

// One UTF-8 sequence starting at `i` and its code point (malformed bytes pass as single units).
struct CodePoint {
    std::string_view bytes;
    char32_t value;
};

CodePoint codePointAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (i + length > text.size()) return {text.substr(i, 1), lead};
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return {text.substr(i, length), value};
}

bool isWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x1F000 && c <= 0x1FAFF);
}

constexpr std::u32string_view kNoLineStart = U"、。，．,.）」』】〕〉》！？!?)]}ゃゅょっぁぃぅぇぉャュョッァィゥェォーヽヾゝゞ々・：；";
constexpr std::u32string_view kNoLineEnd = U"「『（【〔〈《([{";

bool in(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// A piece that a line may not be broken inside; `spaceBefore` records dropped spaces.
struct Unit {
    std::string text;
    bool spaceBefore = false;
};

std::vector<Unit> splitUnits(std::string_view paragraph) {
    std::vector<Unit> units;
    bool space = false;
    bool glueNext = false;  // after an opening bracket
    bool inWord = false;    // the last unit is a run of narrow characters that may grow
    for (std::size_t i = 0; i < paragraph.size();) {
        const CodePoint cp = codePointAt(paragraph, i);
        i += cp.bytes.size();
        if (cp.value == U' ' || cp.value == U'\t' || cp.value == U'\u3000') {
            space = true;
            inWord = false;
            continue;
        }
        const bool wide = isWide(cp.value);
        const bool attach = !units.empty() && !space && (glueNext || in(kNoLineStart, cp.value) || (inWord && !wide));
        if (attach) units.back().text += cp.bytes;
        else units.push_back({std::string(cp.bytes), space});
        glueNext = in(kNoLineEnd, cp.value);
        inWord = !wide && !glueNext;
        space = false;
    }
    return units;
}

void wrapParagraph(std::string_view paragraph, int maxWidth, const TextMeasure& measure, std::vector<std::string>& lines) {
    std::string line;
    for (const Unit& unit : splitUnits(paragraph)) {
        std::string candidate = line + (unit.spaceBefore && !line.empty() ? " " : "") + unit.text;
        if (line.empty() || maxWidth <= 0 || measure(candidate) <= maxWidth) {
            line = std::move(candidate);
            continue;
        }
        lines.push_back(std::move(line));
        line = unit.text;
    }
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> wrapText(std::string_view text, int maxWidth, const TextMeasure& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        wrapParagraph(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), maxWidth,
                      measure, lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace sv
