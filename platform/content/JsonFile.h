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

// `file` is how messages name it (relative to the content folder).
Json readJsonFile(const std::filesystem::path& path, const std::string& file);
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
