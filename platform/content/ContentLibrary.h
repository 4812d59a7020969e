#pragma once
// Everything under the content folder, read and checked once at program start:
//   pictures/*.json   the picture library (sprites)
//   sounds.json       the sound library
//   clips/*.json      the clip library
//   templates/*.json  object templates
//   NAME/scene.json   one folder per scene, with the files it includes
//   japanese-phrases.json  where the Japanese texts may break (scripts/segment-japanese)
// Any malformed file throws one ContentError (file, location, reason). Scenes are built from
// their expanded descriptions on every load.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundLibrary.h"
#include "platform/content/ClipLibrary.h"
#include "platform/content/PictureLibrary.h"
#include "platform/content/SceneFiles.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/core/PhraseBreaks.h"
#include "platform/core/Runtime.h"

namespace sv {

class ClassRegistry;
class JsonFiles;

class ContentLibrary : public SceneSource {
public:
    ContentLibrary(std::filesystem::path root, const ClassRegistry& registry);

    std::unique_ptr<Scene> build(const std::string& name, Runtime& runtime) override;
    // Builds every scene but `except` once without starting it, so that a binding error
    // shows at start; `except` is the start scene, which the caller builds right after.
    void checkScenes(Runtime& runtime, std::string_view except = {});

    std::vector<std::string> sceneNames() const;
    const std::filesystem::path& root() const { return root_; }
    const PictureLibrary& pictures() const { return pictures_; }
    const SoundLibrary& sounds() const { return sounds_; }
    const ClipLibrary& clips() const { return clips_; }
    // japanese-phrases.json: where the Japanese texts break (none listed without the file).
    const PhraseBreaks* phraseBreaks() const override { return &phrases_; }
    const ClassRegistry& registry() const { return registry_; }

private:
    struct Files;
    void readMedia(const Files& found, JsonFiles& files);
    void readScenes(const Files& found, JsonFiles& files);

    std::filesystem::path root_;
    const ClassRegistry& registry_;
    PictureLibrary pictures_;
    SoundLibrary sounds_;
    ClipLibrary clips_;
    PhraseBreaks phrases_;
    TemplateLibrary templates_;
    std::map<std::string, SceneDescription, std::less<>> scenes_;
};

// The JSON files of a folder in name order (none when the folder does not exist).
std::vector<std::filesystem::path> jsonFilesIn(const std::filesystem::path& folder);

}  // namespace sv
