#pragma once
// Reading content JSON: a syntax error becomes a ContentError with line and column.
// Content keeps the authored order of keys (components of an object are created in it).

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sv {

using Json = nlohmann::ordered_json;

// How deep arrays and objects may nest in a content file; deeper is refused before parsing,
// so no walk over content can run out of stack.
inline constexpr int kMaxJsonNesting = 256;
// Coordinates and sizes in content are reference pixels; further than this from the canvas
// nothing can be seen or tapped, so a larger one is a mistake and is refused.
inline constexpr double kMaxContentExtent = 10000;

// What one content file and one text in it may hold, far above what the game ships (under
// 100 KB and 500 bytes): beyond them a file is a mistake or an attack, and reading it on
// would cost memory without bound.
inline constexpr std::size_t kMaxContentFileBytes = 4u << 20;
inline constexpr std::size_t kMaxContentTextBytes = 16u << 10;

// `file` is how messages name it (relative to the content folder). Only a regular file is
// read, opened without blocking (a FIFO or a device is refused, never waited on), and only
// up to kMaxContentFileBytes. Syntax errors, nesting deeper than kMaxJsonNesting, texts
// longer than kMaxContentTextBytes and numbers too large for a double give line and column.
Json readJsonFile(const std::filesystem::path& path, const std::string& file);
// The two halves of it: the bytes of a content file, and their parse.
std::string readContentFile(const std::filesystem::path& path, const std::string& file);
Json parseContentJson(const std::string& text, const std::string& file);
// Whether a JSON number is one that content may use as a coordinate or size.
bool withinContentExtent(const Json& number);
// The file name as messages show it: relative to the content root where possible.
std::string displayName(const std::filesystem::path& path, const std::filesystem::path& root);

// Shape checks that throw ContentError at a JSON pointer.
const Json& requireObject(const Json& value, const std::string& file, const std::string& pointer);
const Json& requireArray(const Json& value, const std::string& file, const std::string& pointer);
// Throws at the first key of `object` (at `pointer`) that is not `allowed`, with the message
// "unknown key " + `hint`, where the hint says what belongs there ("(expected \"clips\")").
void rejectUnknownKeys(const Json& object, std::initializer_list<std::string_view> allowed, const std::string& file,
                       const std::string& pointer, const std::string& hint);

// The member of an object, or a null value when it is absent (never a temporary).
const Json& memberOrNull(const Json& object, const char* key);

// "/a/b" + "c" -> "/a/b/c", with JSON-pointer escaping of the key.
std::string pointerJoin(const std::string& pointer, const std::string& key);
std::string pointerJoin(const std::string& pointer, std::size_t index);

}  // namespace sv
