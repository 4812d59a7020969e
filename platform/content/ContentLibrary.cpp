#include "platform/content/ContentLibrary.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <future>
#include <numeric>
#include <optional>

#include "platform/content/ContentError.h"
#include "platform/content/JsonFile.h"
#include "platform/content/JsonFiles.h"
#include "platform/content/SceneBuilder.h"
#include "platform/content/WorkAhead.h"
#include "platform/core/Beside.h"
#include "platform/core/Scene.h"

namespace sv {

std::vector<std::filesystem::path> jsonFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    const std::filesystem::path root = folder.parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // A link may lead anywhere: what lies outside the content folder is never read.
        if (entry.is_symlink()) {
            const auto relative = std::filesystem::weakly_canonical(entry.path()).lexically_relative(std::filesystem::weakly_canonical(root));
            if (relative.empty() || *relative.begin() == "..")
                throw ContentError(displayName(entry.path(), root), "", "is a link to a file outside the content folder");
        }
        if (!entry.is_regular_file()) throw ContentError(displayName(entry.path(), root), "", "is not a regular file");
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

namespace {

constexpr const char* kPhrasesFile = "japanese-phrases.json";

// The words the segmenter keeps whole, which no break may fall inside.
std::vector<std::string> readWholeWords(const Json& json, const std::string& file) {
    std::vector<std::string> words;
    const Json& list = memberOrNull(json, "whole");
    if (list.is_null()) return words;
    requireArray(list, file, "/whole");
    for (const Json& word : list) {
        if (!word.is_string() || word.get<std::string>().empty()) throw ContentError(file, "/whole", "a whole word must be a text");
        words.push_back(word.get<std::string>());
    }
    return words;
}

// The whole word a break at byte `at` of `text` falls inside, if any.
const std::string* wordSplitAt(const std::string& text, std::size_t at, const std::vector<std::string>& words) {
    for (const std::string& word : words)
        for (std::size_t start = text.find(word); start != std::string::npos; start = text.find(word, start + 1))
            if (start < at && at < start + word.size()) return &word;
    return nullptr;
}

// {"about": …, "whole": [WORD, …], "phrases": {TEXT: [PHRASE, …], …}}, each text its phrases
// joined, and no phrase ending inside a whole word.
PhraseBreaks readPhraseBreaks(const Json& json, const std::string& file) {
    requireObject(json, file, "");
    rejectUnknownKeys(json, {"about", "whole", "phrases"}, file, "", "(expected \"about\", \"whole\" or \"phrases\")");
    const std::vector<std::string> whole = readWholeWords(json, file);
    const Json& phrases = requireObject(memberOrNull(json, "phrases"), file, "/phrases");
    PhraseBreaks breaks;
    for (const auto& [text, parts] : phrases.items()) {
        const std::string pointer = pointerJoin("/phrases", text);
        requireArray(parts, file, pointer);
        std::vector<std::string> list;
        std::string joined;
        for (const Json& part : parts) {
            if (!part.is_string()) throw ContentError(file, pointer, "a phrase must be a string");
            list.push_back(part.get<std::string>());
            joined += list.back();
        }
        if (joined != text)
            throw ContentError(file, pointer, "the phrases do not make the text; run scripts/segment-japanese");
        std::size_t at = 0;
        for (std::size_t i = 0; i + 1 < list.size(); ++i) {
            at += list[i].size();
            if (const std::string* word = wordSplitAt(text, at, whole))
                throw ContentError(file, pointer, "the phrases split the word \"" + *word + "\"; run scripts/segment-japanese");
        }
        breaks.add(list);
    }
    return breaks;
}

}  // namespace

// What the content folder holds, file by file.
struct ContentLibrary::Files {
    std::vector<std::filesystem::path> pictures, clips, templates, sceneFolders;
    std::optional<std::filesystem::path> sounds, phrases;

