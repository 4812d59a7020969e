// STUB until the sound library lands.
#include "platform/audio/SoundLibrary.h"
#include <fstream>
#include <nlohmann/json.hpp>
namespace sv {
void SoundLibrary::loadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    auto j = nlohmann::json::parse(in);
    for (auto& [name, v] : j.items()) names_.insert(name);
}
}  // namespace sv
