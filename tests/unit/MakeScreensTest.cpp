// `make screens` draws every view and close-up of the main scene: each object named Room…
// (a view) or …Big (a close-up) has a shot of its own name in scripts/make-screens, so a view
// added to the content without one shows up here rather than missing from the screens.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/core/Scene.h"
#include "tests/support/World.h"

namespace sv {
namespace {

// The names the script draws: "shot NAME …" and "screenshot $out/NAME.png".
std::set<std::string> shotNames() {
    const std::filesystem::path script = std::filesystem::path(SV_CONTENT_DIR).parent_path() / "scripts" / "make-screens";
    std::ifstream in(script);
    std::stringstream text;
    text << in.rdbuf();
    const std::string body = text.str();
    std::set<std::string> names;
    const std::regex shot(R"((?:^|\s)shot "?([A-Za-z0-9-]+)|\$out/([A-Za-z0-9-]+)\.png)");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), shot); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    return names;
}

bool isViewOrCloseUp(const std::string& name) {
    const bool view = name.size() > 4 && name.starts_with("Room");
    const bool closeUp = name.size() > 3 && name.ends_with("Big");
    return view || closeUp;
}

TEST(MakeScreens, DrawsEveryViewAndCloseUpOfTheMainScene) {
    const std::set<std::string> shots = shotNames();
    ASSERT_GT(shots.size(), 100u) << "scripts/make-screens was not read";
    test::TempDir saveDir;
    Options options;
    options.saveDir = saveDir.path();
    options.scene = "SUNNYVILLA";
    Game game(options, FrontEnd::Headless);
    const std::unique_ptr<Scene> scene = game.content().build("SUNNYVILLA", game.runtime());
    std::vector<std::string> missing;
    forEachInTree(scene->root(), [&](const SceneObject& object) {
        if (isViewOrCloseUp(object.name()) && !shots.contains(object.name())) missing.push_back(object.name());
    });
    EXPECT_EQ(missing, std::vector<std::string>{}) << "views and close-ups without a shot in scripts/make-screens";
}

}  // namespace
}  // namespace sv
