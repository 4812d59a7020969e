// The content loader on one hostile file: the first byte says which kind of file the rest is
// (a scene, a picture library, a clip library, a template library, the sound library); the
// others are a small valid content folder. Loading and building the scenes may refuse the
// content with a ContentError, and must do nothing else.

#include <array>

#include "Scripts/Registry.h"
#include "app/GameServices.h"
#include "fuzz/FuzzInput.h"
#include "platform/content/ClassRegistry.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBaseScene = R"({"scene": "Base", "objects": [{"name": "box", "size": [100, 100], "image": {"sprite": "dot"}}]})";
constexpr const char* kBasePictures = R"({"sprites": {"dot": {"size": [10, 10], "shapes": [{"type": "ellipse", "box": [0, 0, 10, 10], "fill": "#ff0000"}]}}})";
constexpr const char* kBaseSounds = R"({"clips": {}})";

// Where the input goes, by its first byte.
constexpr std::array<const char*, 5> kPlaces = {"Fuzz/scene.json", "pictures/fuzz.json", "clips/fuzz.json",
                                                "templates/fuzz.json", "sounds.json"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const fs::path root = sv::fuzz::scratchFolder() / "content";
    fs::remove_all(root);
    sv::fuzz::writeFile(root / "Base/scene.json", kBaseScene);
    sv::fuzz::writeFile(root / "pictures/base.json", kBasePictures);
    sv::fuzz::writeFile(root / "sounds.json", kBaseSounds);
    sv::fuzz::writeFile(root / kPlaces[data[0] % kPlaces.size()], sv::fuzz::asText(data + 1, size - 1));

    sv::ClassRegistry registry;
    sv::registerEngineComponents(registry);
    game::registerGameClasses(registry);
    try {
        sv::ContentLibrary content(root, registry);
        sv::GameServices services(sv::ServiceSettings(sv::fuzz::scratchFolder() / "save"));
        sv::Runtime runtime(services.services, content);
        content.checkScenes(runtime);
    } catch (const sv::ContentError&) {
        // refused, as it should be
    }
    return 0;
}
