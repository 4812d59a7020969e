#include "platform/content/SceneFiles.h"

#include <functional>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/JsonFiles.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/content/WorkAhead.h"

namespace sv {

namespace {

constexpr int kMaxDepth = 32;  // includes and templates within each other

// Where objects are listed: the file (as messages name it) and the JSON pointer there.
struct Place {
    const std::filesystem::path& path;
    const std::string& file;
    std::string pointer;
};

// "file:pointer", in one allocation: every object of a scene carries one.
std::string sourceText(const Place& at) {
    std::string text;
    text.reserve(at.file.size() + 1 + at.pointer.size());
    text += at.file;
    text += ':';
    text += at.pointer;
    return text;
}

// Expands parsed trees it owns, moving what it keeps: a scene's objects are copied only where
// a template makes them.
class Expander {
public:
    Expander(const std::filesystem::path& contentRoot, const TemplateLibrary& templates, JsonFiles& files,
             std::vector<std::filesystem::path> stack)
        : root_(contentRoot), templates_(templates), files_(files), stack_(std::move(stack)) {}

    // Appends the expanded objects of a list to `out`.
    void expandList(Json&& list, const Place& place, Json& out, int depth) {
        requireArray(list, place.file, place.pointer);
        auto& expanded = out.get_ref<Json::array_t&>();
        expanded.reserve(expanded.size() + list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Place at{place.path, place.file, pointerJoin(place.pointer, i)};
            Json& item = list[i];
            requireObject(item, at.file, at.pointer);
            if (item.contains("include")) {
                const Include include = checkInclude(item, at, depth);
                appendAll(expandIncluded(include, depth), out);
            } else {
                out.push_back(expandObject(std::move(item), at, depth));
            }
        }
    }

    // The same for a root file's list, whose includes (most of a scene) are each expanded
    // ahead on a thread of their own. Faults come in the order of the list, as above.
    void expandRootList(Json&& list, const Place& place, Json& out) {
        requireArray(list, place.file, place.pointer);
        std::vector<std::size_t> jobOf(list.size());
        std::vector<std::function<Json()>> jobs;
        for (std::size_t i = 0; i < list.size(); ++i) {
            jobOf[i] = jobs.size();
            if (!looksLikeInclude(list[i])) continue;
            // Its own copy of the open files: this walk opens more as it goes.
            jobs.emplace_back([this, stack = stack_, target = place.path.parent_path() / list[i]["include"].get<std::string>()] {
                const Include include{target, displayName(target, root_), std::filesystem::weakly_canonical(target)};
                return Expander(root_, templates_, files_, stack).expandIncluded(include, 0);
            });
        }
        WorkAhead<Json> ahead(std::move(jobs));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Place at{place.path, place.file, pointerJoin(place.pointer, i)};
            Json& item = list[i];
            requireObject(item, at.file, at.pointer);
            if (item.contains("include")) {
                checkInclude(item, at, 0);
                appendAll(ahead.take(jobOf[i]), out);
            } else {
                out.push_back(expandObject(std::move(item), at, 0));
            }
        }
    }

private:
    struct Include {
        std::filesystem::path target;
        std::string name;  // as messages name it
        std::filesystem::path canonical;
    };

    static bool looksLikeInclude(const Json& item) {
        return item.is_object() && item.size() == 1 && item.contains("include") && item["include"].is_string();
    }

    static void appendAll(Json&& objects, Json& out) {
        for (Json& object : objects) out.push_back(std::move(object));
    }

    Include checkInclude(const Json& item, const Place& at, int depth) const {
        if (!looksLikeInclude(item))
            throw ContentError(at.file, at.pointer, "an include is {\"include\": \"file.json\"} and nothing else");
        if (depth >= kMaxDepth) throw ContentError(at.file, at.pointer, "includes nest too deep (a cycle?)");
        const auto target = at.path.parent_path() / item["include"].get<std::string>();
        Include include{target, displayName(target, root_), std::filesystem::weakly_canonical(target)};
        for (const auto& open : stack_)
            if (open == include.canonical) throw ContentError(at.file, at.pointer, "include cycle through " + include.name);
        if (!std::filesystem::exists(target))
            throw ContentError(at.file, at.pointer, "included file " + include.name + " does not exist");
        return include;
    }

    // The expanded objects of an included file, included at `depth`.
    Json expandIncluded(const Include& include, int depth) {
        Json included = files_.take(include.target);
        requireObject(included, include.name, "");
        rejectUnknownKeys(included, {"objects"}, include.name, "", "(an included file holds \"objects\")");
        if (!included.contains("objects")) throw ContentError(include.name, "/", "an included file needs \"objects\"");
        stack_.push_back(include.canonical);
        Json out = Json::array();
        expandList(std::move(included["objects"]), {include.target, include.name, "/objects"}, out, depth + 1);
        stack_.pop_back();
        return out;
    }

    Json expandObject(Json&& item, const Place& at, int depth) {
        if (depth >= kMaxDepth) throw ContentError(at.file, at.pointer, "templates nest too deep (a cycle?)");
        Json object = item.contains("use") ? templates_.instantiate(std::move(item), at.file, at.pointer) : std::move(item);
        if (object.contains("use")) return expandObject(std::move(object), at, depth + 1);
        object["$src"] = sourceText(at);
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
    Expander expander(contentRoot, templates, files, {std::filesystem::weakly_canonical(rootFile)});
    expander.expandRootList(std::move(root["objects"]), {rootFile, file, "/objects"}, description.objects);
    return description;
}

}  // namespace sv
