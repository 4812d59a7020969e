/*
 * Turns a scene's root JSON file into one tree, with includes replaced by the objects of their
 * files and template uses by the objects they make. readSceneFiles checks the root and hands its
 * list to an Expander, whose methods call each other down the tree: lists lead to includes or
 * objects, objects to template uses and to lists of children. Root-level includes run as WorkAhead
 * jobs, each with its own Expander and stack of open files, while the walk joins their results in
 * list order. The jobs share the JsonFiles, the templates and one Expansion.
 */
#include "platform/content/SceneFiles.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/JsonFiles.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/content/WorkAhead.h"

namespace sv {

namespace {

// Plain nesting counts as well: a "children" list adds a level, as do an include and a template
// use. A use listed in a root-level include's file stands at depth 1, the object it makes at 2 and
// that object's children at 3; depth 32 is refused.
constexpr int kMaxDepth = 32;  // includes and templates within each other

// Where objects are listed: the file (as messages name it) and the JSON pointer there.
struct Place {
    // Held by reference, so a Place must not outlive the path and file name it was made from.
    // Includes are resolved against path; file is for messages.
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
// Where a scene's expansions are counted: shared by the jobs that expand its includes.
struct Expansion {
    std::filesystem::path canonicalRoot;
    // Starts at zero for each load and is never lowered, so once a load is over the limit, later
    // uses in other jobs fail too.
    std::atomic<std::size_t> made = 0;
};

// stack_ changes as the walk descends, so two threads must not expand through one Expander. A job
// reads the other members of the Expander that started it, but works on its own copy of stack_.
class Expander {
public:
    Expander(const std::filesystem::path& contentRoot, const TemplateLibrary& templates, JsonFiles& files,
             std::vector<std::filesystem::path> stack, Expansion& expansion)
        : root_(contentRoot), templates_(templates), files_(files), stack_(std::move(stack)), expansion_(expansion) {}

