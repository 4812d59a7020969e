#pragma once
// A scene's description: its root file (content/NAME/scene.json) with every include and
// template use expanded into one tree of objects. Each object carries "$src", the file and
// JSON pointer it was written at, for messages.
//
//   scene.json:    {"scene": "SUNNYVILLA", "objects": [{"include": "entrance.json"}, …]}
//   entrance.json: {"objects": [ … ]}
//
// An include may stand wherever objects are listed ("objects" or "children"); its path is
// relative to the including file and must lead to a regular file inside the content folder.
// Templates may not use each other in a cycle, and what their uses make is bounded
// (kMaxSceneExpansion), so that no content can make a load take memory without end.

#include <filesystem>
#include <string>

#include "platform/content/JsonFile.h"

namespace sv {

class JsonFiles;
class TemplateLibrary;

// What a scene's template uses may make, counted as about the memory their values take and the
// bytes of their texts: the game's largest scene makes under 1 MB of it.
inline constexpr std::size_t kMaxSceneExpansion = 32u << 20;

struct SceneDescription {
    std::string name;
    Json objects;  // the expanded top-level objects
};

// The files come from `files`, which reads them ahead where it was told of them.
SceneDescription readSceneFiles(const std::filesystem::path& rootFile, const std::filesystem::path& contentRoot,
                                const TemplateLibrary& templates, JsonFiles& files);

}  // namespace sv
