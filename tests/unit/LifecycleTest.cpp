// The behaviour lifecycle and the order of one frame.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Field.h"
#include "tests/support/Probe.h"
#include "tests/support/World.h"

namespace sv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Hides its own object as soon as it wakes (a panel that starts closed).
class HidesItself : public Component {
protected:
    // Runs in the middle of waking, before the object has been enabled. The component stands ahead
    // of Probe in the scene data, and the probe's hooks are expected not to run at all during that
    // activation.
    void onAwake() override { object().setActive(false); }
};

// Writes every stage of a frame it takes part in to the log.
class Stages : public Component {
public:
    SV_FIELD(TextField, next);
    // The sequence runs up to its first co_await inside this call, which is why "sequence begins"
    // is logged straight after "tap" and ahead of the frame's "update".
    void Tapped() {
        note("tap");
        start(Run());
    }

protected:
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onDestroy() override { note("destroy"); }
    bool wantsUpdate() const override { return true; }

private:
    Task Run() {
        note("sequence begins");
        // A wait of zero still gives up the rest of the frame: the sequence resumes in the next
        // one, after its update stage.
        co_await wait(0);
        note("sequence resumes");
        // Added during the sequence stage, the animation runs in the same frame, because
        // animations come after sequences.
        scene().addAnimation([this](double) {
            note("animation");
            return false;
        });
        // The load is a request, not an immediate switch. The old scene is still drawn once more,
        // and this component is destroyed after that.
        runtime().requestSceneLoad(next);
    }
    void note(const std::string& what) { log().info(what); }
};

void registerClasses(ClassRegistry& registry) {
    registerProbe(registry);
    registry.add<HidesItself>("HidesItself");
    registry.add<Stages>("Stages").handler("Tapped", &Stages::Tapped);
}

// "shown" covers 200 by 200 so that a tap at its centre reaches the button. "later" starts hidden
// with one child that is active in itself and one that is not, which separates an object's own
// flag from its parent's.
const Files kScenes = {
    {"Fixture/scene.json", sceneFile("Fixture", R"(
        {"name": "shown", "size": [200, 200], "Probe": {}, "image": {}, "button": {"onClick": ["shown:Probe.Tapped"]}},
        {"name": "later", "active": false, "Probe": {}, "children": [
          {"name": "inner", "Probe": {}},
          {"name": "nested", "active": false, "Probe": {}}]},
        {"name": "shy", "HidesItself": {}, "Probe": {}, "children": [{"name": "shyChild", "Probe": {}}]})")},
    {"Other/scene.json", sceneFile("Other", R"({"name": "other", "Probe": {}})")},
};

TEST(Lifecycle, AwakeEnableStartUpdateDisableDestroyInOrder) {
    World world(kScenes, registerClasses);
    world.load("Fixture");
    // Queued before any frame has run, so the log can show that start comes ahead of the tap.
    world.runtime().queueTap(world.object("shown").screenRect().centre());
    world.frame();
    world.object("shown").setActive(false);
    world.frame();
    world.object("shown").setActive(true);
    world.frame();
    // Leaving the scene destroys the shown object without a disable first, and needs no further
    // frame to do it.
    world.load("Other");

    EXPECT_THAT(hooksOf(world.log(), "shown"),
                ElementsAre("awake", "enable", "start", "tapped", "update",  // first frame: start before the tap
                            "disable",                                       // hidden: no update
                            "enable", "update",                              // shown again: no second awake or start
                            "destroy"));                                     // the scene is left
}

TEST(Lifecycle, AwakeWaitsForTheFirstActivationAndStartForTheFrameAfterIt) {
    World world(kScenes, registerClasses);
    world.load("Fixture");
    world.frames(2);
    EXPECT_THAT(hooksOf(world.log(), "inner"), IsEmpty()) << "nothing runs under an inactive parent";

    // Sets the object's own flag only; its hooks wait until the parent is active too.
    world.object("nested").setActive(true);
    EXPECT_THAT(hooksOf(world.log(), "nested"), IsEmpty()) << "its parent is still hidden";

    // Marks the current end of the log, so that the later checks read just the lines added from
    // here on.
    const std::size_t mark = world.log().count();
    // One call wakes the whole active subtree at once, "nested" included, since its own flag was
    // set above. Start is left for the next frame.
    world.object("later").setActive(true);
    EXPECT_THAT(hooksOf(world.log(), "later", mark), ElementsAre("awake", "enable"));
    EXPECT_THAT(hooksOf(world.log(), "nested", mark), ElementsAre("awake", "enable"));
    world.frame();
    EXPECT_THAT(hooksOf(world.log(), "inner", mark), ElementsAre("awake", "enable", "start", "update"));

    // Hiding and showing with no frame between still gives both a disable and an enable; the two
    // do not cancel out.
    world.object("later").setActive(false);
    world.object("later").setActive(true);
    world.frame();
    EXPECT_THAT(hooksOf(world.log(), "inner", mark),
                ElementsAre("awake", "enable", "start", "update", "disable", "enable", "update"));
}

TEST(Lifecycle, AnObjectThatHidesItselfWhileWakingLeavesTheRestAsleep) {
    World world(kScenes, registerClasses);
    world.load("Fixture");
    world.frame();
    EXPECT_FALSE(world.object("shy").activeSelf());
    EXPECT_THAT(hooksOf(world.log(), "shy"), IsEmpty());
    EXPECT_THAT(hooksOf(world.log(), "shyChild"), IsEmpty());

    // HidesItself has already had its awake, so this activation does not hide the object again and
    // the probes run their full course.
    world.object("shy").setActive(true);
    world.frame();
    EXPECT_THAT(hooksOf(world.log(), "shy"), ElementsAre("awake", "enable", "start", "update"));
    EXPECT_THAT(hooksOf(world.log(), "shyChild"), ElementsAre("awake", "enable", "start", "update"));
}

TEST(Lifecycle, AFrameRunsStartTapsUpdateSequencesAnimationsDrawLoadThenBetweenFrameWork) {
    World world({{"Fixture/scene.json", sceneFile("Fixture", R"(
                    {"name": "stages", "Stages": {"next": "Other"}, "image": {}, "button": {"onClick": ["Stages.Tapped"]}})")},
                 {"Other/scene.json", sceneFile("Other", R"({"name": "other", "Probe": {}})")}},
                registerClasses);
    world.load("Fixture");
    Runtime& runtime = world.runtime();
    runtime.setDrawHook([&] { world.log().info("draw"); });
    runtime.addBetweenFrames([&] { world.log().info("between"); });

    // Frame one ends with the sequence waiting. Frame two resumes it, animates, draws and then
    // swaps the scenes before the between-frame work. Frame three starts "other". Both hooks
    // belong to the runtime, so they outlast the swap.
    runtime.queueTap(world.object("stages").screenRect().centre());  // before the first frame
    world.frames(3);

    EXPECT_THAT(world.logSince(),
                ElementsAre("start", "tap", "sequence begins", "update", "draw", "between",
                            "update", "sequence resumes", "animation", "draw",
                            "destroy", "other awake", "other enable", "between",
                            "other start", "other update", "draw", "between"));
}

}  // namespace
}  // namespace sv::test
