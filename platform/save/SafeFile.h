#pragma once
// File operations that leave either the old or the new contents behind, whatever happens
// in between (a crash, a power loss). They report failure as text instead of throwing: the
// text says what failed and why, e.g. "fsync of /x/SaveFile.json.tmp: No space left on device".

#include <filesystem>
#include <string>
#include <string_view>

namespace sv {

// Reading a whole file. A missing file (or a missing directory on its path) is not an
// error: `exists` is false then. `error` is empty when the contents were read.
struct FileRead {
    bool exists = false;
    std::string contents;
    std::string error;
};
FileRead readWholeFile(const std::filesystem::path& file);

// Replaces `file` with `contents`: writes `file`.tmp in the same directory, flushes it to
// disk, renames it over `file` and flushes the directory. Creates the directory (with its
// parents) when needed. Returns an empty text on success.
std::string replaceFile(const std::filesystem::path& file, std::string_view contents);

// Moves `file` to `file`.TAG-1, -2, … choosing the first name that is free, so an earlier
// moved-aside file is never overwritten. `error` is empty when the move was made.
struct MovedAside {
    std::filesystem::path to;
    std::string error;
};
MovedAside moveAside(const std::filesystem::path& file, std::string_view tag);

// Removes `file` and flushes its directory; a missing file is fine.
std::string removeFile(const std::filesystem::path& file);

}  // namespace sv
