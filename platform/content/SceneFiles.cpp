#include "platform/content/SceneFiles.h"

#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/TemplateLibrary.h"

namespace sv {

namespace {

constexpr int kMaxDepth = 32;  // includes and templates within each other

class Expander {
public:
    Expander(const std::filesystem::path& rootFile, const std::filesystem::path& contentRoot, const TemplateLibrary& templates)
        : root_(contentRoot), templates_(templates), stack_{rootFile} {}

    // Appends the expanded objects of a list to `out`.
    void expandList(const Json& list, const std::filesystem::path& path, const std::string& pointer, Json& out, int depth) {
        const std::string file = displayName(path, root_);
        requireArray(list, file, pointer);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = pointerJoin(pointer, i);
            const Json& item = requireObject(list[i], file, at);
            if (item.contains("include")) {
                includeFile(item, path, file, at, out, depth);
            } else {
                out.push_back(expandObject(item, path, file, at, depth));
            }
        }
    }

private:
    void includeFile(const Json& item, const std::filesystem::path& path, const std::string& file, const std::string& at, Json& out, int depth) {
        if (item.size() != 1 || !item["include"].is_string())
            throw ContentError(file, at, "an include is {\"include\": \"file.json\"} and nothing else");
        if (depth >= kMaxDepth) throw ContentError(file, at, "includes nest too deep (a cycle?)");
        const auto target = path.parent_path() / item["include"].get<std::string>();
        for (const auto& open : stack_)
            if (std::filesystem::weakly_canonical(open) == std::filesystem::weakly_canonical(target))
                throw ContentError(file, at, "include cycle through " + displayName(target, root_));
        const std::string targetName = displayName(target, root_);
        if (!std::filesystem::exists(target)) throw ContentError(file, at, "included file " + targetName + " does not exist");
        const Json included = readJsonFile(target, targetName);
        requireObject(included, targetName, "");
        rejectUnknownKeys(included, {"objects"}, targetName, "", "(an included file holds \"objects\")");
        if (!included.contains("objects")) throw ContentError(targetName, "/", "an included file needs \"objects\"");
        stack_.push_back(target);
        expandList(included["objects"], target, "/objects", out, depth + 1);
        stack_.pop_back();
    }

    Json expandObject(const Json& item, const std::filesystem::path& path, const std::string& file, const std::string& at, int depth) {
        if (depth >= kMaxDepth) throw ContentError(file, at, "templates nest too deep (a cycle?)");
        Json object = item.contains("use") ? templates_.instantiate(item, file, at) : item;
        if (object.contains("use")) return expandObject(object, path, file, at, depth + 1);
        object["$src"] = file + ":" + at;
        if (object.contains("children")) {
            Json children = Json::array();
            expandList(object["children"], path, pointerJoin(at, "children"), children, depth + 1);
            object["children"] = std::move(children);
        }
        return object;
    }

    std::filesystem::path root_;
    const TemplateLibrary& templates_;
    std::vector<std::filesystem::path> stack_;
};

}  // namespace

SceneDescription readSceneFiles(const std::filesystem::path& rootFile, const std::filesystem::path& contentRoot,
                                const TemplateLibrary& templates) {
    const std::string file = displayName(rootFile, contentRoot);
    const Json root = readJsonFile(rootFile, file);
    requireObject(root, file, "");
    rejectUnknownKeys(root, {"scene", "objects"}, file, "", "(expected \"scene\" and \"objects\")");
    if (!root.contains("scene") || !root["scene"].is_string()) throw ContentError(file, "/scene", "a scene file needs its \"scene\" name");
    SceneDescription description{root["scene"].get<std::string>(), Json::array()};
    if (!root.contains("objects")) throw ContentError(file, "/", "a scene file needs \"objects\"");
    Expander expander(rootFile, contentRoot, templates);
    expander.expandList(root["objects"], rootFile, "/objects", description.objects, 0);
    return description;
}

}  // namespace sv
