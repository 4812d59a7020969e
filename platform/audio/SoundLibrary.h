#pragma once
// STUB until the sound library lands.
#include <filesystem>
#include <set>
#include <string>
#include <vector>
namespace sv {
class SoundLibrary {
public:
    void loadFile(const std::filesystem::path& path);
    bool contains(std::string_view name) const { return names_.count(std::string(name)) > 0; }
    std::vector<std::string> names() const { return {names_.begin(), names_.end()}; }
private:
    std::set<std::string> names_;
};
}  // namespace sv
