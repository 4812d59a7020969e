// The settings menu: panel, effect-sound and music switches, how-to panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/GameManagerScene.h"

namespace {

using sv::testing::GameManagerWorld;
using Events = std::vector<std::string>;

// Clearing first keeps the scene start and earlier presses out of the result, so a test compares
// the events of this one press.
Events pressed(GameManagerWorld& w, const std::string& handler) {
    w.events().clear();
    w.press(handler);
    return w.events().take();
}

// Asks the object's own sound source, because the buttons can swap without any source being muted.
// The object must have a source, as the pointer is used unchecked.
bool muted(GameManagerWorld& w, const char* object) { return w.object(object).get<sv::SoundSource>()->isMuted(); }

TEST(GameManagerSettings, MenuMusicAndHowToButtonsShowAndHideTheirObjects) {
    struct Case {
        const char* handler;
        Events events;
    };
    // The rows run in one world without preparation, so their order matters: menuPanel must be
    // opened by the first row before PushcloseBtn can hide it, and the music must go off before it
    // can come on.
    const std::vector<Case> cases = {
        {"PushsetBtn", {"+menuPanel", "play:Keyboard"}},
        {"PushBGMoff", {"-BGMPanel", "+BGMonbtn", "-BGMoffbtn"}},
        {"PushBGMon", {"+BGMPanel", "-BGMonbtn", "+BGMoffbtn"}},
        {"PushcloseBtn", {"-menuPanel"}},
        {"Pushhowto", {"-howto"}},
    };
    GameManagerWorld w;
    w.start();
    for (const Case& c : cases) EXPECT_EQ(pressed(w, c.handler), c.events) << c.handler;
}

TEST(GameManagerSettings, EffectSwitchWithoutAChapterTwoControllerSwapsButtonsOnly) {
    GameManagerWorld w;
    w.start();
    EXPECT_EQ(pressed(w, "MuteSFX"), (Events{"-mutebtn", "+unmutebtn"}));
    // The switch looks the same to the player, but without the second controller no source on the
    // GameManager object changes.
    for (const auto* source : w.object("GameManager").getAll<sv::SoundSource>()) EXPECT_FALSE(source->isMuted());
    EXPECT_EQ(pressed(w, "UnmuteSFX"), (Events{"-unmutebtn", "+mutebtn"}));
}

TEST(GameManagerSettings, EffectSwitchMutesTheTaggedSourcesThroughTheChapterTwoController) {
    GameManagerWorld w({.withSecManager = true});
    w.start();
    w.press("MuteSFX");
    EXPECT_TRUE(muted(w, "sfx1"));
    EXPECT_TRUE(muted(w, "sfx2"));
    EXPECT_FALSE(muted(w, "music"));  // untagged
    // Being on the controller does not make a source an effect: this one stays audible while sfx1
    // and sfx2 fall silent.
    EXPECT_FALSE(w.object("GameManager").get<sv::SoundSource>()->isMuted());
    // The switch is also kept in a static member, which belongs to the class and not to this
    // world, so it must be followed back to false below.
    EXPECT_TRUE(game::SecManager::muteSFX);

    w.press("UnmuteSFX");
    EXPECT_FALSE(muted(w, "sfx1"));
    EXPECT_FALSE(muted(w, "sfx2"));
    EXPECT_TRUE(w.visible("mutebtn"));
    EXPECT_FALSE(w.visible("unmutebtn"));
    EXPECT_FALSE(game::SecManager::muteSFX);
}

TEST(GameManagerSettings, ANewSceneStartsAudibleWhateverTheSwitchShowedBefore) {
    GameManagerWorld w({.withSecManager = true});
    w.start();
    w.press("MuteSFX");
    // The restart comes while effects are muted; the new scene must have audible sources and offer
    // the mute button again.
    w.restart();
    EXPECT_FALSE(muted(w, "sfx1"));
    EXPECT_TRUE(w.visible("mutebtn"));
    w.press("UnmuteSFX");  // the class-wide value outlives the test
}

}  // namespace
