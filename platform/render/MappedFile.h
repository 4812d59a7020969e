#pragma once
// A whole file mapped read-only into memory for as long as the object lives. The fonts are
// read this way: FreeType then copies from memory where reading from a file costs a seek and
// a read call for every glyph it loads.

#include <cstddef>
#include <span>
#include <string>

namespace sv {

class MappedFile {
public:
    // Throws std::runtime_error naming the file and the reason when it cannot be mapped.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::byte> bytes() const { return {static_cast<const std::byte*>(data_), size_}; }
    // Lets go of the pages read so far, which count as the process's memory while they stay
    // mapped; they are read from the file again when next touched. For a reader that copies
    // what it reads, as FreeType's does through SDL.
    void releaseRead() const;

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace sv