    // Appends the expanded objects of a list to `out`.
    void expandList(Json&& list, const Place& place, Json& out, int depth) {
        requireArray(list, place.file, place.pointer);
        // out must already be an array: get_ref throws for another type.
        auto& expanded = out.get_ref<Json::array_t&>();
        expanded.reserve(expanded.size() + list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Place at{place.path, place.file, pointerJoin(place.pointer, i)};
            Json& item = list[i];
            requireObject(item, at.file, at.pointer);
            if (item.contains("include")) {
                // Kept in a local through the expansion, because the Place made from it refers to
                // its target and name.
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
            // Set for items without a job too, where it is not used: an include, an object and an
            // include give 0, 1, 1, and the walk passes over the object's 1.
            jobOf[i] = jobs.size();
            if (!looksLikeInclude(list[i])) continue;
            // Its own copy of the open files: this walk opens more as it goes. Checked before
            // anything is read, as the list below checks it.
            jobs.emplace_back([this, &place, &item = list[i], i, stack = stack_] {
                // The job refers to the list's item and to place, so the list must not be resized
                // while jobs may run. The walk below moves out only items without "include", and
                // those have no job.
                const Include include = checkInclude(item, {place.path, place.file, pointerJoin(place.pointer, i)}, 0);
                return Expander(root_, templates_, files_, stack, expansion_).expandIncluded(include, 0);
            });
        }
        WorkAhead<Json> ahead(std::move(jobs));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Place at{place.path, place.file, pointerJoin(place.pointer, i)};
            Json& item = list[i];
            requireObject(item, at.file, at.pointer);
            if (item.contains("include")) {
                // Repeated so that a bad include is reported at its turn in the list. It also
                // stops an item of the wrong form, which got no job, before take is called with an
                // index that is not its own.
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
        // Links are resolved, so one file reached by two spellings compares equal in stack_.
        std::filesystem::path canonical;
    };

    static bool looksLikeInclude(const Json& item) {
        return item.is_object() && item.size() == 1 && item.contains("include") && item["include"].is_string();
    }

    static void appendAll(Json&& objects, Json& out) {
        for (Json& object : objects) out.push_back(std::move(object));
    }

    // Refuses a bad include before its content is read. The folder test comes before those on
    // existence, type and size, so an include leading outside gets the same message whether or not
    // its file exists.
    Include checkInclude(const Json& item, const Place& at, int depth) const {
        if (!looksLikeInclude(item))
            throw ContentError(at.file, at.pointer, "an include is {\"include\": \"file.json\"} and nothing else");
        if (depth >= kMaxDepth) throw ContentError(at.file, at.pointer, "includes nest too deep (a cycle?)");
        const std::filesystem::path named = item["include"].get<std::string>();
        // Only the name is ever shown of a file outside: never its bytes.
        if (named.is_absolute())
            throw ContentError(at.file, at.pointer, "an include names a file relative to the including one, not " + named.string());
        // From content/villa/scene.json, "entrance.json" leads to content/villa/entrance.json.
        const auto target = at.path.parent_path() / named;
        Include include{target, displayName(target, root_), std::filesystem::weakly_canonical(target)};
        if (!within(include.canonical, expansion_.canonicalRoot))
            throw ContentError(at.file, at.pointer, "the include " + named.string() + " leads out of the content folder");
        // Only the files open above this include count, so a file may be included twice side by
        // side.
        for (const auto& open : stack_)
            if (open == include.canonical) throw ContentError(at.file, at.pointer, "include cycle through " + include.name);
        std::error_code error;
        const auto status = std::filesystem::status(target, error);
        if (!std::filesystem::exists(status))
            throw ContentError(at.file, at.pointer, "included file " + include.name + " does not exist");
        if (!std::filesystem::is_regular_file(status))
            throw ContentError(at.file, at.pointer, "included file " + include.name + " is not a regular file");
        // If the size cannot be read, file_size returns the largest value of its type, so the file
        // is refused here as well.
        if (std::filesystem::file_size(target, error) > kMaxContentFileBytes)
            throw ContentError(at.file, at.pointer, "included file " + include.name + " is larger than the " +
                                                        std::to_string(kMaxContentFileBytes) + " bytes a content file may have");
        return include;
    }

    // Compares whole path parts: against /c, /c/a/b.json gives a/b.json and passes, while /c2/x
    // gives ../c2/x and fails, though its text begins with /c. The result is empty where no
    // relative path exists, as between two drives.
    static bool within(const std::filesystem::path& canonical, const std::filesystem::path& root) {
        const auto relative = canonical.lexically_relative(root);
        return !relative.empty() && *relative.begin() != "..";
    }

    // The expanded objects of an included file, included at `depth`.
    Json expandIncluded(const Include& include, int depth) {
        Json included = files_.take(include.target);
        requireObject(included, include.name, "");
        rejectUnknownKeys(included, {"objects"}, include.name, "", "(an included file holds \"objects\")");
        if (!included.contains("objects")) throw ContentError(include.name, "/", "an included file needs \"objects\"");
        // Pushed before the list and popped after it, so stack_ holds the chain of files from the
        // root down to the one being expanded.
        stack_.push_back(include.canonical);
        Json out = Json::array();
        expandList(std::move(included["objects"]), {include.target, include.name, "/objects"}, out, depth + 1);
        stack_.pop_back();
        return out;
    }

    // A use is replaced first and comes back here one level deeper, so a template's object may
    // itself be a use. Any other object gets its source and has its children expanded.
    Json expandObject(Json&& item, const Place& at, int depth) {
        if (depth >= kMaxDepth) throw ContentError(at.file, at.pointer, "templates nest too deep");
        if (item.contains("use")) return expandUse(std::move(item), at, depth);
        Json object = std::move(item);
        // An object made by a template gets the place of the use, since expandUse passes at on
        // unchanged.
        object["$src"] = sourceText(at);
        if (object.contains("children")) {
            Json children = Json::array();
            // Expanded into a new list, since one include among the children may stand for several
            // objects or none.
            expandList(std::move(object["children"]), {at.path, at.file, pointerJoin(at.pointer, "children")}, children, depth + 1);
            object["children"] = std::move(children);
        }
        return object;
    }

    // Since the place stays that of the use, an include among a template's children is resolved
    // against the file holding the use, not the template's file.
    Json expandUse(Json&& use, const Place& at, int depth) {
        std::size_t made = 0;
        Json object = templates_.instantiate(std::move(use), at.file, at.pointer, made);
        // fetch_add returns the total before this use, so made is added again to test the total
        // with it. With a limit of 33554432, a total of 33554000 and a use making 500 give
        // 33554500, which throws.
        if (expansion_.made.fetch_add(made) + made > kMaxSceneExpansion)
            throw ContentError(at.file, at.pointer, "the scene's template uses make more than a load may hold (" +
                                                        std::to_string(kMaxSceneExpansion) + " values and bytes of text)");
        return expandObject(std::move(object), at, depth + 1);
    }

    std::filesystem::path root_;
    const TemplateLibrary& templates_;
    JsonFiles& files_;
    std::vector<std::filesystem::path> stack_;  // the files being included, canonical
    Expansion& expansion_;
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
    Expansion expansion{std::filesystem::weakly_canonical(contentRoot)};
    // The root file is the first open file, so an include leading back to it is a cycle.
    Expander expander(contentRoot, templates, files, {std::filesystem::weakly_canonical(rootFile)}, expansion);
    expander.expandRootList(std::move(root["objects"]), {rootFile, file, "/objects"}, description.objects);
    return description;
}

}  // namespace sv
