#include "platform/save/SafeFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace sv {
namespace {

namespace fs = std::filesystem;

// The failure text for the system call that just set errno.
std::string failure(std::string_view what, const fs::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool isMissing(int error) { return error == ENOENT || error == ENOTDIR; }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // close() can report a write error late, so a writer checks it.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

fs::path directoryOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Makes a rename or removal in the directory survive a power loss.
std::string syncDirectory(const fs::path& directory) {
    const FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) return failure("opening directory", directory);
    if (::fsync(fd.get()) != 0) return failure("fsync of", directory);
#ifdef __EMSCRIPTEN__
    // In a web page the files live in memory; the page stores the folder in IndexedDB, in
    // one transaction, so what is stored is this state of it or the one before.
    EM_ASM({ if (Module.persistSaves) Module.persistSaves(); });
#endif
    return {};
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes a new temporary file beside `file`, named uniquely so that no other writer's can
// be overwritten or renamed in half-written; sets `temp` to its name once it exists.
std::string writeTemporary(const fs::path& file, std::string_view contents, fs::path& temp) {
    std::string name = file.string() + ".tmp-XXXXXX";
    FileDescriptor fd(::mkostemp(name.data(), O_CLOEXEC));
    if (!fd) return failure("creating a temporary file for", file);
    temp = name;
    struct stat old {};
    const mode_t mode = ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (::fchmod(fd.get(), mode) != 0) return failure("setting the permissions of", temp);
    if (!writeAll(fd.get(), contents)) return failure("writing", temp);
    if (::fsync(fd.get()) != 0) return failure("fsync of", temp);
    if (fd.close() != 0) return failure("closing", temp);
    return {};
}

// rename() that fails with EEXIST rather than replace `to`.
int renameNoReplace(const fs::path& from, const fs::path& to) {
#ifndef __EMSCRIPTEN__
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    // The file system lacks the flag; the save directory has one writer, so looking first will do.
    struct stat existing {};
    if (::lstat(to.c_str(), &existing) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

}  // namespace

FileRead readWholeFile(const fs::path& file, std::size_t maxBytes) {
    // Non-blocking, so that a FIFO in the file's place cannot hold the game up.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) {
        if (isMissing(errno)) return {};
        return {true, {}, failure("opening", file)};
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return {true, {}, failure("examining", file)};
    if (!S_ISREG(info.st_mode)) return {true, {}, file.string() + " is not a regular file"};
    const bool writable = (info.st_mode & 0222) != 0 && ::access(file.c_str(), W_OK) == 0;
    const std::string tooLarge = file.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return {true, {}, tooLarge};
    FileRead result{true, {}, {}, writable};
    std::array<char, 8192> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
        if (got == 0) return result;
        if (got < 0) {
            if (errno == EINTR) continue;
            return {true, {}, failure("reading", file)};
        }
        result.contents.append(buffer.data(), static_cast<std::size_t>(got));
        // It may be growing while we read.
        if (result.contents.size() > maxBytes) return {true, {}, tooLarge};
    }
}

std::string replaceFile(const fs::path& file, std::string_view contents) {
    const fs::path directory = directoryOf(file);
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec) return "creating directory " + directory.string() + ": " + ec.message();

    fs::path temp;
    std::string error = writeTemporary(file, contents, temp);
    if (error.empty() && ::rename(temp.c_str(), file.c_str()) != 0)
        error = failure("renaming " + temp.string() + " to", file);
    if (!error.empty()) {
        if (!temp.empty()) ::unlink(temp.c_str());
        return error;
    }
    return syncDirectory(directory);
}

bool isTemporaryOf(std::string_view candidate, std::string_view fileName) {
    // mkostemp's six characters, from its alphabet: nothing else a player keeps there.
    constexpr std::string_view kMark = ".tmp-";
    constexpr std::size_t kUnique = 6;
    if (candidate.size() != fileName.size() + kMark.size() + kUnique) return false;
    if (!candidate.starts_with(fileName) || candidate.substr(fileName.size(), kMark.size()) != kMark) return false;
    const std::string_view unique = candidate.substr(fileName.size() + kMark.size());
    return std::all_of(unique.begin(), unique.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

void removeStaleTemporaries(const fs::path& file) {
    const std::string name = file.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(directoryOf(file), ec), end; !ec && it != end; it.increment(ec))
        if (isTemporaryOf(it->path().filename().string(), name)) ::unlink(it->path().c_str());
}

DirectoryLock::Outcome DirectoryLock::tryLock(const fs::path& directory, std::optional<DirectoryLock>& lock, std::string& error) {
#ifdef __EMSCRIPTEN__
    // The page asked the browser for a lock on the save before the game started; another
    // tab of the game holds it.
    if (EM_ASM_INT({ return Module.saveHeldElsewhere ? 1 : 0; })) return Outcome::HeldElsewhere;
#endif
    DirectoryLock held(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (held.fd_ < 0) {
        error = failure("opening directory", directory);
        return Outcome::Failed;
    }
    while (::flock(held.fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) return Outcome::HeldElsewhere;
        error = failure("locking", directory);
        return Outcome::Failed;
    }
    lock.emplace(std::move(held));
    return Outcome::Locked;
}

DirectoryLock::~DirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
}

MovedAside moveAside(const fs::path& file, std::string_view tag) {
    for (int n = 1;; ++n) {
        fs::path to = file;
        to += "." + std::string(tag) + "-" + std::to_string(n);
        // The directory is flushed by the next write; until then losing the move costs nothing.
        if (renameNoReplace(file, to) == 0) return {to, {}};
        if (errno != EEXIST) return {to, failure("renaming " + file.string() + " to", to)};
    }
}

std::string removeFile(const fs::path& file) {
    if (::unlink(file.c_str()) != 0) return isMissing(errno) ? std::string() : failure("removing", file);
    return syncDirectory(directoryOf(file));
}

}  // namespace sv