    explicit Files(const std::filesystem::path& root)
        : pictures(jsonFilesIn(root / "pictures")), clips(jsonFilesIn(root / "clips")), templates(jsonFilesIn(root / "templates")) {
        if (std::filesystem::exists(root / "sounds.json")) sounds = root / "sounds.json";
        if (std::filesystem::exists(root / kPhrasesFile)) phrases = root / kPhrasesFile;
        for (const auto& entry : std::filesystem::directory_iterator(root))
            if (entry.is_directory() && std::filesystem::exists(entry.path() / "scene.json")) sceneFolders.push_back(entry.path());
    }

    // The files read ahead: those the scenes and the media wait for first. A scene's files are
    // parsed by the jobs that expand them (each include on a thread of its own), and the
    // pictures on threads of their own: a tree parsed on one core and expanded or freed on
    // another cost more in moving memory between the cores than the reading ahead gained.
    std::vector<std::filesystem::path> readAhead() const {
        std::vector<std::filesystem::path> out = templates;
        if (sounds) out.push_back(*sounds);
        out.insert(out.end(), clips.begin(), clips.end());
        return out;
    }
};

ContentLibrary::ContentLibrary(std::filesystem::path root, const ClassRegistry& registry)
    : root_(std::move(root)), registry_(registry) {
    if (!std::filesystem::is_directory(root_)) throw ContentError(root_.string(), "", "the content folder does not exist");
    const Files found(root_);
    JsonFiles files(found.readAhead(), root_);
    // Pictures, sounds and clips on a thread of their own: the scenes need only the templates.
    auto media = std::async(kBeside, [&] { readMedia(found, files); });
    std::exception_ptr scenesFailed;
    try {
        readScenes(found, files);
    } catch (...) {
        scenesFailed = std::current_exception();
    }
    // A fault in the media comes first, as when everything was read one file after another.
    media.get();
    if (scenesFailed) std::rethrow_exception(scenesFailed);
}

void ContentLibrary::readMedia(const Files& found, JsonFiles& files) {
    // The largest files begun first, so that no thread is left with a large one at the end;
    // added in file order.
    std::vector<std::size_t> bySize(found.pictures.size());
    std::vector<std::uintmax_t> sizes;
    for (const auto& file : found.pictures) {
        std::error_code error;
        sizes.push_back(std::filesystem::file_size(file, error));
    }
    std::iota(bySize.begin(), bySize.end(), 0);
    std::stable_sort(bySize.begin(), bySize.end(), [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
    std::vector<std::size_t> jobOf(found.pictures.size());
    std::vector<std::function<PictureLibrary::FileRead()>> jobs;
    for (const std::size_t i : bySize) {
        jobOf[i] = jobs.size();
        jobs.emplace_back([this, &files, &file = found.pictures[i]] {
            return PictureLibrary::read(files.take(file), displayName(file, root_));
        });
    }
    WorkAhead<PictureLibrary::FileRead> pictureFiles(std::move(jobs));
    // The sounds need no pictures: read while the pictures are, their fault kept for its turn.
    std::exception_ptr soundsFailed;
    try {
        if (found.sounds) sounds_.load(files.take(*found.sounds), displayName(*found.sounds, root_));
    } catch (...) {
        soundsFailed = std::current_exception();
    }
    for (std::size_t i = 0; i < found.pictures.size(); ++i) pictures_.add(pictureFiles.take(jobOf[i]));
    pictures_.validate();
    if (soundsFailed) std::rethrow_exception(soundsFailed);
    for (const auto& file : found.clips) clips_.load(files.take(file), displayName(file, root_), pictures_);
    if (found.phrases) {
        const std::string name = displayName(*found.phrases, root_);
        phrases_ = readPhraseBreaks(readJsonFile(*found.phrases, name), name);
    }
}

void ContentLibrary::readScenes(const Files& found, JsonFiles& files) {
    for (const auto& file : found.templates) templates_.load(files.take(file), displayName(file, root_));
    templates_.checkCycles();
    for (const auto& folder : found.sceneFolders) {
        const auto sceneFile = folder / "scene.json";
        SceneDescription description = readSceneFiles(sceneFile, root_, templates_, files);
        const std::string name = folder.filename().string();
        if (description.name != name)
            throw ContentError(displayName(sceneFile, root_), "/scene",
                               "the scene is named \"" + description.name + "\" but its folder \"" + name + "\"");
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
