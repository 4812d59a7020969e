// What is seen with a sound that tells something, as a player without sound sees it: a door
// still locked shows the locked mark where it was tapped, a refused item the refusal mark
// with its sound, a lid still shut the locked mark in silence; the marks go again; with the
// captions switched on in the menu the sound's caption shows in the game's language, and
// stays switched on when the scene is loaded again.

#include "tests/play/MainScenePlay.h"

#include "platform/ui/Text.h"

namespace sv::play {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SoundCues : public MainScenePlay {
protected:
    std::string caption() { return driver().object("captionText").get<Text>()->text.value(); }
    void switchCaptionsOn() { play({"PushsetBtn", "PushcaptionsOn", "PushcloseBtn"}); }
};

TEST_F(SoundCues, TheLockedDoorShowsItsMarkWhereTappedForAMoment) {
    EXPECT_THAT(listen("Pushlock").audible, ElementsAre("Locked"));
    EXPECT_TRUE(driver().visible("lockedMark"));
    EXPECT_FALSE(driver().visible("captionLine")) << "captions are off until switched on";
    const ScreenRect door = driver().object("maindoor1").screenRect();
    const Vec2 mark = driver().object("lockedMark").screenRect().centre();
    EXPECT_TRUE(door.contains(mark)) << "the mark stands on the door tapped";
    driver().wait(1.5);
    EXPECT_FALSE(driver().visible("lockedMark"));
}

TEST_F(SoundCues, AShutLidShowsTheLockedMarkInSilence) {
    press("Pushtocabinet");
    EXPECT_THAT(listen("Pushcabidoor1").audible, IsEmpty());
    EXPECT_TRUE(driver().visible("lockedMark"));
    EXPECT_TRUE(driver().visible("cabidoor1"));
}

TEST_F(SoundCues, ARefusedItemSoundsAndShowsTheRefusal) {
    play({"Pushtotulip", "Pushvase1", "Pushitemclose", "Tulipitem", "PushBackto1", "Pushtoroom4", "Pushtoroom3",
          "Pushtodining", "PushBacktokitchen", "Pushtodish"});
    EXPECT_THAT(listen("Pushsetice").audible, ElementsAre("Refuse"));
    EXPECT_TRUE(driver().visible("refusedMark"));
    EXPECT_TRUE(driver().visible("tulip_item")) << "the tulip stays in the bar";
}

TEST_F(SoundCues, CaptionsShowInTheGamesLanguageOnceSwitchedOnAndStayOn) {
    for (const char* language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        startFresh(AdFill::Off, language);
        switchCaptionsOn();
        EXPECT_TRUE(driver().object("captionsOffbtn").activeSelf());
        press("Pushlock");
        EXPECT_TRUE(driver().visible("captionLine"));
        EXPECT_EQ(caption(), std::string(language) == "ja" ? "［カギがかかっている］" : "[Locked]");
        driver().wait(1.5);
        EXPECT_FALSE(driver().visible("captionLine"));
        driver().game().runtime().requestSceneLoad("SUNNYVILLA");
        driver().wait(1);
        press("Pushhowto");
        EXPECT_TRUE(driver().object("captionsOffbtn").activeSelf()) << "captions stay on when the scene is loaded again";
        press("PushsetBtn");
        EXPECT_TRUE(driver().visible("captionLine")) << "the menu's own sound is captioned";
    }
}

}  // namespace
}  // namespace sv::play
