/*
 * Parses JSON text into nlohmann's tree by recursive descent, giving up with a plain false at the
 * first thing it does not take. parse() calls value(), which picks a reader by the next character;
 * object() and array() go through entries() and back into value() for what they hold. A reader
 * that succeeds leaves at_ just past what it consumed. After a failure neither the position nor
 * the gathering stacks are put back, so parsePlainJson makes a fresh parser for each text.
 */
#include "platform/content/PlainJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace sv {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// What an escape stands for, but \u (whose surrogate pairs are the careful reading's to judge).
char unescaped(char c) {
    switch (c) {
        case '"': return '"';
        case '\\': return '\\';
        case '/': return '/';
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return 0;
    }
}

class PlainParser {
public:
    explicit PlainParser(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    std::optional<Json> parse() {
        Json root;
        if (!value(root, 0)) return std::nullopt;
        // Only white space may follow the root: "{} x" stops at the x and gives nothing.
        skipSpace();
        if (at_ != end_) return std::nullopt;
        return root;
    }

private:
    void skipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }
    bool take(char c) {
        // White space is skipped first, so it may stand before commas, colons and closing
        // brackets. It stays skipped even when the character does not match.
        skipSpace();
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }
    bool digits() {
        const char* first = at_;
        while (at_ != end_ && isDigit(*at_)) ++at_;
        return at_ != first;
    }

