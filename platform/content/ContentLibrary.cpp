#include "platform/content/ContentLibrary.h"

#include <algorithm>

#include "platform/content/ContentError.h"
#include "platform/content/SceneBuilder.h"
#include "platform/core/Scene.h"

namespace sv {

std::vector<std::filesystem::path> jsonFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

ContentLibrary::ContentLibrary(std::filesystem::path root, const ClassRegistry& registry)
    : root_(std::move(root)), registry_(registry) {
    if (!std::filesystem::is_directory(root_)) throw ContentError(root_.string(), "", "the content folder does not exist");
    for (const auto& file : jsonFilesIn(root_ / "pictures")) pictures_.loadFile(file, displayName(file, root_));
    pictures_.validate();
    if (const auto sounds = root_ / "sounds.json"; std::filesystem::exists(sounds)) sounds_.loadFile(sounds, displayName(sounds, root_));
    for (const auto& file : jsonFilesIn(root_ / "clips")) clips_.loadFile(file, displayName(file, root_), pictures_);
    for (const auto& file : jsonFilesIn(root_ / "templates")) templates_.loadFile(file, displayName(file, root_));

    for (const auto& entry : std::filesystem::directory_iterator(root_)) {
        const auto sceneFile = entry.path() / "scene.json";
        if (!entry.is_directory() || !std::filesystem::exists(sceneFile)) continue;
        SceneDescription description = readSceneFiles(sceneFile, root_, templates_);
        const std::string folder = entry.path().filename().string();
        if (description.name != folder)
            throw ContentError(displayName(sceneFile, root_), "/scene",
                               "the scene is named \"" + description.name + "\" but its folder \"" + folder + "\"");
        scenes_.emplace(description.name, std::move(description));
    }
}

std::unique_ptr<Scene> ContentLibrary::build(const std::string& name, Runtime& runtime) {
    const auto it = scenes_.find(name);
    if (it == scenes_.end()) throw ContentError(root_.string(), "", "there is no scene \"" + name + "\"");
    return buildScene(name, it->second.objects, *this, runtime);
}

void ContentLibrary::checkScenes(Runtime& runtime, std::string_view except) {
    for (const auto& [name, description] : scenes_)
        if (name != except) buildScene(name, description.objects, *this, runtime);
}

std::vector<std::string> ContentLibrary::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, description] : scenes_) names.push_back(name);
    return names;
}

}  // namespace sv
