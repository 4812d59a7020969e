#pragma once
// File operations that leave either the old or the new contents behind, whatever happens
// in between (a crash, a power loss). They report failure as text instead of throwing: the
// text says what failed and why, e.g. "fsync of /x/SaveFile.json.tmp: No space left on device".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace sv {

// Reading a whole file of at most `maxBytes`. A missing file (or a missing directory on its
// path) is not an error: `exists` is false then. `error` is empty when the contents were
// read; it is set, and nothing is read, for what is not a regular file (a FIFO, a device, a
// directory: the open never blocks) and for a file larger than `maxBytes`. `writable` says
// whether the file may be replaced: it has a write bit and this user may write it.
struct FileRead {
    bool exists = false;
    std::string contents;
    std::string error;
    bool writable = false;
};
FileRead readWholeFile(const std::filesystem::path& file, std::size_t maxBytes);

// Replaces `file` with `contents`: writes a temporary file of a name unique to this writer
// (`file`.tmp-XXXXXX) in the same directory, flushes it to disk, renames it over `file` and
// flushes the directory. The new file keeps the old one's permissions. Creates the
// directory (with its parents) when needed. Returns an empty text on success; on failure
// the old file is untouched and the temporary file is gone.
std::string replaceFile(const std::filesystem::path& file, std::string_view contents);

// Removes what a writer killed between writing and renaming left behind: the names
// replaceFile makes for `file` (`file`.tmp- and six letters or digits), nothing else.
// Only for the one writer of a directory (the holder of its DirectoryLock).
void removeStaleTemporaries(const std::filesystem::path& file);
bool isTemporaryOf(std::string_view candidate, std::string_view fileName);

// An exclusive advisory lock on a directory, held while the object lives and released by
// the system when the process ends, however it ends.
class DirectoryLock {
public:
    enum class Outcome { Locked, HeldElsewhere, Failed };
    // Takes the lock if no one else holds it; `lock` is set when Locked, `error` when Failed.
    static Outcome tryLock(const std::filesystem::path& directory, std::optional<DirectoryLock>& lock, std::string& error);

    DirectoryLock(DirectoryLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    DirectoryLock& operator=(DirectoryLock&&) = delete;
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

private:
    explicit DirectoryLock(int fd) : fd_(fd) {}
    int fd_;
};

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
