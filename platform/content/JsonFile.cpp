#include "platform/content/JsonFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <string_view>
#include <limits>
#include <exception>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/content/ContentError.h"
#include "platform/content/PlainJson.h"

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

// Builds the tree as the parser reads it. An object's members are gathered with keys that
// can move and put into the object once it closes, with one place to spare (the scene reader
// adds where each object was written): a key held by an object is constant, so every time its
// members grew they were copied. A key is looked for only among its own object's keys, to
// refuse one written twice, which would silently lose the first value.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit TreeBuilder(const std::string& file) : file_(file) {}

    Json take() { return std::move(root_); }
    // What stopped the parser: its parse_error, else a ContentError.
    const std::exception_ptr& error() const { return error_; }

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t& value) override { return add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }

    bool key(string_t& name) override {
        auto& members = open_[depth_ - 1].members;
        for (const auto& member : members)
            if (member.first == name) throw ContentError(file_, pointerTo(name), "the key \"" + name + "\" is written twice in one object");
        members.emplace_back(std::move(name), nullptr);
        return true;
    }

    bool end_object() override {
        auto& members = open_[--depth_].members;
        Json object(Json::value_t::object);
        auto& into = object.get_ref<Json::object_t&>();
        into.reserve(members.size() + 1);
        for (auto& [name, value] : members) into.emplace_back(std::move(name), std::move(value));
        members.clear();
        return add(std::move(object));
    }

    bool end_array() override {
        Json array(Json::value_t::array);
        array.get_ref<Json::array_t&>() = std::move(open_[--depth_].items);
        open_[depth_].items.clear();
        return add(std::move(array));
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&e)) error_ = std::make_exception_ptr(*parse);
        else error_ = std::make_exception_ptr(ContentError(file_, "", std::string("malformed JSON: ") + e.what()));
        return false;
    }

private:
    // An object or array being read; kept when it closes, so the next one reuses its room.
    struct Open {
        bool isObject = false;
        std::vector<std::pair<std::string, Json>> members;
        std::vector<Json> items;
    };

    template <class T>
    bool add(T&& value) {
        if (depth_ == 0) root_ = Json(std::forward<T>(value));
        else if (Open& in = open_[depth_ - 1]; in.isObject) in.members.back().second = Json(std::forward<T>(value));
        else in.items.emplace_back(std::forward<T>(value));
        return true;
    }
    bool open(bool isObject) {
        if (depth_ == open_.size()) open_.emplace_back();
        open_[depth_++].isObject = isObject;
        return true;
    }

    std::string pointerTo(const std::string& name) const {
        std::string out;
        for (std::size_t i = 0; i + 1 < depth_; ++i)
            out = open_[i].isObject ? pointerJoin(out, open_[i].members.back().first) : pointerJoin(out, open_[i].items.size());
        return pointerJoin(out, name);
    }

    const std::string& file_;
    Json root_;
    std::vector<Open> open_;  // the first depth_ are open, the innermost last
    std::size_t depth_ = 0;
    std::exception_ptr error_;
};

// What the parser and the walks over content cannot be trusted with, found before parsing so
// that the message can give the line and column: nesting deeper than kMaxJsonNesting, and
// numbers no double can hold (which the parser reports without a position).
void checkNestingAndNumbers(const std::string& text, const std::string& file) {
    int depth = 0;
    bool inString = false;
    std::size_t stringStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            else if (i - stringStart > kMaxContentTextBytes)
                throw ContentError(file, lineAndColumn(text, stringStart + 1),
                                   "a text longer than " + std::to_string(kMaxContentTextBytes) + " bytes");
            continue;
        }
        if (c == '"') {
            inString = true;
            stringStart = i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonNesting)
                throw ContentError(file, lineAndColumn(text, i + 1),
                                   "arrays and objects nest deeper than " + std::to_string(kMaxJsonNesting) + " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const std::size_t end = text.find_first_not_of("+-.eE0123456789", i);
            const std::string_view token = std::string_view(text).substr(i, end - i);
            i = (end == std::string::npos ? text.size() : end) - 1;
            // Without an exponent only a number of hundreds of digits is too large for a double.
            if (token.size() < 300 && token.find_first_of("eE") == std::string_view::npos) continue;
            double value = 0;
            const auto [stop, error] = std::from_chars(token.data(), token.data() + token.size(), value);
            const bool tiny = token.find("e-") != std::string_view::npos || token.find("E-") != std::string_view::npos;
            if (error == std::errc::result_out_of_range && !tiny)
                throw ContentError(file, lineAndColumn(text, token.data() - text.data() + 1), "the number " + std::string(token) + " is too large");
        }
    }
}

