#include "platform/content/SceneFiles.h"

#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/JsonFiles.h"
#include "platform/content/TemplateLibrary.h"

namespace sv {

namespace {

constexpr int kMaxDepth = 32;  // includes and templates within each other

// Where objects are listed: the file (as messages name it) and the JSON pointer there.
struct Place {
    const std::filesystem::path& path;
    const std::string& file;
    std::string pointer;
};

// Expands parsed trees it owns, moving what it keeps: a scene's objects are copied only where
// a template makes them.
class Expander {
public:
    Expander(const std::filesystem::path& rootFile, const std::filesystem::path& contentRoot, const TemplateLibrary& templates,
             JsonFiles& files)
        : root_(contentRoot), templates_(templates), files_(files), stack_{std::filesystem::weakly_canonical(rootFile)} {}

    // Appends the expanded objects of a list to `out`.
    void expandList(Json&& list, const Place& place, Json& out, int depth) {
        requireArray(list, place.file, place.pointer);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Place at{place.path, place.file, pointerJoin(place.pointer, i)};
            Json& item = list[i];
            requireObject(item, at.file, at.pointer);
            if (item.contains("include")) {
                includeFile(item, at, out, depth);
            } else {
                out.push_back(expandObject(std::move(item), at, depth));
            }
        }
    }

private:
    void includeFile(const Json& item, const Place& at, Json& out, int depth) {
        if (item.size() != 1 || !item["include"].is_string())
            throw ContentError(at.file, at.pointer, "an include is {\"include\": \"file.json\"} and nothing else");
        if (depth >= kMaxDepth) throw ContentError(at.file, at.pointer, "includes nest too deep (a cycle?)");
        const auto target = at.path.parent_path() / item["include"].get<std::string>();
        const std::string targetName = displayName(target, root_);
        const auto canonical = std::filesystem::weakly_canonical(target);
        for (const auto& open : stack_)
            if (open == canonical) throw ContentError(at.file, at.pointer, "include cycle through " + targetName);
        if (!std::filesystem::exists(target)) throw ContentError(at.file, at.pointer, "included file " + targetName + " does not exist");
        Json included = files_.take(target);
        requireObject(included, targetName, "");
        rejectUnknownKeys(included, {"objects"}, targetName, "", "(an included file holds \"objects\")");
        if (!included.contains("objects")) throw ContentError(targetName, "/", "an included file needs \"objects\"");
        stack_.push_back(canonical);
        expandList(std::move(included["objects"]), {target, targetName, "/objects"}, out, depth + 1);
        stack_.pop_back();
    }

    Json expandObject(Json&& item, const Place& at, int depth) {
        if (depth >= kMaxDepth) throw ContentError(at.file, at.pointer, "templates nest too deep (a cycle?)");
        Json object = item.contains("use") ? templates_.instantiate(item, at.file, at.pointer) : std::move(item);
        if (object.contains("use")) return expandObject(std::move(object), at, depth + 1);
        object["$src"] = at.file + ":" + at.pointer;
        if (object.contains("children")) {
            Json children = Json::array();
            expandList(std::move(object["children"]), {at.path, at.file, pointerJoin(at.pointer, "children")}, children, depth + 1);
            object["children"] = std::move(children);
        }
        return object;
    }

    std::filesystem::path root_;
    const TemplateLibrary& templates_;
    JsonFiles& files_;
    std::vector<std::filesystem::path> stack_;  // the files being included, canonical
};

}  // namespace

SceneDescription readSceneFiles(const std::filesystem::path& rootFile, const std::filesystem::path& contentRoot,
                                const TemplateLibrary& templates, JsonFiles& files) {
    const std::string file = displayName(rootFile, contentRoot);
    Json root = files.take(rootFile);
    requireObject(root, file, "");
    rejectUnknownKeys(root, {"scene", "objects"}, file, "", "(expected \"scene\" and \"objects\")");
    if (!root.contains("scene") || !root["scene"].is_string()) throw ContentError(file, "/scene", "a scene file needs its \"scene\" name");
    SceneDescription description{root["scene"].get<std::string>(), Json::array()};
    if (!root.contains("objects")) throw ContentError(file, "/", "a scene file needs \"objects\"");
    Expander expander(rootFile, contentRoot, templates, files);
    expander.expandList(std::move(root["objects"]), {rootFile, file, "/objects"}, description.objects, 0);
    return description;
}

}  // namespace sv
