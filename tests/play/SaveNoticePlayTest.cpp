// What the player sees when the save cannot be kept: a notice over the title in the game's
// language, once, that leaves the buttons under it working.

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

#include "app/SaveNotice.h"
#include "tests/play/PlaySession.h"

namespace sv {
namespace {

using test::PlaySession;

TEST(SaveNotice, ASaveSetAsideIsToldOnceAndLeavesTheTitlePlayable) {
    PlaySession session;
    // The JSON breaks off inside a value, so it cannot be parsed. The temporary stream closes at
    // the end of this statement, which puts the text on disk before the launch reads it.
    std::ofstream(session.saveFile()) << R"({"Gotlemongamestart": tr)";
    Driver& d = session.launch();
    d.frames(2);
    EXPECT_TRUE(d.visible("SaveNotice"));
    EXPECT_TRUE(d.logged(std::string("save notice: ") + SaveNotice::text(SaveProblem::SetAside, false)));
    d.wait(SaveNotice::kShownFor + 0.5);
    EXPECT_FALSE(d.visible("SaveNotice"));
    d.press("PushStartButton");
    // Slightly more than the six seconds of loading, so the check for a second notice is made in
    // the main scene.
    d.wait(6.2);
    EXPECT_EQ(d.sceneName(), "SUNNYVILLA");
    EXPECT_FALSE(d.visible("SaveNotice")) << "told once";
}

TEST(SaveNotice, AReadOnlySaveAndANewGameThatCannotDeleteItAreToldInJapanese) {
    PlaySession session({"Gotlemongamestart", "Gotlemonopening", "Gotmaindoor"}, "ja");
    ::chmod(session.saveFile().c_str(), 0444);
    Driver& d = session.launch();
    d.frames(2);
    EXPECT_TRUE(d.visible("SaveNotice"));
    EXPECT_TRUE(d.logged(std::string("save notice: ") + SaveNotice::text(SaveProblem::ReadOnly, true)));
    EXPECT_TRUE(d.visible("Contbutton")) << "its flags are read";

    // A new game over an existing save asks first, so the Yes button has to follow the start
    // button.
    d.press("PushStartButton");
    d.press("PushYesbtn");
    d.wait(6.2);
    ASSERT_EQ(d.sceneName(), "SUNNYVILLA");
    EXPECT_TRUE(d.visible("SaveNotice"));
    EXPECT_TRUE(d.logged(std::string("save notice: ") + SaveNotice::text(SaveProblem::DeleteFailed, true)));
    // The restart reads the file again. The flag can only come from the save that was not deleted.
    d.restart();
    EXPECT_TRUE(d.flag("Gotmaindoor")) << "the old save is back, as the notice said";
}

TEST(SaveNotice, EveryProblemHasATextInBothLanguages) {
    // The size is in bytes, not characters: in UTF-8 a kana takes three, so seven of them make 21
    // and pass.
    for (const SaveProblem p : {SaveProblem::SetAside, SaveProblem::Unreadable, SaveProblem::ReadOnly, SaveProblem::InUse,
                                SaveProblem::WriteFailed, SaveProblem::DeleteFailed})
        for (const bool japanese : {false, true}) EXPECT_GT(std::string(SaveNotice::text(p, japanese)).size(), 20u);
}

}  // namespace
}  // namespace sv
