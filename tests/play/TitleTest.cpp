// The title scene from launch to the loading's end: continue button, attention panel, the
// six-second bar with its text, the interstitial at 5.5 s, the file's deletion and the links.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "BuildSettings.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/play/PlaySession.h"

namespace sv {
namespace {

using test::PlaySession;

// Each test builds its own PlaySession, some seeded with stored flags, and drives the game only
// through a Driver. Controls are pressed by handler name or tapped by object name, then time is
// moved on with wait or frames. What follows is read back from the scene's objects, the stored
// flags, the save file, the sounds, the ads, the log and the opened addresses. Timed checks count
// from the press that starts the loading, so that press has to come right before the wait.
std::string loadText(Driver& d) { return d.object("Load_text_ob").get<Text>()->text; }
// The slider runs from 0 to 100, so its value is the percentage itself and not a fraction.
float sliderValue(Driver& d) { return d.object("Slider_ob").get<Slider>()->value(); }

TEST(TitleTest, FirstRunHasNoContinueAndStartsLoadingAtOnce) {
    PlaySession session;
    Driver& d = session.launch();
    EXPECT_EQ(d.sceneName(), "TitleScene");
    EXPECT_FALSE(d.visible("Contbutton"));
    EXPECT_FALSE(d.visible("keymes"));
    EXPECT_FALSE(d.visible("Slider_ob"));
    EXPECT_FALSE(d.visible("Load_text_ob"));
    d.press("PushStartButton");
    EXPECT_FALSE(d.visible("AttentionPanel"));
    EXPECT_TRUE(d.visible("Slider_ob"));
    EXPECT_TRUE(d.visible("Load_text_ob"));
}

TEST(TitleTest, TitleMusicLoops) {
    PlaySession session;
    Driver& d = session.launch();
    const auto& record = d.game().audio().record();
    // Both conditions must hold for one and the same play: a looped sound and an unlooped title
    // clip would not do.
    EXPECT_TRUE(std::any_of(record.begin(), record.end(), [](const PlayRecord& r) { return r.clip == "TitleBGM" && r.looped; }));
}

TEST(TitleTest, NewGameWithoutAGameKeepsTheFile) {
    // This flag alone does not count as a game to continue, so Start neither asks first nor clears
    // what is stored.
    PlaySession session({"Gotlemonopening"});
    Driver& d = session.launch();
    EXPECT_FALSE(d.visible("Contbutton"));
    d.press("PushStartButton");
    EXPECT_FALSE(d.visible("AttentionPanel"));
    // Just past the six seconds at which a confirmed new game deletes its file, so a deletion here
    // would have shown by now.
    d.wait(6.1);
    EXPECT_TRUE(std::filesystem::exists(session.saveFile()));
    EXPECT_TRUE(d.flag("Gotlemonopening"));
}

TEST(TitleTest, ExistingGameShowsContinueAndAsksBeforeANewGame) {
    PlaySession session({"Gotlemongamestart", "Gotmaindoor"});
    Driver& d = session.launch();
    EXPECT_TRUE(d.visible("Contbutton"));
    d.press("PushStartButton");
    EXPECT_TRUE(d.visible("AttentionPanel"));
    EXPECT_FALSE(d.visible("Slider_ob"));
}

// A fresh session for each closer, so that the second is not tried in a state the first has left.
TEST(TitleTest, ClosingTheAttentionPanelDoesNothingElse) {
    for (const char* closer : {"Attentionclose", "Nobtn"}) {
        PlaySession session({"Gotlemongamestart", "Gotmaindoor"});
        Driver& d = session.launch();
        d.press("PushStartButton");
        d.tap(closer);
        EXPECT_FALSE(d.visible("AttentionPanel")) << closer;
        // Longer than the whole loading: had closing the panel started it unseen, the scene, the
        // slider or the flags would have changed by the checks below.
        d.wait(7);
        EXPECT_EQ(d.sceneName(), "TitleScene");
        EXPECT_FALSE(d.visible("Slider_ob"));
        EXPECT_FLOAT_EQ(sliderValue(d), 0.0f);
        EXPECT_TRUE(d.flag("Gotlemongamestart"));
        EXPECT_TRUE(d.flag("Gotmaindoor"));
    }
}

TEST(TitleTest, YesStartsTheSequenceAndTheFileGoesAtSixSeconds) {
    PlaySession session({"Gotlemongamestart", "Gotmaindoor"});
    Driver& d = session.launch();
    d.press("PushStartButton");
    d.press("PushYesbtn");
    EXPECT_FALSE(d.visible("AttentionPanel"));
    EXPECT_TRUE(d.visible("Slider_ob"));
    // 5.9 s and then 0.1 s put the deletion between the two sets of checks: everything is still
    // there before six seconds, and both the file and the flags in memory are gone at six.
    d.wait(5.9);
    EXPECT_TRUE(d.flag("Gotmaindoor"));
    EXPECT_TRUE(std::filesystem::exists(session.saveFile()));
    d.wait(0.1);
    EXPECT_FALSE(std::filesystem::exists(session.saveFile()));
    EXPECT_TRUE(d.game().save().keys().empty());
}

TEST(TitleTest, InterstitialIsShownAtFiveAndAHalfSeconds) {
    PlaySession session;
    Driver& d = session.launch();
    d.press("PushStartButton");
    // 5.45 s is just short of the ad's moment, and the 0.06 s more make 5.51 s, just past it.
    d.wait(5.45);
    EXPECT_EQ(d.game().ads().showing(), nullptr);
    d.wait(0.06);
    // An assertion rather than an expectation, because the next line reads through the pointer.
    ASSERT_NE(d.game().ads().showing(), nullptr);
    EXPECT_EQ(d.game().ads().showing()->format(), AdFormat::Interstitial);
}

TEST(TitleTest, WithoutAnAdTheLoadingGoesOn) {
    for (const AdFill fill : {AdFill::NoFill, AdFill::Off}) {
        PlaySession session({"Gotlemongamestart", "Gotmaindoor"});
        // The flags are seeded so that their loss can show, at the end, that the loading reached
        // its six-second step without an ad.
        Options o = session.options();
        // The fill has to be set before the Driver is made from the options, so this test does not
        // use launch().
        o.ads = fill;
        Driver d(o);
        d.press("PushStartButton");
        d.press("PushYesbtn");
        // Counted after the presses, so only lines logged during the wait can satisfy the check.
        const std::size_t before = d.game().log().count();
        d.wait(6);
        EXPECT_EQ(d.game().ads().showing(), nullptr);
        const auto lines = d.game().log().since(before);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const LogLine& l) { return l.text == "Interstitial ad not loaded"; }));
        EXPECT_FALSE(d.flag("Gotmaindoor"));
    }
}