    // `depth`: how many arrays and objects hold the value.
    bool value(Json& out, std::size_t depth) {
        skipSpace();
        if (at_ == end_) return false;
        switch (*at_) {
            case '{': return object(out, depth + 1);
            case '[': return array(out, depth + 1);
            case '"': {
                std::string text;
                if (!string(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't': return literal("true", true, out);
            case 'f': return literal("false", false, out);
            case 'n': return literal("null", nullptr, out);
            default: return number(out);
        }
    }

    // An object's or array's entries, comma-separated up to `close`, each read by `entry`.
    template <class Entry>
    bool entries(char close, std::size_t depth, Entry entry) {
        // The outermost object or array has depth 1, so exactly kMaxJsonNesting levels are
        // accepted. The limit also bounds how deep the recursion can go.
        if (depth > kMaxJsonNesting) return false;
        // Steps over the opening bracket that value() has seen.
        ++at_;
        if (take(close)) return true;
        // After a comma another entry has to follow, so a trailing comma as in [1,] fails inside
        // entry().
        do {
            if (!entry()) return false;
        } while (take(','));
        return take(close);
    }

    // Members and items are gathered on stacks shared by every depth, and the object or array
    // made with its size known once it closes.
    bool object(Json& out, std::size_t depth) {
        // Where this object's members begin on the shared stack; those below belong to the objects
        // around it. In {"a":1,"b":{"c":2}} the inner object starts at 1, above "a"; "b" is pushed
        // only once its value is complete.
        const std::size_t first = members_.size();
        const bool read = entries('}', depth, [&] {
            skipSpace();
            std::string name;
            if (at_ == end_ || *at_ != '"' || !string(name) || !take(':')) return false;
            // Searches from `first` only, so a key may recur at another depth but not within one
            // object.
            for (std::size_t i = first; i < members_.size(); ++i)
                if (members_[i].first == name) return false;
            Json member;
            if (!value(member, depth)) return false;
            members_.emplace_back(std::move(name), std::move(member));
            return true;
        });
        if (!read) return false;
        out = Json(Json::value_t::object);
        auto& into = out.get_ref<Json::object_t&>();
        into.reserve(members_.size() - first + 1);
        for (auto it = members_.begin() + static_cast<std::ptrdiff_t>(first); it != members_.end(); ++it)
            into.emplace_back(std::move(it->first), std::move(it->second));
        // Drops the emptied members, so the enclosing object's next one lands directly after its
        // own.
        members_.resize(first);
        return true;
    }

    bool array(Json& out, std::size_t depth) {
        const std::size_t first = items_.size();
        const bool read = entries(']', depth, [&] {
            Json item;
            if (!value(item, depth)) return false;
            items_.push_back(std::move(item));
            return true;
        });
        if (!read) return false;
        out = Json(Json::value_t::array);
        // The items from `first` up are this array's; they are moved out, then cut off the stack
        // so the array around it can go on.
        const auto from = items_.begin() + static_cast<std::ptrdiff_t>(first);
        out.get_ref<Json::array_t&>().assign(std::make_move_iterator(from), std::make_move_iterator(items_.end()));
        items_.resize(first);
        return true;
    }

    // From the opening quote; the text between the escapes is taken in one piece.
    bool string(std::string& out) {
        // `run` marks the start of the text not yet copied to `out`. Plain characters and UTF-8
        // sequences only advance at_; a quote or an escape copies the run.
        const char* run = ++at_;
        while (at_ != end_) {
            const auto c = static_cast<unsigned char>(*at_);
            if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
                ++at_;
            } else if (c == '"') {
                // The post-increment passes the old position as the end of the run, leaving the
                // quote out, and then steps over it.
                out.append(run, at_++);
                return out.size() <= kMaxContentTextBytes;
            } else if (c == '\\') {
                out.append(run, at_++);
                if (at_ == end_ || !unescaped(*at_)) return false;
                out += unescaped(*at_);
                run = ++at_;
            } else if (c < 0x80 || !utf8Sequence()) {
                return false;  // a control character, or not UTF-8
            }
        }
        return false;
    }

    // One UTF-8 sequence as the careful reading takes it: no overlong forms, no surrogates,
    // nothing above U+10FFFF.
    bool utf8Sequence() {
        const auto lead = static_cast<unsigned char>(*at_++);
        int following = 0;
        // Narrowed only for the leads that need it; the loop sets it back to 80..BF after the
        // first following byte. E0 80 is overlong and fails against A0, ED A0 would begin a
        // surrogate, and F4 90 would be U+110000.
        unsigned char low = 0x80, high = 0xBF;  // the first following byte's range
        if (lead >= 0xC2 && lead <= 0xDF) {
            following = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            following = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            following = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        for (int i = 0; i < following; ++i, ++at_, low = 0x80, high = 0xBF) {
            if (at_ == end_) return false;
            const auto c = static_cast<unsigned char>(*at_);
            if (c < low || c > high) return false;
        }
        return true;
    }

    // As nlohmann's: without a fraction or exponent a signed integer when negative, else an
    // unsigned one; one that overflows, or a double that does, is left to the careful reading.
    bool number(Json& out) {
        const char* first = at_;
        const bool negative = *at_ == '-';
        if (negative) ++at_;
        if (at_ == end_ || !isDigit(*at_)) return false;
        // A leading 0 stands alone: for "01" the number ends after the 0, and the caller then
        // fails on the 1.
        if (*at_ == '0') ++at_;
        else digits();
        bool whole = true;
        if (at_ != end_ && *at_ == '.') {
            ++at_;
            whole = false;
            if (!digits()) return false;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            whole = false;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (!digits()) return false;
        }
        // The spelling decides the kind, not the value: 100 is an unsigned integer, while 1e2 and
        // 100.0 are doubles.
        if (whole) return negative ? numberAs<std::int64_t>(first, out) : numberAs<std::uint64_t>(first, out);
        return numberAs<double>(first, out);
    }
    template <class Number>
    bool numberAs(const char* first, Json& out) {
        Number number{};
        const auto [stop, error] = std::from_chars(first, at_, number);
        // The conversion has to end exactly where the scan above did. 18446744073709551616, one
        // above the largest 64-bit unsigned value, sets `error`.
        if (error != std::errc() || stop != at_ || !std::isfinite(static_cast<double>(number))) return false;
        out = number;
        return true;
    }

    // Compares just the word's length, so "trueish" matches here and its "ish" is left for the
    // caller to fail on.
    template <class Value>
    bool literal(std::string_view word, Value value, Json& out) {
        if (std::string_view(at_, static_cast<std::size_t>(end_ - at_)).substr(0, word.size()) != word) return false;
        at_ += word.size();
        out = value;
        return true;
    }

    // The text is only viewed and need not end in a null, so a reader has to compare with end_
    // before looking at a character.
    const char* at_;
    const char* end_;
    std::vector<std::pair<std::string, Json>> members_;
    std::vector<Json> items_;
};

}  // namespace

std::optional<Json> parsePlainJson(std::string_view text) { return PlainParser(text).parse(); }

}  // namespace sv
