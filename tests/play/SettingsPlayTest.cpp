// The menu's sound switches and the how-to panel, as a player hears them: the effects switch
// mutes the controller's tagged sounds (their plays are still made, silently), the music
// switch stops the music, and a relaunch brings both back as authored.

#include "tests/play/MainScenePlay.h"

#include "platform/audio/SoundSource.h"

namespace sv::play {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Settings : public MainScenePlay {
protected:
    // One entry for each sound source on GameManager, in the order getAll gives them, so a single
    // source left out by the switch fails the Each check.
    std::vector<bool> effectsMuted() {
        std::vector<bool> muted;
        for (const SoundSource* s : driver().object("GameManager").getAll<SoundSource>()) muted.push_back(s->isMuted());
        return muted;
    }
    // The music has its source on another object than the effects, which is why the two switches
    // can be checked apart.
    bool musicMuted() { return driver().object("BGMPanel").get<SoundSource>()->isMuted(); }
    // Adds one for each looped play of the BGM clip in the whole record. Starts made before the
    // test's own taps are in it too, so compare two readings and not the bare number.
    std::size_t musicStarts() {
        std::size_t starts = 0;
        for (const PlayRecord& r : driver().game().audio().record()) starts += r.looped && r.clip == "BGM";
        return starts;
    }
    void goToNapkin() { play({"Pushtoroom2", "Pushtofan1"}); }
};

TEST_F(Settings, TheEffectsSwitchMutesTheGamesSoundsButNotTheMusicAndUnmutesThem) {
    EXPECT_THAT(listen("PushsetBtn").audible, ElementsAre("Keyboard"));
    // The switch sits in the menu, so the menu must be open before this press.
    press("MuteSFX");
    EXPECT_TRUE(driver().visible("unmutebtn"));
    EXPECT_FALSE(driver().visible("mutebtn"));
    EXPECT_THAT(effectsMuted(), Each(true));
    EXPECT_FALSE(musicMuted());
    press("PushcloseBtn");

    goToNapkin();
    // A muted play still reaches the record, under `muted` instead of `audible`. Checking both
    // lists tells a silenced sound from one that was never asked for.
    const Heard whileMuted = listen("Pushnapkin");
    EXPECT_THAT(whileMuted.audible, IsEmpty());
    EXPECT_THAT(whileMuted.muted, ElementsAre("Soft"));
    press("Pushnapkinclose");

    // The mute outlasts the closing of the menu: its own opening sound is silent as well.
    EXPECT_THAT(listen("PushsetBtn").muted, ElementsAre("Keyboard"));
    press("UnmuteSFX");
    EXPECT_TRUE(driver().visible("mutebtn"));
    EXPECT_FALSE(driver().visible("unmutebtn"));
    EXPECT_THAT(effectsMuted(), Each(false));
    press("PushcloseBtn");
    // The napkin's view was not left while the menu was open, so no second walk is needed.
    EXPECT_THAT(listen("Pushnapkin").audible, ElementsAre("Soft"));
}

TEST_F(Settings, TheMusicSwitchStopsTheMusicAndStartsItAgain) {
    EXPECT_TRUE(driver().visible("BGMPanel"));
    const std::size_t starts = musicStarts();
    play({"PushsetBtn", "PushBGMoff"});
    EXPECT_FALSE(driver().visible("BGMPanel"));
    EXPECT_TRUE(driver().visible("BGMonbtn"));
    EXPECT_FALSE(driver().visible("BGMoffbtn"));

    press("PushBGMon");
    EXPECT_TRUE(driver().visible("BGMPanel"));
    // Exactly one new start: none would mean silence, two would mean the music was started twice.
    EXPECT_EQ(musicStarts(), starts + 1);
    EXPECT_TRUE(driver().visible("BGMoffbtn"));
    EXPECT_FALSE(driver().visible("BGMonbtn"));
}

TEST_F(Settings, ARelaunchStartsWithTheHowToPanelSoundAndMusicAsAuthored) {
    // Both switches are left off on purpose, so that whatever is on after the restart was not
    // carried over.
    play({"PushsetBtn", "MuteSFX", "PushBGMoff"});
    driver().restart();
    EXPECT_TRUE(driver().visible("howto"));
    EXPECT_EQ(reachable(), (Handlers{"Pushhowto"})) << "the panel covers the game until it is closed";
    press("Pushhowto");
    EXPECT_FALSE(driver().visible("howto"));

    EXPECT_THAT(effectsMuted(), Each(false));
    EXPECT_TRUE(driver().visible("BGMPanel"));
    press("PushsetBtn");
    for (const char* shown : {"mutebtn", "BGMoffbtn"}) EXPECT_TRUE(driver().visible(shown)) << shown;
    for (const char* hidden : {"unmutebtn", "BGMonbtn"}) EXPECT_FALSE(driver().visible(hidden)) << hidden;
    press("PushcloseBtn");
    goToNapkin();
    EXPECT_THAT(listen("Pushnapkin").audible, ElementsAre("Soft"));
}

}  // namespace
}  // namespace sv::play
