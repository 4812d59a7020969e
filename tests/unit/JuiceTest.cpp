// The dressing recipe: portions one at a time behind their animation, the verdict on the
// full mixture, its log lines to the letter, and the dressing taken into the bar.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/fixtures/RecipeScene.h"

namespace {

using namespace sv;
using namespace sv::testing;
using Events = std::vector<std::string>;

// The recipe's world with its log lines in the event log.
class Recipe {
public:
    // The sink puts each log line into the same event list as the scene's own events, marked
    // "log:", so a test can compare their order. It holds this object's address, so the object
    // must stay where it was built. What was noted up to here is dropped by the clear.
    explicit Recipe(RecipeOptions options = {}) : w_(std::move(options)) {
        w_.world().runtime().services().log.addSink([this](const LogLine& line) { w_.world().events().note("log:" + line.text); });
        w_.world().events().clear();
    }

    // A tap on a button of the recipe, and what it did at once.
    Events tap(const std::string& handler) {
        // Cleared before the press, so the result holds only what this tap did at once; events
        // nobody took are lost.
        w_.world().events().clear();
        w_.press(handler);
        return w_.world().events().take();
    }
    // What happened while the game ran on.
    Events after(double seconds) {
        // Game time adds up over calls: after(0.9) and then after(0.1) reach the end of a
        // one-second animation.
        w_.world().events().clear();
        w_.world().wait(seconds);
        return w_.world().events().take();
    }
    // A portion put in and its animation run out.
    Events portion(const std::string& handler) {
        // The press comes first in the result, so with the default times index 0 is "play:Soft"
        // and index 1 the "added" line. The one-second wait is the default length of a portion's
        // animation.
        Events all = tap(handler);
        for (std::string& e : after(1.0)) all.push_back(std::move(e));
        return all;
    }
    bool playing(const std::string& animator) {
        // Both lookups are used unchecked: the name must be in the scene and carry a
        // ClipAnimation.
        return w_.world().scene().find(animator)->get<ClipAnimation>()->isPlaying();
    }
    bool visible(const std::string& name) { return w_.world().scene().find(name)->activeInHierarchy(); }

private:
    RecipeWorld w_;
};

// The three lines of a portion that leaves the mixture short of full.
Events shortPortion(const std::string& added, int hot, int cil, int lime, int heart) {
    // The texts are compared letter for letter, spelling and spaces included. The expected counts
    // are fixed at 3, 1, 2 and 0, so a scene with its own recipe has to write its lines out.
    const auto n = [](int v) { return std::to_string(v); };
    return {"log:" + added,
            "log:Checking recipe: Hotsaucce = " + n(hot) + ", Cilantro = " + n(cil) + ", Lime = " + n(lime) + " , Heart = " + n(heart),
            "log:Expected Recipe: Hotsaucce = 3, Cilantro = 1, Lime = 2, Heart = 0",
            "log:Recipe check skipped until maximum items are added."};
}

TEST(Juice, APortionGoesInAfterItsAnimationWithItsLinesToTheLetter) {
    Recipe r;
    EXPECT_EQ(r.tap("AddHotsauce"), (Events{"play:Soft"}));
    EXPECT_TRUE(r.playing("hotsauceAnimator"));
    // Nothing is counted or logged while the animation runs; the portion lands when the full
    // second is over.
    EXPECT_EQ(r.after(0.9), Events{});
    EXPECT_EQ(r.after(0.1), (Events{"log:Hotsauce added. Total hotsauce: 1",
                                    "log:Checking recipe: Hotsaucce = 1, Cilantro = 0, Lime = 0 , Heart = 0",
                                    "log:Expected Recipe: Hotsaucce = 3, Cilantro = 1, Lime = 2, Heart = 0",
                                    "log:Recipe check skipped until maximum items are added."}));
    EXPECT_EQ(r.portion("AddCilantro"), (Events{"play:Soft", "log:Cilantro added. Total cilantro: 1",
                                                "log:Checking recipe: Hotsaucce = 1, Cilantro = 1, Lime = 0 , Heart = 0",
                                                "log:Expected Recipe: Hotsaucce = 3, Cilantro = 1, Lime = 2, Heart = 0",
                                                "log:Recipe check skipped until maximum items are added."}));
    EXPECT_EQ(r.portion("AddLime")[1], "log:Lime added. Total lime: 1");
    EXPECT_EQ(r.portion("AddHeart")[1], "log:Heart added. Total heart: 1");
}

TEST(Juice, EachIngredientFiresItsOwnTrigger) {
    const std::map<std::string, std::string> animatorOf = {
        {"AddHeart", "heartAnimator"}, {"AddHotsauce", "hotsauceAnimator"}, {"AddCilantro", "cilAnimator"}, {"AddLime", "limeAnimator"}};
    for (const auto& [handler, animator] : animatorOf) {
        SCOPED_TRACE(handler);
        // A fresh world for each handler, since a portion still running would make the next tap do
        // nothing but sound.
        Recipe r;
        r.tap(handler);
        // All four animators are looked at, so a handler that also starts a second one fails here
        // too.
        for (const auto& [other, otherAnimator] : animatorOf) EXPECT_EQ(r.playing(otherAnimator), other == handler) << otherAnimator;
    }
}

TEST(Juice, ATapDuringAnAnimationOnlySounds) {
    Recipe r;
    r.tap("AddLime");
    r.after(0.5);
    // Half-way through the first portion both taps are dropped, not queued: at one second a single
    // lime is counted, and the two seconds after that stay silent.
    EXPECT_EQ(r.tap("AddLime"), (Events{"play:Soft"}));
    EXPECT_EQ(r.tap("AddHotsauce"), (Events{"play:Soft"}));
    EXPECT_FALSE(r.playing("hotsauceAnimator"));
    EXPECT_EQ(r.after(0.5), shortPortion("Lime added. Total lime: 1", 0, 0, 1, 0));
    EXPECT_EQ(r.after(2.0), Events{});
    // The animation is over: the next tap counts again.
    EXPECT_EQ(r.portion("AddLime")[1], "log:Lime added. Total lime: 2");
}

// The last tap is the one that fills the mixture; `right` tells whether the counts come to three
// hot sauce, one cilantro, two lime and no heart. The order of the taps must not matter.
struct Mixture {
    const char* name;
    std::vector<std::string> taps;
    bool right;
};

// Each mixture runs in its own world: five portions that must not be judged, the sixth with its
// verdict, then what a further tap does before and after the dressing's animation ends.
TEST(Juice, TheSixthPortionJudgesTheMixture) {
    const std::vector<Mixture> mixtures = {
        {"recipe order", {"AddHotsauce", "AddHotsauce", "AddHotsauce", "AddCilantro", "AddLime", "AddLime"}, true},
        {"lime first", {"AddLime", "AddHotsauce", "AddCilantro", "AddHotsauce", "AddLime", "AddHotsauce"}, true},
        {"hot sauce last", {"AddCilantro", "AddLime", "AddLime", "AddHotsauce", "AddHotsauce", "AddHotsauce"}, true},
        {"one hot sauce too many", {"AddHotsauce", "AddHotsauce", "AddHotsauce", "AddHotsauce", "AddCilantro", "AddLime"}, false},
        {"one hot sauce too few", {"AddHotsauce", "AddHotsauce", "AddCilantro", "AddLime", "AddLime", "AddLime"}, false},
        {"two cilantro", {"AddHotsauce", "AddHotsauce", "AddHotsauce", "AddCilantro", "AddCilantro", "AddLime"}, false},
        {"no cilantro", {"AddHotsauce", "AddHotsauce", "AddHotsauce", "AddLime", "AddLime", "AddLime"}, false},
        {"a heart instead of a lime", {"AddHotsauce", "AddHotsauce", "AddHotsauce", "AddCilantro", "AddLime", "AddHeart"}, false},
        {"a heart instead of a hot sauce", {"AddHeart", "AddHotsauce", "AddHotsauce", "AddCilantro", "AddLime", "AddLime"}, false},
    };
    for (const Mixture& m : mixtures) {
        SCOPED_TRACE(m.name);
        Recipe r;
        std::map<std::string, int> count;
        for (std::size_t i = 0; i + 1 < m.taps.size(); ++i) {
            const Events e = r.portion(m.taps[i]);
            ++count[m.taps[i]];
            EXPECT_EQ(e.back(), "log:Recipe check skipped until maximum items are added.");
        }
        // Tapped and waited for separately, so the sound stays out of the verdict: index 0 is the
        // "added" line, 1 the counts and 2 the expected recipe.
        r.tap(m.taps.back());
        const Events verdict = r.after(1.0);
        // Guards the index and the iterator offset below, which need three events.
        ASSERT_GE(verdict.size(), 3u);
        EXPECT_EQ(verdict[2], "log:Expected Recipe: Hotsaucce = 3, Cilantro = 1, Lime = 2, Heart = 0");
        const Events rest(verdict.begin() + 3, verdict.end());
        // The dressing's animation plays for a wrong mixture as well; at this point only the
        // events tell the two apart.
        EXPECT_TRUE(r.playing("dressingAnimator"));
        if (m.right) {
            // A right mixture is announced and shown at once, and the same line is logged again
            // when the dressing's animation is over.
            EXPECT_EQ(rest, (Events{"log:Correct recipe! Well done!", "+Pancover", "+getdressing"}));
            EXPECT_EQ(r.after(1.5), (Events{"log:Correct recipe! Well done!"}));
            // Solved: the mixture stays full for good.
            EXPECT_EQ(r.tap("AddLime"), (Events{"play:Soft", "log:Maximum item limit reached!"}));
            EXPECT_EQ(r.after(3.0), Events{});
            EXPECT_TRUE(r.visible("getdressing"));
        } else {
            EXPECT_EQ(rest, Events{});
            // Full until the failure animation ends, then empty again.
            EXPECT_EQ(r.tap("AddLime"), (Events{"play:Soft", "log:Maximum item limit reached!"}));
            // The counts are cleared only when this animation ends, which is why the tap just
            // before still met the limit.
            EXPECT_EQ(r.after(1.5), (Events{"log:All counts reset to zero. Try again!"}));
            EXPECT_FALSE(r.visible("Pancover"));
            // One heart beside three zeros shows that every count was reset, not just the total.
            // The helper leaves out the sound, so it is put in front to match what a portion
            // returns.
            Events again = shortPortion("Heart added. Total heart: 1", 0, 0, 0, 1);
            again.insert(again.begin(), "play:Soft");
            EXPECT_EQ(r.portion("AddHeart"), again);
        }
    }
}

// Timing must come from the set durations and not from a clip, as there is none to wait for. Five
// portions and a last lime make 3, 1 and 2, and the verdict still falls after one second.
TEST(Juice, WithoutAnimatorsItCountsWaitsAndJudgesAllTheSame) {
    Recipe r({.withAnimators = false});
    for (const char* tap : {"AddHotsauce", "AddHotsauce", "AddHotsauce", "AddCilantro", "AddLime"}) r.portion(tap);
    r.tap("AddLime");
    const Events verdict = r.after(1.0);
    EXPECT_EQ(Events(verdict.end() - 3, verdict.end()), (Events{"log:Correct recipe! Well done!", "+Pancover", "+getdressing"}));
}

// With a limit of two, one cilantro and one hot sauce fill the mixture, so the second portion is
// judged. The waits of 0.5 and 0.25 seconds follow the times set here. The heart count is not set
// and stays at 0.
TEST(Juice, TheSceneMaySetItsOwnRecipeAndTimes) {
    Recipe r({.settings = {{"correctHotsauceCount", 1}, {"correctCilCount", 1}, {"correctLimeCount", 0}, {"maxItems", 2},
                           {"animationDuration", 0.5}, {"dressingAnimationDuration", 0.25}}});
    r.tap("AddCilantro");
    EXPECT_EQ(r.after(0.5), (Events{"log:Cilantro added. Total cilantro: 1",
                                    "log:Checking recipe: Hotsaucce = 0, Cilantro = 1, Lime = 0 , Heart = 0",
                                    "log:Expected Recipe: Hotsaucce = 1, Cilantro = 1, Lime = 0, Heart = 0",
                                    "log:Recipe check skipped until maximum items are added."}));
    r.tap("AddHotsauce");
    EXPECT_EQ(r.after(0.5).back(), "+getdressing");
    EXPECT_EQ(r.after(0.25), (Events{"log:Correct recipe! Well done!"}));
}

TEST(Juice, ACountWithAFractionIsAContentError) {
    // The error comes while the scene is being built, before any tap: 6.5 is refused, not rounded.
    EXPECT_THROW(Recipe({.settings = {{"maxItems", 6.5}}}), BindError);
}

// Pressed on a fresh recipe, with no mixture made first. The order counts: the dressing goes from
// the pan before the item and its close-up appear, and the sound comes last.
TEST(Juice, TakingTheDressingPutsItIntoTheBar) {
    Recipe r;
    EXPECT_EQ(r.tap("Pushgetdressing"),
              (Events{"-dressingAnim", "-dressing", "+dressing_item", "+dressingBig", "play:Item"}));
}

}  // namespace
