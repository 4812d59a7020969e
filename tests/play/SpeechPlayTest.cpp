// Reading aloud (--speak) with the headless driver's stand-in, which speaks through nothing
// and keeps what it would have said.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/play/PlaySession.h"

namespace sv::test {
namespace {

using ::testing::ElementsAre;

Options speaking(const PlaySession& session, const std::string& scene) {
    Options o = session.options(scene);
    o.speak = true;
    return o;
}

// Outside the consent region the title has no privacy-settings button; Tab comes round.
TEST(Speech, ATabRoadThroughTheTitleReadsEveryControlInReadingOrder) {
    for (const auto& [language, expected] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"en", {"New game", "Home page", "Privacy policy", "More games", "Instagram", "New game"}},
             {"ja", {"はじめから", "ホームページ", "プライバシーポリシー", "ほかのゲーム", "インスタグラム", "はじめから"}},
         }) {
        SCOPED_TRACE(language);
        PlaySession session({}, language);
        Driver d(speaking(session, "TitleScene"));
        for (std::size_t i = 0; i < expected.size(); ++i) d.key(NavKey::Tab);
        EXPECT_EQ(d.narrator().said(), expected);
    }
}

TEST(Speech, EnteringAViewSaysItsName) {
    PlaySession session({"Gotlemonopening"});
    Driver d(speaking(session, "SUNNYVILLA"));
    d.wait(1);
    d.press("Pushhowto");
    d.key(NavKey::Right);
    EXPECT_EQ(d.execute("expect spoken Living room"), "ok");
    d.key(NavKey::Tab);
    EXPECT_TRUE(d.spoken("Patio window"));
    EXPECT_THAT(d.narrator().said(), ElementsAre("Entrance hall", "Living room", "Patio window"));
}

TEST(Speech, WithoutSpeakNothingIsSaid) {
    PlaySession session;
    Driver& d = session.launch();
    d.key(NavKey::Tab);
    EXPECT_TRUE(d.narrator().said().empty());
}

}  // namespace
}  // namespace sv::test
