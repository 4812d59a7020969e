#include "platform/render/TextWrap.h"

#include <linebreak.h>

#include <mutex>

namespace sv {
namespace {

// One piece between two break opportunities, its trailing spaces kept apart: they are
// dropped where the line breaks after the piece.
struct Piece {
    std::string text;
    std::string spaces;
    bool endsParagraph = false;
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

std::vector<Piece> splitPieces(std::string_view text) {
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
        pieces.push_back({std::string(piece.substr(0, body)), std::string(piece.substr(body)), mandatory});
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

struct Line {
    std::vector<const Piece*> pieces;

    std::string text() const {
        std::string out;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            out += pieces[k]->text;
            if (k + 1 < pieces.size()) out += pieces[k]->spaces;
        }
        return out;
    }
};

// Greedy filling, then the last line's lone character takes the previous line's last piece.
void wrapParagraph(const std::vector<const Piece*>& paragraph, int maxWidth, const TextMeasure& measure,
                   std::vector<std::string>& out) {
    std::vector<Line> lines(1);
    for (const Piece* piece : paragraph) {
        Line candidate = lines.back();
        candidate.pieces.push_back(piece);
        if (lines.back().pieces.empty() || maxWidth <= 0 || measure(candidate.text()) <= maxWidth) {
            lines.back() = std::move(candidate);
            continue;
        }
        lines.push_back({{piece}});
    }
    if (lines.size() > 1 && isLoneWideCharacter(lines.back().text())) {
        Line& before = lines[lines.size() - 2];
        if (before.pieces.size() > 1) {
            Line moved{{before.pieces.back()}};
            moved.pieces.insert(moved.pieces.end(), lines.back().pieces.begin(), lines.back().pieces.end());
            if (measure(moved.text()) <= maxWidth) {
                before.pieces.pop_back();
                lines.back() = std::move(moved);
            }
        }
    }
    for (const Line& line : lines) out.push_back(line.text());
}

}  // namespace

std::vector<std::string> wrapText(std::string_view text, int maxWidth, const TextMeasure& measure) {
    const std::vector<Piece> pieces = splitPieces(text);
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
