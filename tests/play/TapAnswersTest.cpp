// Every control a player can tap answers the tap on screen at once: in the title, and at every
// place of the main scene that the walkthrough passes through (each view, close-up, panel and
// ad on the way, in both languages), each control tappable there is drawn pressed while held,
// changing what the frame draws, whatever its handler then does. A control that shows no press
// must be named below with why; none is today.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/render/FrameSummary.h"
#include "platform/render/SceneRenderer.h"
#include "tests/play/PlaySession.h"
#include "tests/play/WalkthroughCommands.h"

namespace sv::test {
namespace {

// Controls that take a tap without answering it, by path, with why.
const std::set<std::string> kDecorations = {};

FrameSummary summaryOf(const Runtime& runtime, bool withPress = true) {
    FrameSummary summary;
    SceneRenderer::summarise(runtime, summary, withPress);
    return summary;
}

class PressChecker {
public:
    explicit PressChecker(Driver& d) : d_(d) {}

    // Holds each control tappable now once, where this set of controls was not met before.
    void checkHere(const std::string& where) {
        const std::vector<TappableControl> controls = d_.tappable();
        std::string place;
        for (const TappableControl& c : controls) place += c.path + "|";
        if (!places_.insert(place).second) return;
        Runtime& runtime = d_.game().runtime();
        // Unpressed: the control the last command tapped may still flash.
        const FrameSummary before = summaryOf(runtime, false);
        for (const TappableControl& c : controls) {
            if (kDecorations.contains(c.path)) continue;
            ++checked_;
            runtime.holdAt(c.rect.centre());
            const SceneObject* pressed = runtime.pressState().pressed(runtime.time());
            EXPECT_EQ(pressed, &c.control->object()) << c.path << " is not the control a tap on it reaches, " << where;
            EXPECT_NE(summaryOf(runtime), before) << c.path << " shows no press, " << where;
            runtime.releaseHold();
        }
        EXPECT_EQ(summaryOf(runtime, false), before) << "holding changes nothing but the look, " << where;
    }
    int checked() const { return checked_; }
    std::size_t places() const { return places_.size(); }

private:
    Driver& d_;
    std::set<std::string> places_;
    int checked_ = 0;
};

bool adShowing(Driver& d) {
    const auto controls = d.tappable();
    return std::any_of(controls.begin(), controls.end(), [](const TappableControl& c) {
        return std::find(c.handlers.begin(), c.handlers.end(), "ads.close") != c.handlers.end();
    });
}

class TapAnswers : public ::testing::TestWithParam<const char*> {};

TEST_P(TapAnswers, EveryTappableControlOfBothScenesShowsItsPress) {
    PlaySession session({}, GetParam());
    Driver& d = session.launch("TitleScene");
    PressChecker checker(d);
    checker.checkHere("at the title");
    for (const std::string& command : walkthroughCommands()) {
        if (adShowing(d)) {
            checker.checkHere("over an ad");
            d.execute("press ads.close");
        }
        const std::string answer = d.execute(command);
        ASSERT_EQ(answer.rfind("ok", 0), 0u) << command << ": " << answer;
        checker.checkHere("after " + command);
    }
    RecordProperty("places", static_cast<int>(checker.places()));
    RecordProperty("controls", checker.checked());
    EXPECT_GT(checker.places(), 100u);
    EXPECT_GT(checker.checked(), 500);
}

// The sounds that tell the player something: a door locked, a refusal, a lock opened, a dial
// or button turned. Where one plays, what is drawn changes too (the press aside), so that
// nothing is told by sound alone. Played along the walkthrough, after the main door is tried
// while locked and an item is tried where it does not fit.
TEST_P(TapAnswers, EverySoundThatTellsSomethingComesWithAChangeOnScreen) {
    const std::set<std::string> telling = {"Locked", "Refuse", "Unlock", "Click"};
    PlaySession session({}, GetParam());
    Driver& d = session.launch("TitleScene");
    std::vector<std::string> commands = walkthroughCommands();
    // Once the tulip is in hand: the locked door and a shut cabinet, then the tulip tried on
    // the candle, which takes the lighter.
    const auto tulip = std::find(commands.begin(), commands.end(), "press Pushvase1");
    ASSERT_NE(tulip, commands.end());
    commands.insert(tulip + 3, {"press Pushlock", "press Pushtocabinet", "press Pushcabidoor1", "press PushBackto1",
                                "press Tulipitem", "press Pushtoroom4", "press Pushtohall", "press Pushtocandlewall",
                                "press Pushsetred", "press Pushtohall", "press PushBackto4", "press Pushtoroom1"});
    std::map<std::string, int> heard;
    for (const std::string& command : commands) {
        if (adShowing(d)) d.execute("press ads.close");
        const Runtime& runtime = d.game().runtime();
        const FrameSummary before = summaryOf(runtime, false);
        const std::size_t from = d.game().audio().record().size();
        const std::string answer = d.execute(command);
        ASSERT_EQ(answer.rfind("ok", 0), 0u) << command << ": " << answer;
        const auto& record = d.game().audio().record();
        for (std::size_t i = from; i < record.size(); ++i) {
            if (!telling.contains(record[i].clip)) continue;
            ++heard[record[i].clip];
            EXPECT_NE(summaryOf(runtime, false), before) << record[i].clip << " told by sound alone: " << command;
        }
    }
    for (const std::string& clip : telling) EXPECT_GT(heard[clip], 0) << clip << " never played";
}

INSTANTIATE_TEST_SUITE_P(, TapAnswers, ::testing::Values("en", "ja"), [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace sv::test