TEST(TitleTest, LockerKeyMessageShowsOnEveryVisit) {
    PlaySession session({"Gotlemongamestart", "Gotlockerkey"});
    Driver& d = session.launch();
    EXPECT_TRUE(d.visible("keymes"));
    // Opening the game again must show the message again: having been seen once does not use it
    // up.
    d.restart();
    EXPECT_TRUE(d.visible("keymes"));
}

TEST(TitleTest, PercentageIsTheWholeNumberBelowTheSliderValue) {
    struct Case {
        float value;
        const char* text;
    };
    // Values such as 37.6 and 99.99 tell cutting off from rounding, which would give 38% and 100%.
    const Case cases[] = {{0, "LOADING... 0%"},     {0.4f, "LOADING... 0%"},    {1, "LOADING... 1%"},
                          {37.6f, "LOADING... 37%"}, {50.5f, "LOADING... 50%"}, {99.99f, "LOADING... 99%"},
                          {100, "LOADING... 100%"}};
    PlaySession session;
    Driver& d = session.launch();
    for (const Case& c : cases) {
        // Sets the slider without starting the loading, so no tween moves it before the text is
        // read; the frame that follows lets the text catch up.
        d.object("Slider_ob").get<Slider>()->setValue(c.value);
        d.frames(1);
        EXPECT_EQ(loadText(d), c.text) << c.value;
    }
}

TEST(TitleTest, PercentageNeverShowsAFractionWhileLoading) {
    PlaySession session;
    Driver& d = session.launch();
    d.press("PushStartButton");
    const std::regex shape(R"(LOADING\.\.\. (\d+)%)");
    // At 360 frames for the six seconds, 355 frames stop just before the end, while the title
    // scene and its slider are still there.
    for (int frame = 0; frame < 355; ++frame) {
        d.frames(1);
        std::smatch m;
        // The match results point into this string, so it must be a named local that outlives
        // their use.
        const std::string text = loadText(d);
        ASSERT_TRUE(std::regex_match(text, m, shape)) << text;
        // The text is written before the tween advances in the frame.
        EXPECT_LE(std::stoi(m[1]), sliderValue(d)) << text;
        // The text is one frame behind, and a frame adds about 0.28. At frame 137 the slider is at
        // 38.06 while the text still shows 37 from 37.78, so a margin of 1 would fail and 2 is
        // needed.
        EXPECT_GT(std::stoi(m[1]) + 2, sliderValue(d)) << text;
    }
    EXPECT_NEAR(sliderValue(d), 100.0f * 355 / 360, 0.5);
}

TEST(TitleTest, LinksOpenTheBuiltInAddresses) {
    struct Case {
        const char* handler;
        const char* url;
    };
    const Case cases[] = {{"PushwebBtn", build::kUrlHome},
                          {"PushprivacyBtn", build::kUrlPrivacy},
                          {"PushappBtn", build::kUrlStore},
                          {"PushIgBtn", build::kUrlSocial}};
    PlaySession session;
    Driver& d = session.launch();
    for (const Case& c : cases) {
        d.press(c.handler);
        // Stops here if nothing was opened, since back() on an empty list is undefined.
        ASSERT_FALSE(d.game().device().openedUrls().empty());
        EXPECT_EQ(d.game().device().openedUrls().back(), c.url) << c.handler;
    }
    // One address for each press: a handler that opened two would pass the checks on the last one
    // but not this count.
    EXPECT_EQ(d.game().device().openedUrls().size(), 4u);
}

}  // namespace
}  // namespace sv
