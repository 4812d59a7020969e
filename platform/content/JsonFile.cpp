#include "platform/content/JsonFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "platform/content/ContentError.h"

namespace sv {

namespace {

std::string lineAndColumn(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

// A key written twice in one object would silently lose the first value; the parser is
// told to refuse it, with the JSON pointer of the second one.
class DuplicateKeyCheck {
public:
    explicit DuplicateKeyCheck(const std::string& file) : file_(file) {}

    bool operator()(int, nlohmann::json::parse_event_t event, Json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::object_start: levels_.push_back({true, {}, {}, 0}); break;
            case Event::array_start: levels_.push_back({false, {}, {}, 0}); break;
            case Event::key: {
                Level& level = levels_.back();
                level.key = parsed.get<std::string>();
                if (!level.keys.insert(level.key).second)
                    throw ContentError(file_, pointer(), "the key \"" + level.key + "\" is written twice in one object");
                break;
            }
            case Event::object_end:
            case Event::array_end:
                levels_.pop_back();
                elementDone();
                break;
            case Event::value: elementDone(); break;
        }
        return true;
    }

private:
    struct Level {
        bool isObject;
        std::set<std::string> keys;
        std::string key;    // objects: the key being read
        std::size_t index;  // arrays: the element being read
    };

    void elementDone() {
        if (!levels_.empty() && !levels_.back().isObject) ++levels_.back().index;
    }
    std::string pointer() const {
        std::string out;
        for (const Level& level : levels_) out = level.isObject ? pointerJoin(out, level.key) : pointerJoin(out, level.index);
        return out;
    }

    const std::string& file_;
    std::vector<Level> levels_;
};

// What the parser and the walks over content cannot be trusted with, found before parsing so
// that the message can give the line and column: nesting deeper than kMaxJsonNesting, and
// numbers no double can hold (which the parser reports without a position).
void checkNestingAndNumbers(const std::string& text, const std::string& file) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonNesting)
                throw ContentError(file, lineAndColumn(text, i + 1),
                                   "arrays and objects nest deeper than " + std::to_string(kMaxJsonNesting) + " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const std::size_t end = text.find_first_not_of("+-.eE0123456789", i);
            const std::string_view token = std::string_view(text).substr(i, end - i);
            double value = 0;
            const auto [stop, error] = std::from_chars(token.data(), token.data() + token.size(), value);
            const bool tiny = token.find("e-") != std::string_view::npos || token.find("E-") != std::string_view::npos;
            if (error == std::errc::result_out_of_range && !tiny)
                throw ContentError(file, lineAndColumn(text, i + 1), "the number " + std::string(token) + " is too large");
            i = (end == std::string::npos ? text.size() : end) - 1;
        }
    }
}

}  // namespace

bool withinContentExtent(const Json& number) {
    return number.is_number() && std::abs(number.get<double>()) <= kMaxContentExtent;
}

Json readJsonFile(const std::filesystem::path& path, const std::string& file) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(file, "", "cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    checkNestingAndNumbers(text, file);
    try {
        return Json::parse(text, DuplicateKeyCheck(file));
    } catch (const nlohmann::json::parse_error& e) {
        std::string reason = e.what();
        // nlohmann's text starts with "[json.exception.parse_error.101] parse error at line …: "
        if (const auto colon = reason.find(": ", reason.find("parse error")); colon != std::string::npos)
            reason = reason.substr(colon + 2);
        throw ContentError(file, lineAndColumn(text, e.byte), "malformed JSON: " + reason);
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(file, "", std::string("malformed JSON: ") + e.what());
    }
}

std::string displayName(const std::filesystem::path& path, const std::filesystem::path& root) {
    std::error_code ec;
    const auto relative = std::filesystem::relative(path, root, ec);
    if (ec || relative.empty() || relative.native().starts_with("..")) return path.string();
    return relative.string();
}

const Json& requireObject(const Json& value, const std::string& file, const std::string& pointer) {
    if (!value.is_object()) throw ContentError(file, pointer.empty() ? "/" : pointer, "expected an object");
    return value;
}

const Json& requireArray(const Json& value, const std::string& file, const std::string& pointer) {
    if (!value.is_array()) throw ContentError(file, pointer.empty() ? "/" : pointer, "expected an array");
    return value;
}

void rejectUnknownKeys(const Json& object, std::initializer_list<std::string_view> allowed, const std::string& file,
                       const std::string& pointer, const std::string& hint) {
    for (const auto& [key, value] : object.items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            throw ContentError(file, pointerJoin(pointer, key), "unknown key " + hint);
}

const Json& memberOrNull(const Json& object, const char* key) {
    static const Json kNull;
    const auto it = object.find(key);
    return it == object.end() ? kNull : *it;
}

std::string pointerJoin(const std::string& pointer, const std::string& key) {
    std::string escaped;
    for (char c : key) {
        if (c == '~') escaped += "~0";
        else if (c == '/') escaped += "~1";
        else escaped += c;
    }
    return pointer + "/" + escaped;
}

std::string pointerJoin(const std::string& pointer, std::size_t index) { return pointer + "/" + std::to_string(index); }

}  // namespace sv
