#pragma once
// What the harnesses share: the libFuzzer entry point each defines, and a scratch folder of
// the process's own for the files an input becomes.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace sv::fuzz {

// The longest wait a harness lets a command take, in seconds of game time: a long one is a
// valid command that only costs time.
inline constexpr double kLongestWait = 2.0;

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder made once per process and removed at its end.
const std::filesystem::path& scratchFolder();

void writeFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace sv::fuzz
