/*
 * Gives the process one temporary folder, made on first request, and writes input files, replacing
 * what was there.
 */
#include "fuzz/FuzzInput.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

#include <stdlib.h>

namespace sv::fuzz {
namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "sv-fuzz-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, hence the mutable string, copied
        // to path_ only on success.
        if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a scratch folder");
        path_ = name;
    }
    ~ScratchFolder() {
        // The error_code overload reports failure without throwing filesystem errors from the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& scratchFolder() {
    static const ScratchFolder folder;
    return folder.path();
}

void writeFile(const std::filesystem::path& path, std::string_view contents) {
    // Missing parent folders are made first, as ofstream creates only the file.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

}  // namespace sv::fuzz
