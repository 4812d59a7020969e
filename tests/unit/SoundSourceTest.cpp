/*
 * Checks two behaviours of sound sources in small scenes written inline as JSON: which sources a
 * tree search returns while objects are switched on and off, and what the audio record holds after
 * muted and unmuted plays. Each test builds a World from one scene file, loads it before touching
 * its objects, then acts and compares. The record keeps growing within a test, so the later checks
 * count from a remembered size.
 */
#include "platform/audio/SoundSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/World.h"

namespace sv::test {
namespace {

using ::testing::ElementsAre;

// Joins object and clip as "first:Beep", so one list comparison checks the sources, their clips
// and their order.
std::vector<std::string> describe(const std::vector<SoundSource*>& sources) {
    std::vector<std::string> out;
    for (const SoundSource* s : sources) out.push_back(s->object().name() + ":" + s->clip.value());
    return out;
}

TEST(SoundSource, SearchFindsSourcesOnEffectivelyActiveObjectsInTreeOrder) {
    World world({{"Fixture/scene.json", sceneFile("Fixture", R"(
        {"name": "first", "soundSource": [{"clip": "Beep"}, {"clip": "Tick"}]},
        {"name": "shut", "active": false, "children": [
          {"name": "inside", "soundSource": {"clip": "Beep"}}]},
        {"name": "deep", "children": [{"name": "mid", "children": [
          {"name": "leaf", "soundSource": {"clip": "Tick"}}]}]},
        {"name": "off", "active": false, "soundSource": {"clip": "Beep"}},
        {"name": "last", "soundSource": {"clip": "Music"}})")}});
    world.load("Fixture");
    Scene& scene = world.scene();

    EXPECT_THAT(describe(scene.componentsOnActiveObjects<SoundSource>()),
                ElementsAre("first:Beep", "first:Tick", "leaf:Tick", "last:Music"));
    // "inside" was held back only by its parent, so opening "shut" brings it in. Closing "mid"
    // drops "leaf" below it. "off" stays out both times by its own flag.
    world.object("shut").setActive(true);
    world.object("mid").setActive(false);
    EXPECT_THAT(describe(scene.componentsOnActiveObjects<SoundSource>()),
                ElementsAre("first:Beep", "first:Tick", "inside:Beep", "last:Music"));
}

TEST(SoundSource, PlaysOnceAndAMutedPlayIsRecordedButNotHeard) {
    World world({{"Fixture/scene.json", sceneFile("Fixture", R"(
        {"name": "bell", "soundSource": {"clip": "Beep"}},
        {"name": "hushed", "soundSource": {"clip": "Tick", "mute": true}})")}});
    world.load("Fixture");
    auto& bell = world.get<SoundSource>("bell");
    auto& hushed = world.get<SoundSource>("hushed");

    bell.play();
    hushed.play();
    EXPECT_TRUE(world.audio().playedSince(0, "Beep"));
    EXPECT_FALSE(world.audio().playedSince(0, "Tick")) << "a muted play is not heard";
    // Stops the test on a wrong size, because the next line indexes the second entry.
    ASSERT_EQ(world.audio().record().size(), 2u);
    EXPECT_TRUE(world.audio().record()[1].muted);

    hushed.setMute(false);
    bell.setMute(true);
    // Counts from here, so that the Beep heard earlier cannot satisfy the check on the now muted
    // bell.
    const std::size_t mark = world.audio().record().size();
    bell.play();
    hushed.play();
    EXPECT_FALSE(world.audio().playedSince(mark, "Beep"));
    EXPECT_TRUE(world.audio().playedSince(mark, "Tick"));
}

}  // namespace
}  // namespace sv::test
