// Every control a player can tap answers the tap on screen at once: in the title, and at every
// place of the main scene that the walkthrough passes through (each view, close-up, panel and
// ad on the way, in both languages), each control tappable there is drawn pressed while held,
// changing what the frame draws, whatever its handler then does. A control that shows no press
// must be named below with why; none is today.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/FrameSummary.h"
#include "platform/render/SceneRenderer.h"
#include "tests/play/PlaySession.h"
#include "tests/play/TapProbe.h"
#include "tests/play/WalkthroughCommands.h"

namespace sv::test {
namespace {

// Controls that take a tap without answering it, by path, with why.
const std::set<std::string> kDecorations = {};

// Controls whose only answer is their press (and a sound): decorations, by path, with why.
const std::map<std::string, std::string> kOnlyPressed = {
    {"Roomdump/dumpsnack", "the rice ball by the bin is a toy that munches (heard, and captioned with captions on); "
                           "eaten, it would still be drawn in the night town's own picture"},
    // Left as they are for now: each answers in every other state.
    {"inventory", "the bar beside the items puts the item in hand away; with none in hand it has nothing to do"},
    {"inventory/fork_item", "in hand with its close-up open, a tap has nothing more to open"},
    {"inventory/oyster_item", "in hand with its close-up open, a tap has nothing more to open"},
};

// Controls no place of the walkthrough, nor any tap from one, reaches, with why; each has a
// test of its own.
const std::map<std::string, std::string> kNotMetOnTheWay = {
    {"hintPanel/hints1/hint1/hint1Prev", "the first hint page has no page before it"},
    {"hintPanel/hints1/hint24/hint24Next", "the last hint page has no page after it"},
    {"AttentionPanel/attentionCard/Attentionclose", "the no-connection notice comes only offline (TitleTest)"},
    {"AttentionPanel/attentionCard/Nobtn", "the no-connection notice comes only offline (TitleTest)"},
    {"AttentionPanel/attentionCard/Yesbtn", "the no-connection notice comes only offline (TitleTest)"},
    {"menuPanel/privacyBtn", "shown only where consent is asked for (ConsentRegionPlayTest)"},
    {"privacyOptionsBtn", "the title's, shown only where consent is asked for (ConsentRegionPlayTest)"},
    {"Roomslicer/slicerlid", "shut over the slice only in a later run, the heart sliced in an earlier one; sliced now, it "
                             "lifts by itself (GameManagerBedroom)"},
    {"forkBig/forkBigClose", "the fork's close-up opens under the empty cup's, whose button shuts both"},
    {"Roomrainwoman/morecom", "her answer to the whole heart, which the walkthrough slices before it meets her "
                              "(GameManagerStreet)"},
};

// How long after a tap its answer may take to show (a door's clip, a mark after a wait).
constexpr double kLongestAnswer = 1.0;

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

// Taps every control of every place it is given, each from the same state, and goes on
// into what a tap opens where that shows controls no place has shown yet (the menu, a hint
// page, a station off the walkthrough's road).
class TapExplorer {
public:
    explicit TapExplorer(const std::string& language) : probe_(language) {}

    void explore(const Place& start, const std::vector<std::string>& controls, const std::string& where) {
        std::vector<Step> todo{{start, controls, where}};
        while (!todo.empty()) {
            Step step = std::move(todo.back());
            todo.pop_back();
            if (!seen_.insert(step.place.fingerprint()).second) continue;
            for (const std::string& path : step.controls) {
                if (kOnlyPressed.contains(path)) continue;
                ++taps_;
                met_.insert(path);
                TapAnswer answer = probe_.tap(step.place, path, kLongestAnswer,
                                              [this](const std::vector<std::string>& controls) { return showsNew(controls); });
                if (answer.dead) dead_.try_emplace(path, *answer.dead + ", " + step.where);
                if (!answer.after || !showsNew(answer.tappableAfter)) continue;
                promised_.insert(answer.tappableAfter.begin(), answer.tappableAfter.end());
                todo.push_back({std::move(*answer.after), std::move(answer.tappableAfter), step.where + ", then " + path});
            }
        }
    }

    const std::set<std::string>& met() const { return met_; }
    const std::map<std::string, std::string>& dead() const { return dead_; }
    std::size_t places() const { return seen_.size(); }
    int taps() const { return taps_; }

private:
    struct Step {
        Place place;
        std::vector<std::string> controls;
        std::string where;
    };
    bool showsNew(const std::vector<std::string>& controls) const {
        return std::any_of(controls.begin(), controls.end(),
                           [&](const std::string& path) { return !met_.contains(path) && !promised_.contains(path); });
    }

    TapProbe probe_;
    std::set<std::string> seen_;      // places' fingerprints
    std::set<std::string> met_;       // controls tapped somewhere
    std::set<std::string> promised_;  // controls of places still to explore
    std::map<std::string, std::string> dead_;  // control → why and where, the first time
    int taps_ = 0;
};

// The controls of a scene a tap can reach, by path: a control of no size (an item's toggle,
// which its icon's button turns) takes no tap.
std::set<std::string> controlsOf(Driver& d) {
    std::set<std::string> out;
    forEachInTree(d.game().runtime().scene()->root(), [&](SceneObject& o) {
        const Vec2 size = o.size();
        for (const auto& c : o.components())
            if (c->handlesTap() && size.x > 0 && size.y > 0) out.insert(o.path());
    });
    return out;
}

// Every control of both scenes, at every place the walkthrough stops at (from the fresh save
// on) and every place a tap there opens, changes what is drawn when tapped from there: a
// view, a look, a line, a mark. Each is tapped from the same state in a copy of the game, so
// one tap cannot hide another's; and every control is met somewhere.
TEST_P(TapAnswers, EveryTapFromEveryPlaceChangesThePicture) {
#if defined(__SANITIZE_ADDRESS__)
    // Some seven thousand taps, each in a scene built anew: game logic the plain build tries,
    // past the sanitizer's time limit.
    GTEST_SKIP() << "tried in the plain build";
#endif
    PlaySession session({}, GetParam());
    Driver& d = session.launch("TitleScene");
    TapExplorer explorer(GetParam());
    std::set<std::string> controls = controlsOf(d);
    bool mainSceneSeen = false;
    // A player stops to look after a tap: what it started ends first. Not before an
    // expectation, which reads the command before it.
    auto exploreHere = [&](const std::string& where) {
        settle(d, 10);
        if (const auto place = placeOf(d)) explorer.explore(*place, sceneControls(d), where);
    };
    std::string last = "at the title";
    for (const std::string& command : walkthroughCommands()) {
        if (adShowing(d)) d.execute("press ads.close");
        if (!command.starts_with("expect")) exploreHere(last);
        const std::string answer = d.execute(command);
        ASSERT_EQ(answer.rfind("ok", 0), 0u) << command << ": " << answer;
        if (d.sceneName() == "SUNNYVILLA" && !mainSceneSeen) {
            controls.merge(controlsOf(d));
            mainSceneSeen = true;
        }
        last = "after " + command;
    }
    exploreHere(last);
    for (const auto& [path, why] : explorer.dead()) ADD_FAILURE() << path << ": " << why;
    for (const std::string& path : controls)
        EXPECT_TRUE(explorer.met().contains(path) || kOnlyPressed.contains(path) || kNotMetOnTheWay.contains(path))
            << path << " is never tappable on the way";
    for (const auto& [path, why] : kNotMetOnTheWay) EXPECT_FALSE(explorer.met().contains(path)) << path << " is met now: " << why;
    RecordProperty("places", static_cast<int>(explorer.places()));
    RecordProperty("taps", explorer.taps());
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
