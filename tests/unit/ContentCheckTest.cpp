// The content check on the shipped main scene and on copies of it with one fault planted.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Scripts/ContentCheck.h"
#include "app/Game.h"
#include "platform/core/Scene.h"
#include "tests/support/World.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

// The main scene built from a copy of the content, after `edit` has changed one file of it.
struct ContentCopy {
    using Edit = std::function<void(const fs::path& scene)>;

    // The edit gets the main scene's folder inside the copy and runs before build reads anything,
    // so the shipped content is never changed. Without an edit the copy equals what is shipped.
    explicit ContentCopy(const Edit& edit = {}) {
        fs::copy(SV_CONTENT_DIR, dir.path() / "content", fs::copy_options::recursive);
        if (edit) edit(dir.path() / "content" / "SUNNYVILLA");
    }
    // The scene was built on the game's runtime and has to go before the game. The folder goes
    // last, as the first member declared.
    ~ContentCopy() {
        scene.reset();
        game.reset();
    }
    // Throws when the load finds a fault, which is how loadError learns of it. The returned scene
    // belongs to this object and is valid only as long as it lives.
    Scene& build() {
        Options options;
        options.saveDir = dir.path() / "save";
        options.contentDir = dir.path() / "content";
        options.scene = "SUNNYVILLA";
        game = std::make_unique<Game>(options, FrontEnd::Headless);
        scene = game->content().build("SUNNYVILLA", game->runtime());
        return *scene;
    }

    test::TempDir dir;
    std::unique_ptr<Game> game;
    std::unique_ptr<Scene> scene;
};

// Replaces the first `from` in one file of the main scene's content.
ContentCopy::Edit replaceIn(const std::string& file, const std::string& from, const std::string& to) {
    // Captures by value, because the edit is stored in a test parameter and runs long after the
    // strings passed in are gone.
    return [=](const fs::path& scene) {
        const fs::path path = scene / file;
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t at = text.find(from);
        // Without this a change to the content could turn a planted fault into no change at all.
        // It is thrown while the ContentCopy is constructed, outside the try in loadError, so it
        // fails the test instead of passing for a load error.
        if (at == std::string::npos) throw std::runtime_error(file + " has no " + from);
        text.replace(at, from.size(), to);
        std::ofstream(path) << text;
    };
}

// The lock check is the controller's own; the others come with the content check.
struct BrokenScene {
    const char* name;
    ContentCopy::Edit edit;
    const char* message;  // a part of the load's error
};
// GoogleTest finds this by its name and prints the case name where it would otherwise dump the
// bytes of the struct.
void PrintTo(const BrokenScene& broken, std::ostream* out) { *out << broken.name; }

// An empty result means that the scene loaded. Only errors from build are caught; one from copying
// or editing goes on to the test.
std::string loadError(const ContentCopy::Edit& edit) {
    ContentCopy copy(edit);
    try {
        copy.build();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

class ContentCheckRefuses : public ::testing::TestWithParam<BrokenScene> {};

// Looks for a part of the message, so the error may hold more around it, but it must also name
// controllers.json, whichever file the fault was planted in.
TEST_P(ContentCheckRefuses, TheLoadNamingTheFault) {
    const BrokenScene& broken = GetParam();
    const std::string error = loadError(broken.edit);
    EXPECT_NE(error.find(broken.message), std::string::npos) << error;
    EXPECT_NE(error.find("controllers.json"), std::string::npos) << error;
    // The fault is the planted one: the scene as shipped loads.
    EXPECT_EQ(loadError({}), "");
}

// Each replacement hits the first match in its file and must leave valid JSON, or the parser would
// fail before the check runs: the inserted r1sign entries therefore end in a comma before r1table.
// In ADialArrayReordered, swapping the first two names puts hb2 in slot 0, whose button should
// call Pushhb1. The template is reached through "..", which works because the whole content folder
// is copied. The names become part of the test names, so they must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Planted, ContentCheckRefuses,
    ::testing::Values(
        BrokenScene{"AnUnreachableView",
                    replaceIn("entrance.json", "\"call\": \"Pushtotulip\"", "\"call\": \"Pushitemclose\""),
                    "view 'Roomtulip' is shown by no chain of taps from Room1 or Roomsec1"},
        BrokenScene{"ARecipeThatRevealsNothing",
                    replaceIn("../templates/sunnyvilla.json", "\"Juice.${call}\"", "\"Juice.Pushgetdressing\""),
                    "pick-up spot 'Roomsunsetwoman/getdressing' is shown by no chain of taps"},
        BrokenScene{"ADialArrayReordered",
                    replaceIn("controllers.json", "\"HBLock\": [\"hb1\", \"hb2\"", "\"HBLock\": [\"hb2\", \"hb1\""),
                    "HBLock[0] 'hb2' does not call GameManager.Pushhb1"},
        BrokenScene{"AMissingJapaneseText",
                    replaceIn("entrance.json", "{\"use\": \"hotspot\", \"name\": \"r1table\"",
                              "{\"name\": \"r1sign\", \"text\": {\"text\": \"Side table\"}}, "
                              "{\"use\": \"hotspot\", \"name\": \"r1table\""),
                    "text 'Room1/r1sign' reads \"Side table\" in one language only"},
        BrokenScene{"AJapaneseTextWithoutPhrases",
                    replaceIn("entrance.json", "{\"use\": \"hotspot\", \"name\": \"r1table\"",
                              "{\"use\": \"localText\", \"name\": \"r1sign\", "
                              "\"with\": {\"en\": \"Welcome\", \"jp\": \"いらっしゃいませ\"}}, "
                              "{\"use\": \"hotspot\", \"name\": \"r1table\""),
                    "text 'Room1/r1sign' reads \"いらっしゃいませ\", whose phrases are not in japanese-phrases.json: "
                    "run scripts/segment-japanese"},
        BrokenScene{"ADoorWithoutAWayThrough",
                    replaceIn("entrance.json", "\"onClick\": [\"GameManager.Pushcabidoor1\"]",
                              "\"onClick\": [\"GameManager.Pushcabidoor2\"]"),
                    "door 'Roomcabinet/cabidoor2' is shown by no chain of taps"},
        BrokenScene{"ADoorOpenAtStart",
                    replaceIn("entrance.json", "{\"name\": \"cabidoor2\", \"active\": false",
                              "{\"name\": \"cabidoor2\", \"active\": true"),
                    "door 'Roomcabinet/cabidoor2' starts shown; its handlers expect it hidden at start"}),
    [](const ::testing::TestParamInfo<BrokenScene>& info) { return std::string(info.param.name); });

// The shipped scene carries the check, so a fault would stop every start: each is listed.
TEST(ContentCheck, TheShippedSceneHasNoFaults) {
    ContentCopy shipped;
    // The check is called directly here and returns its findings as a list, where a load reports
    // them by throwing. The copy has a name so that the scene stays alive during the call.
    const std::vector<std::string> faults = game::contentFaults(shipped.build());
    std::string list;
    for (const std::string& fault : faults) list += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << list;
}

}  // namespace
}  // namespace sv
