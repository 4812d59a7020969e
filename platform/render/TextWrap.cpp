#include "platform/render/TextWrap.h"

#include <linebreak.h>

#include <algorithm>
#include <mutex>

namespace sv {
namespace {

// One piece between two break opportunities, its trailing spaces kept apart: they are
// dropped where the line breaks after the piece.
struct Piece {
    std::string text;
    std::string spaces;
    bool endsParagraph = false;
    bool joinsNext = false;  // the break after it falls inside a phrase
};

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// The code points of a line, decoded leniently (a malformed byte stands for itself).
std::u32string decode(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(value);
        i += length;
    }
    return out;
}

// Small kana and the prolonged sound mark never start a line: the strict Japanese rule, which
// libunibreak leaves to its caller (it breaks before them as before any ideograph).
constexpr std::u32string_view kNoLineStart = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯｰ";

bool startsWithNoLineStart(std::string_view rest) {
    const std::u32string first = decode(rest.substr(0, 4));
    return !first.empty() && kNoLineStart.find(first.front()) != std::u32string_view::npos;
}

std::vector<Piece> splitPieces(std::string_view text, const std::vector<std::size_t>* phraseStarts) {
    static std::once_flag initialised;
    std::call_once(initialised, init_linebreak);
    std::vector<char> breaks(text.size());
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), nullptr, breaks.data());

    std::vector<Piece> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool mandatory = breaks[i] == LINEBREAK_MUSTBREAK;
        const bool allowed = breaks[i] == LINEBREAK_ALLOWBREAK && !startsWithNoLineStart(text.substr(i + 1));
        if (!mandatory && !allowed) continue;
        std::string_view piece = text.substr(start, i + 1 - start);
        if (mandatory && !piece.empty() && piece.back() == '\n') piece.remove_suffix(1);
        std::size_t body = piece.size();
        while (body > 0 && isSpace(piece[body - 1])) --body;
        const bool betweenPhrases = !phraseStarts || body < piece.size() ||
                                    std::binary_search(phraseStarts->begin(), phraseStarts->end(), i + 1);
        pieces.push_back({std::string(piece.substr(0, body)), std::string(piece.substr(body)), mandatory,
                          !mandatory && !betweenPhrases});
        start = i + 1;
    }
    return pieces;
}

constexpr std::u32string_view kClosing = U"、。，．）」』】〕〉》！？ー・：；";

// One Japanese character alone, with any closing punctuation after it.
bool isLoneWideCharacter(std::string_view line) {
    std::u32string points = decode(line);
    while (points.size() > 1 && kClosing.find(points.back()) != std::u32string_view::npos) points.pop_back();
    return points.size() == 1 && points.front() >= 0x2E80 && points.front() <= 0x9FFF;
}

// Pieces that stay on one line: a phrase, or a piece of one too wide for a line.
using Group = std::vector<const Piece*>;

std::string textOf(const std::vector<Group>& groups) {
    std::string out;
    const Piece* last = nullptr;
    for (const Group& group : groups)
        for (const Piece* piece : group) {
            if (last) out += last->spaces;
            out += piece->text;
            last = piece;
        }
    return out;
}

std::vector<Group> groupsOf(const std::vector<const Piece*>& paragraph, int maxWidth, const TextMeasure& measure) {
    std::vector<Group> groups;
    for (const Piece* piece : paragraph) {
        if (groups.empty() || !groups.back().back()->joinsNext) groups.emplace_back();
        groups.back().push_back(piece);
    }
    // A phrase wider than the whole box breaks where the rules allow.
    std::vector<Group> fitting;
    for (Group& group : groups) {
        if (group.size() == 1 || maxWidth <= 0 || measure(textOf({group})) <= maxWidth) {
            fitting.push_back(std::move(group));
            continue;
        }
        for (const Piece* piece : group) fitting.push_back({piece});
    }
    return fitting;
}

// Greedy filling, then the last line's lone character takes the previous line's last group.
void wrapParagraph(const std::vector<const Piece*>& paragraph, int maxWidth, const TextMeasure& measure,
                   std::vector<std::string>& out) {
    using Line = std::vector<Group>;
    std::vector<Line> lines(1);
    for (Group& group : groupsOf(paragraph, maxWidth, measure)) {
        Line candidate = lines.back();
        candidate.push_back(group);
        if (lines.back().empty() || maxWidth <= 0 || measure(textOf(candidate)) <= maxWidth) {
            lines.back() = std::move(candidate);
            continue;
        }
        lines.push_back({std::move(group)});
    }
    if (lines.size() > 1 && isLoneWideCharacter(textOf(lines.back()))) {
        Line& before = lines[lines.size() - 2];
        if (before.size() > 1) {
            Line moved{before.back()};
            moved.insert(moved.end(), lines.back().begin(), lines.back().end());
            if (measure(textOf(moved)) <= maxWidth) {
                before.pop_back();
                lines.back() = std::move(moved);
            }
        }
    }
    for (const Line& line : lines) out.push_back(textOf(line));
}

}  // namespace

std::vector<std::string> wrapText(std::string_view text, int maxWidth, const TextMeasure& measure,
                                  const std::vector<std::size_t>* phraseStarts) {
    const std::vector<Piece> pieces = splitPieces(text, phraseStarts);
    std::vector<std::string> lines;
    std::vector<const Piece*> paragraph;
    for (const Piece& piece : pieces) {
        paragraph.push_back(&piece);
        if (!piece.endsParagraph) continue;
        wrapParagraph(paragraph, maxWidth, measure, lines);
        paragraph.clear();
    }
    // A text ending in a newline ends with an empty line, as it would be typed.
    if (!text.empty() && text.back() == '\n') lines.emplace_back();
    if (lines.empty()) lines.emplace_back();
    return lines;
}

}  // namespace sv
