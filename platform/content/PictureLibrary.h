#pragma once
// STUB until the picture library lands.
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include "platform/content/Picture.h"
namespace sv {
class PictureLibrary {
public:
    void loadFile(const std::filesystem::path& path);
    void validate() const {}
    const Picture* find(std::string_view name) const;
    std::vector<std::string> names() const;
private:
    std::map<std::string, Picture, std::less<>> pictures_;
};
}  // namespace sv
