// STUB until the picture library lands.
#include "platform/content/PictureLibrary.h"
#include <fstream>
#include <nlohmann/json.hpp>
namespace sv {
void PictureLibrary::loadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    auto j = nlohmann::json::parse(in);
    for (auto& [name, v] : j["sprites"].items()) pictures_[name] = Picture{name, {v.value("size", std::vector<float>{100, 100})[0], v.value("size", std::vector<float>{100, 100})[1]}};
}
const Picture* PictureLibrary::find(std::string_view name) const {
    auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : &it->second;
}
std::vector<std::string> PictureLibrary::names() const {
    std::vector<std::string> out;
    for (auto& [n, p] : pictures_) out.push_back(n);
    return out;
}
}  // namespace sv
