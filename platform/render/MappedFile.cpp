/*
 * Maps a regular, non-empty file for reading and unmaps it on destruction. The constructor either
 * completes the mapping or throws, and closes the descriptor on both paths.
 */
#include "platform/render/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace sv {
namespace {

[[noreturn]] void fail(const std::string& path, int error) { throw std::runtime_error(path + ": " + std::strerror(error)); }

}  // namespace

MappedFile::MappedFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(path, errno);
    struct stat info {};
    // mmap refuses a length of zero, so an empty file is reported here as ENODATA, and a directory
    // or device as EINVAL.
    const int statError = fstat(fd, &info) != 0 ? errno : !S_ISREG(info.st_mode) ? EINVAL : info.st_size == 0 ? ENODATA : 0;
    if (statError != 0) {
        close(fd);
        fail(path, statError);
    }
    void* data = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // Saved before close(), which may change errno.
    const int error = errno;
    close(fd);  // the mapping keeps the file
    if (data == MAP_FAILED) fail(path, error);
    data_ = data;
    size_ = static_cast<std::size_t>(info.st_size);
}

void MappedFile::releaseRead() const {
    if (data_) madvise(data_, size_, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
    if (data_) munmap(data_, size_);
}

}  // namespace sv