class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

std::string tooLarge() { return "is larger than the " + std::to_string(kMaxContentFileBytes) + " bytes a content file may have"; }

}  // namespace

// In one read where the size is known: through a string stream the text was copied twice.
std::string readContentFile(const std::filesystem::path& path, const std::string& file) {
    const OpenFile in(path);
    if (in.fd() < 0) throw ContentError(file, "", "cannot be read");
    struct stat status {};
    if (::fstat(in.fd(), &status) != 0) throw ContentError(file, "", "cannot be read");
    if (!S_ISREG(status.st_mode)) throw ContentError(file, "", "is not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxContentFileBytes) throw ContentError(file, "", tooLarge());
    // One byte more than the size said, to see a file that grew meanwhile.
    std::string text(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t got = 0;
    while (true) {
        if (got == text.size()) {
            if (text.size() > kMaxContentFileBytes) throw ContentError(file, "", tooLarge());
            text.resize(std::min(text.size() * 2, kMaxContentFileBytes + 1));
        }
        const ssize_t n = ::read(in.fd(), text.data() + got, text.size() - got);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ContentError(file, "", "cannot be read");
        }
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    return text;
}

bool withinContentExtent(const Json& number) {
    return number.is_number() && std::abs(number.get<double>()) <= kMaxContentExtent;
}

Json readJsonFile(const std::filesystem::path& path, const std::string& file) { return parseContentJson(readContentFile(path, file), file); }

Json parseContentJson(const std::string& text, const std::string& file) {
    if (auto plain = parsePlainJson(text)) return std::move(*plain);
    checkNestingAndNumbers(text, file);
    try {
        TreeBuilder tree(file);
        if (Json::sax_parse(text, &tree)) return tree.take();
        std::rethrow_exception(tree.error());
    } catch (const nlohmann::json::parse_error& e) {
        std::string reason = e.what();
        // nlohmann's text starts with "[json.exception.parse_error.101] parse error at line …: "
        if (const auto colon = reason.find(": ", reason.find("parse error")); colon != std::string::npos)
            reason = reason.substr(colon + 2);
        throw ContentError(file, lineAndColumn(text, e.byte), "malformed JSON: " + reason);
    }
}

// Lexical: content paths are the root joined with names, and asking the file system to
// resolve each one cost more than reading the files.
std::string displayName(const std::filesystem::path& path, const std::filesystem::path& root) {
    std::filesystem::path base = root.lexically_normal();
    if (!base.has_filename()) base = base.parent_path();
    const auto relative = path.lexically_normal().lexically_relative(base);
    if (relative.empty() || relative.native().starts_with("..")) return path.string();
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

// In one allocation: every object of a scene is named by a pointer made here.
std::string pointerJoin(const std::string& pointer, const std::string& key) {
    std::string out;
    out.reserve(pointer.size() + 1 + key.size() + std::count_if(key.begin(), key.end(), [](char c) { return c == '~' || c == '/'; }));
    out += pointer;
    out += '/';
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

std::string pointerJoin(const std::string& pointer, std::size_t index) {
    std::string out;
    out.reserve(pointer.size() + 1 + std::numeric_limits<std::size_t>::digits10 + 1);
    out += pointer;
    out += '/';
    out += std::to_string(index);
    return out;
}

}  // namespace sv
