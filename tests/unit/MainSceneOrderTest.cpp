// The shipped main scene lists the controller's sound sources in slot order, which they bind
// by. A copy of the content with two reordered shows that the load refuses it. (Dials out of
// the order of their buttons: see ContentCheckTest.)

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

// A game on a content folder; `edit` may change the controllers' file of a copy first.
class ContentCopy {
public:
    explicit ContentCopy(const std::function<void(nlohmann::json& controller)>& edit = {}) {
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::copy(SV_CONTENT_DIR, root_ / "content", fs::copy_options::recursive);
        if (edit) {
            const fs::path file = root_ / "content" / "SUNNYVILLA" / "controllers.json";
            nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
            edit(doc["objects"][0]);
            std::ofstream(file) << doc.dump(1);
        }
    }
    ~ContentCopy() {
        scene_.reset();
        game_.reset();
        fs::remove_all(root_);
    }

    // Builds the main scene; throws what the loader throws.
    Scene& build() {
        Options options;
        options.saveDir = root_ / "save";
        options.contentDir = root_ / "content";
        options.scene = "SUNNYVILLA";
        game_ = std::make_unique<Game>(options, FrontEnd::Headless);
        scene_ = game_->content().build("SUNNYVILLA", game_->runtime());
        return *scene_;
    }

private:
    fs::path root_ = fs::temp_directory_path() / ("sv-main-scene-order-" + std::to_string(::getpid()));
    std::unique_ptr<Game> game_;
    std::unique_ptr<Scene> scene_;
};

TEST(MainSceneOrder, SoundSourcesOutOfSlotOrderFailTheLoadNamingTheSlot) {
    ContentCopy reordered([](nlohmann::json& controller) {
        std::swap(controller["soundSource"][12], controller["soundSource"][13]);  // Cloth and Gulp
    });
    try {
        reordered.build();
        FAIL() << "the scene loaded";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("sound slot 13 (Cloth) receives the source of clip 'Gulp'"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace sv
