// The shipped main scene lists what binds by position in the order the code reads it: the
// controller's sound sources in slot order, each lock's dial objects in the order of their
// buttons. A copy of the content with one list reordered shows that each check catches it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/core/Field.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

// Each lock's dial arrays and the handler of each dial's button, in array order.
const std::map<std::string, std::vector<std::string>> kDialButtons = {
    {"HBLock", {"Pushhb1", "Pushhb2", "Pushhb3"}},
    {"FRLock", {"Pushf1"}},
    {"FRBLock", {"Pushf2"}},
    {"FRCLock", {"Pushf3"}},
    {"PULock", {"Pushp1", "Pushp2", "Pushp3"}},
    {"TLLock", {"Pushtl1"}},
    {"TLBLock", {"Pushtl2"}},
    {"TLCLock", {"Pushtl3"}},
    {"LOVLock", {"Pushlov1", "Pushlov2", "Pushlov3", "Pushlov4", "Pushlov5"}},
    {"STLock", {"Pushst1", "Pushst2", "Pushst3", "Pushst4", "Pushst5", "Pushst6", "Pushst7", "Pushst8", "Pushst9"}},
    {"LKLock", {"Pushlk1", "Pushlk2", "Pushlk3", "Pushlk4"}},
    {"CLOLock", {"Pushclo1"}},
    {"CLOBLock", {"Pushclo2"}},
    {"CLOCLock", {"Pushclo3"}},
};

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

// "FRLock[0] 'fr2' calls …" for every dial whose button is not the one of its place.
std::vector<std::string> dialOrderFaults(Scene& scene) {
    const Component* controller = nullptr;
    for (const auto& c : scene.find("GameManager")->components())
        if (c->typeName() == "GameManager") controller = c.get();
    std::vector<std::string> faults;
    for (const FieldBase* field : controller->fields()) {
        const auto expected = kDialButtons.find(field->name());
        if (expected == kDialButtons.end()) continue;
        const auto& dials = dynamic_cast<const ObjectArray&>(*field).items();
        for (std::size_t i = 0; i < dials.size(); ++i) {
            const Button* button = dials[i]->get<Button>();
            const std::vector<std::string> calls = button ? button->onClick.names() : std::vector<std::string>{};
            const std::string wanted = "GameManager." + expected->second.at(i);
            if (std::find(calls.begin(), calls.end(), wanted) == calls.end())
                faults.push_back(field->name() + std::string("[") + std::to_string(i) + "] '" + dials[i]->name() +
                                 "' does not call " + wanted);
        }
    }
    return faults;
}

TEST(MainSceneOrder, EveryLockListsItsDialsInTheOrderOfTheirButtons) {
    ContentCopy shipped;
    const std::vector<std::string> faults = dialOrderFaults(shipped.build());
    EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST(MainSceneOrder, ADialListReorderedInTheSceneIsCaught) {
    ContentCopy reordered([](nlohmann::json& controller) { controller["GameManager"]["HBLock"] = {"hb2", "hb1", "hb3"}; });
    const std::vector<std::string> faults = dialOrderFaults(reordered.build());
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0], "HBLock[0] 'hb2' does not call GameManager.Pushhb1");
    EXPECT_EQ(faults[1], "HBLock[1] 'hb1' does not call GameManager.Pushhb2");
}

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
