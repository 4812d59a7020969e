// The hint book opens at the page for the player's next step: the real walkthrough played
// from a fresh save, and at points along it the book opened and its page read, in both
// chapters and both languages.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "tests/play/PlaySession.h"
#include "tests/play/WalkthroughCommands.h"

namespace sv::test {
namespace {

// Where to look: at the start of a leg of the walkthrough ("# == …"), or in it, right after
// the first line that reads `after`; and the page the book must open at there.
struct Point {
    const char* leg;  // the start of the leg's name
    const char* after;
    const char* titleEn;
    const char* titleJa;
};

constexpr Point kPoints[] = {
    {"the letter and the tulip", nullptr, "The doormat", "玄関マット"},
    {"the napkin's count", nullptr, "The sofa", "ソファ"},
    {"the red candle", nullptr, "The hall", "ろうか"},
    {"the fridge lock", nullptr, "The kitchen", "キッチン"},
    {"the tulip on the dining table", nullptr, "The dining room", "ダイニング"},
    {"the blue door", nullptr, "The blue door", "青いドア"},
    {"the pool: the duck", nullptr, "The tea room", "ティールーム"},
    {"the bath key opens", nullptr, "The bathroom", "お風呂"},
    {"the wax in the wax room", nullptr, "The girl by the pool", "プールの女の子"},
    {"the armpit's pattern", nullptr, "The cabinet by the front door", "玄関のキャビネット"},
    {"the woodpecker pecks", nullptr, "The wax room's post", "ろうの部屋の柱"},
    {"the pink pot's", nullptr, "The pots by the pool", "プールのつぼ"},
    {"both yellow candles", nullptr, "The wax room's table", "ろうの部屋のテーブル"},
    {"the patio's glass door", nullptr, "The street", "通り"},
    {"the sunset's poster", nullptr, "The tape deck", "ラジカセ"},
    {"the puddle tape in the deck", nullptr, "The rain", "雨の通り"},
    {"the love letter's hearts", nullptr, "The bedroom", "寝室"},
    {"the night town:", nullptr, "The night town", "夜の町"},
    {"the dump's coin", nullptr, "The café window", "カフェの窓"},
    {"the small key opens", nullptr, "The bakery and the court", "パン屋とテニスコート"},
    // Chapter two's set, once the front door is open and in the sweets area.
    {"the lemon party tape in the street's deck", nullptr, "The street's tape deck", "通りのラジカセ"},
    {"the girl dreams of a donut", nullptr, "The girl at the entrance", "入口の女の子"},
    {"the perfect donut", "wait 3.1", "The donut shop", "ドーナツ屋さん"},
    {"the perfect donut", "press Pushgetdonut", "Back at the entrance", "ふたたび入口へ"},
    {"the perfect donut", "expect hidden givedonut", "The stalls", "お店めぐり"},
};

struct Line {
    std::string leg;
    std::string command;
};

// The walkthrough as played without restarts: its commands with the leg each stands in.
std::vector<Line> walkthrough() {
    std::vector<Line> lines;
    std::string leg;
    for (const WalkthroughLine& at : walkthroughLines()) {
        const std::string& line = at.text;
        if (line.rfind("# == ", 0) == 0) leg = line.substr(5);
        if (line.empty() || line.front() == '#') continue;
        lines.push_back({leg, line});
    }
    return lines;
}

class HintOpening : public ::testing::TestWithParam<const char*> {
protected:
    bool japanese() const { return std::string(GetParam()) == "ja"; }

    // The title of the one page the open book shows.
    std::string shownTitle(Driver& d) const {
        std::vector<std::string> titles;
        for (int n = 1; n <= 24; ++n)
            if (d.visible("hint" + std::to_string(n))) titles.push_back(textOf(d, "hint" + std::to_string(n) + "Title"));
        for (int n = 1; n <= 6; ++n)
            if (d.visible("sechint" + std::to_string(n))) titles.push_back(textOf(d, "sechint" + std::to_string(n) + "Title"));
        return titles.size() == 1 ? titles.front() : std::to_string(titles.size()) + " pages shown";
    }
    static std::string textOf(Driver& d, const std::string& name) { return d.object(name).get<Text>()->text.value(); }
};

TEST_P(HintOpening, TheBookOpensAtThePageForTheNextStepAlongTheWalkthrough) {
    PlaySession session({}, GetParam());
    Options options = session.options();
    options.ads = AdFill::Off;
    Driver d(options);
    const std::vector<Line> script = walkthrough();
    ASSERT_FALSE(script.empty());

    std::size_t next = 0;  // the point looked for
    std::string leg;
    const auto look = [&](const Point& point) {
        SCOPED_TRACE(std::string("leg \"") + point.leg + "\"" + (point.after ? std::string(", after ") + point.after : ""));
        ASSERT_EQ(d.execute("press PushhintBtn"), "ok");
        EXPECT_EQ(shownTitle(d), japanese() ? point.titleJa : point.titleEn);
        ASSERT_EQ(d.execute("press Pushhintclose"), "ok");
    };
    for (const Line& line : script) {
        const bool legStarts = line.leg != leg;
        leg = line.leg;
        if (next < std::size(kPoints) && legStarts && !kPoints[next].after && leg.rfind(kPoints[next].leg, 0) == 0)
            look(kPoints[next++]);
        ASSERT_EQ(d.execute(line.command).rfind("ok", 0), 0u) << leg << ": " << line.command;
        if (next < std::size(kPoints) && kPoints[next].after && leg.rfind(kPoints[next].leg, 0) == 0 &&
            line.command == kPoints[next].after)
            look(kPoints[next++]);
    }
    EXPECT_EQ(next, std::size(kPoints)) << "the walkthrough never reached the leg \"" << kPoints[std::min(next, std::size(kPoints) - 1)].leg << "\"";
}

INSTANTIATE_TEST_SUITE_P(Languages, HintOpening, ::testing::Values("en", "ja"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace sv::test
