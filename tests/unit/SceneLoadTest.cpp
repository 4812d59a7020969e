// Scene loads by name: when they happen and what survives them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Field.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveStore.h"
#include "tests/support/Probe.h"
#include "tests/support/World.h"

namespace sv::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Leave asks for the next scene, then goes on with its own steps; its sequences note each
// step, so that a sequence surviving the load would show in the log.
class Leaver : public Component {
public:
    // Set from each scene's JSON: scene One names Two here and Two names One, so either scene
    // could lead to the other.
    SV_FIELD(TextField, next);
    // Leave uses the door without a null check, so a scene in which Leave runs needs an object for
    // this field to refer to.
    SV_FIELD(ObjectRef, door);
    void Leave() {
        // Runs Linger up to its first wait at once, which is why "lingers 0" comes before "still
        // in One" in the expected log.
        start(Linger());
        runtime().requestSceneLoad(next);
        door->setActive(false);
        services().save.record("GotLeft");
        note("still in " + scene().name() + ", door " + (door->activeSelf() ? "open" : "shut"));
    }

protected:
    // Compares the runtime's current scene with the object's own, so the log tells whether
    // teardown comes before or after the switch to the new scene.
    void onDestroy() override { note(runtime().scene() == &scene() ? "destroy, still current" : "destroy, already gone"); }

private:
    // Has no end of its own: only the destruction of its scene can stop it, so a "lingers 1" after
    // the load would betray a survivor.
    Task Linger() {
        for (int i = 0;; ++i) {
            note("lingers " + std::to_string(i));
            co_await wait(0);
        }
    }
    void note(const std::string& what) { log().info(object().name() + " " + what); }
};

// Starts a timed sequence while it wakes, before the scene's first frame.
class EarlyRiser : public Component {
protected:
    void onAwake() override { start(Rise()); }

private:
    Task Rise() {
        co_await wait(1.0);
        // The frame number in the message lets a test work out when the wait began.
        log().info("riser up at " + std::to_string(runtime().frame()));
    }
};

void registerClasses(ClassRegistry& registry) {
    registerProbe(registry);
    registry.add<Leaver>("Leaver").handler("Leave", &Leaver::Leave);
    registry.add<EarlyRiser>("EarlyRiser");
}

// Both scenes have a gm and a door, so the same names can be looked up on either side of the load.
// Only the gm of One has a button to tap.
const Files kScenes = {
    {"One/scene.json", sceneFile("One", R"(
        {"name": "gm", "size": [100, 100], "image": {}, "Leaver": {"next": "Two"}, "button": {"onClick": ["Leaver.Leave"]}},
        {"name": "door"})")},
    {"Two/scene.json", sceneFile("Two", R"(
        {"name": "gm", "Leaver": {"next": "One"}},
        {"name": "door"},
        {"name": "arrival", "Probe": {}},
        {"name": "riser", "EarlyRiser": {}})")},
};

TEST(SceneLoad, ALoadAskedForInAHandlerHappensAfterTheHandlerAndTheRestOfTheFrame) {
    World world(kScenes, registerClasses);
    world.load("One");
    world.frames(3);
    const std::size_t mark = world.log().count();
    world.tap("gm");  // frame 3
    EXPECT_EQ(world.scene().name(), "Two");
    EXPECT_TRUE(world.save().has("GotLeft")) << "the handler's steps after the request ran";
    EXPECT_TRUE(world.object("door").activeSelf()) << "the new scene starts as authored";
    // The exact list also fixes the order: the old scene is destroyed while still current, and
    // after that the new one wakes.
    EXPECT_THAT(world.logSince(mark), ElementsAre("gm lingers 0", "gm still in One, door shut", "gm destroy, still current",
                                                  "arrival awake", "arrival enable"));

    world.frames(5);
    EXPECT_THAT(hooksOf(world.log(), "gm", mark), Not(Contains("lingers 1"))) << "the old scene's sequence is gone";
    // Five frames are far fewer than the 60 of the riser's one-second wait, so its sequence is
    // still running and makes up the count of one.
    EXPECT_EQ(world.scene().scheduler().running(), 1u) << "only the new scene's own sequence runs";
}

TEST(SceneLoad, ASequenceStartedWhileTheSceneWakesCountsFromTheLoad) {
    World world(kScenes, registerClasses);
    world.load("One");
    world.frames(29);
    world.tap("gm");  // frame 29: Two wakes at its end
    // One second is 60 frames, so the riser is due at 29 + 60 = 89; these 70 frames run past that.
    world.frames(70);
    EXPECT_TRUE(world.log().contains("riser up at 89")) << "a 1 s wait from the load at frame 29";
}

TEST(SceneLoad, AFailedLoadKeepsTheRunningSceneAndSaysWhy) {
    World world(kScenes, registerClasses);
    world.load("One");
    // kScenes has no such scene; the request itself does not fail, the error comes when the frame
    // carries it out.
    world.runtime().requestSceneLoad("Nowhere");
    world.frame();
    EXPECT_EQ(world.scene().name(), "One");
    EXPECT_TRUE(world.log().contains("Scene \"Nowhere\" could not be loaded"));
}

}  // namespace
}  // namespace sv::test
