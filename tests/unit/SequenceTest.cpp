// Timed sequences: when they run, when they resume, and who they belong to.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Field.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "tests/support/CaseName.h"
#include "tests/support/Probe.h"
#include "tests/support/World.h"

namespace sv::test {
namespace {

using ::testing::ElementsAre;

// Go starts a sequence that notes the frame it begins in and the frames it resumes in,
// waiting `delay` and then `delay` again. Its object's name tells the instances apart.
class Stepper : public Component {
public:
    SV_FIELD(Number, delay, 0.5f);
    // Run copies this when it starts, so a change made while a run waits affects later runs and
    // not the one already waiting.
    SV_FIELD(Flag, fails, false);
    void Go() { start(Run()); }
    void GoNested() { start(Nest()); }

private:
    // Runs inside start() up to the first co_await, which is why "begins" carries the frame of the
    // tap. The count in `steps` lives in the coroutine, so two runs on one object number their
    // steps separately.
    Task Run() {
        // Must be read before the first wait: the throwing test clears the field while this run is
        // suspended and still expects it to throw.
        const bool failing = fails;
        int steps = 0;
        note("begins", steps);
        co_await wait(delay);
        note("resumes", ++steps);
        if (failing) throw std::runtime_error("the lid is stuck");
        co_await wait(delay);
        note("resumes", ++steps);
    }
    Task Nest() {
        note("outer begins", 0);
        // A wait of zero still gives up the frame, so the rest of Nest goes on in the next one.
        co_await wait(0);
        // The inner run reaches its own first wait before start() returns, so its "begins" is
        // logged ahead of "outer resumes", both in the same frame.
        start(Run());
        note("outer resumes", 1);
    }
    void note(const char* what, int step) {
        log().info(object().name() + " " + what + " " + std::to_string(step) + " at " + std::to_string(runtime().frame()));
    }
};

void registerClasses(ClassRegistry& registry) {
    registry.add<Stepper>("Stepper").handler("Go", &Stepper::Go).handler("GoNested", &Stepper::GoNested);
}

// One stepper per object named in `names`, each a tap target that calls Go.
Files steppers(const std::string& stepperFields, const std::vector<std::string>& names) {
    std::string objects;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& n = names[i];
        // Objects stand 200 apart and are 100 wide, so a tap on one cannot land on its neighbour.
        // Names go into the JSON unescaped and must hold no quotes or backslashes.
        objects += std::string(i ? "," : "") + R"({"name": ")" + n + R"(", "pos": [)" + std::to_string(200 * i) +
                   R"(, 0], "size": [100, 100], "image": {}, "Stepper": )" + stepperFields +
                   R"(, "button": {"onClick": [")" + n + R"(:Stepper.Go"]}})";
    }
    return {{"Fixture/scene.json", sceneFile("Fixture", objects)}};
}

struct WaitCase {
    const char* delay;  // as content writes it
    // At least 1, since even a zero wait ends in a later frame. At 60 frames a second, 0.5 s is 30
    // frames and 0.01 s, less than one frame, rounds up to 1.
    int framesLater;    // the frame it resumes in, counted from the frame that started it
};

class SequenceWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(SequenceWait, RunsToItsFirstWaitAtOnceAndResumesInTheFirstFrameThatReachesTheEnd) {
    const WaitCase c = GetParam();
    World world(steppers(std::string(R"({"delay": )") + c.delay + "}", {"a"}), registerClasses);
    world.load("Fixture");
    world.frames(10);
    world.tap("a");  // frame 10
    EXPECT_THAT(hooksOf(world.log(), "a"), ElementsAre("begins 0 at 10")) << "runs to its first wait in the tap's frame";
    // Covers both waits with five frames to spare, so a surplus resume just after the second would
    // show up in the list.
    world.frames(2 * c.framesLater + 5);
    const int first = 10 + c.framesLater, second = first + c.framesLater;
    EXPECT_THAT(hooksOf(world.log(), "a"),
                ElementsAre("begins 0 at 10", "resumes 1 at " + std::to_string(first), "resumes 2 at " + std::to_string(second)));
}

INSTANTIATE_TEST_SUITE_P(Delays, SequenceWait,
                         ::testing::Values(WaitCase{"0.5", 30}, WaitCase{"0.2", 12}, WaitCase{"1.0", 60},
                                           WaitCase{"0.35", 21}, WaitCase{"0.0166666667", 1}, WaitCase{"0", 1},
                                           WaitCase{"0.01", 1}),
                         [](const auto& info) { return "Wait" + caseName(info.param.delay); });

TEST(Sequence, InstancesRunIndependentlyAndKeepRunningWhileTheirObjectIsHidden) {
    World world(steppers(R"({"delay": 0.5})", {"a", "b"}), registerClasses);
    world.load("Fixture");
    world.frames(10);
    world.tap("a");  // frame 10
    // The tap took frame 10 and these are 11 to 14, which puts the next tap in frame 15.
    world.frames(4);
    world.tap("a");  // frame 15: a second run of the same sequence on the same behaviour
    world.frames(4);
    world.tap("b");  // frame 20
    // Both runs on "a" are still in their first wait here, due at 40 and 45, so all four of their
    // resumes happen while the object is hidden.
    world.object("a").setActive(false);
    world.frames(80);

    EXPECT_THAT(hooksOf(world.log(), "a"), ElementsAre("begins 0 at 10", "begins 0 at 15", "resumes 1 at 40", "resumes 1 at 45",
                                                      "resumes 2 at 70", "resumes 2 at 75"));
    EXPECT_THAT(hooksOf(world.log(), "b"), ElementsAre("begins 0 at 20", "resumes 1 at 50", "resumes 2 at 80"));
    EXPECT_EQ(world.scene().scheduler().running(), 0u) << "finished sequences are gone";
}

TEST(Sequence, ASequenceThatThrowsIsEndedAndLoggedWithoutStoppingOthers) {
    World world(steppers(R"({"delay": 0.1, "fails": true})", {"a"}), registerClasses);
    world.load("Fixture");
    world.tap("a");
    // Changes the field between the taps: the run from frame 0 has already copied true, the one
    // from frame 1 copies false.
    world.object("a").get<Stepper>()->fails = false;
    world.tap("a");
    world.frames(20);
    // A wait of 0.1 s is 6 frames. The first run resumes at 6 and throws, so it has no second
    // resume at 12, while the other goes on to 7 and 13.
    EXPECT_THAT(hooksOf(world.log(), "a"), ElementsAre("begins 0 at 0", "begins 0 at 1", "resumes 1 at 6", "resumes 1 at 7", "resumes 2 at 13"));
    EXPECT_TRUE(world.log().contains("A sequence of Stepper on 'a' failed: the lid is stuck"));
}

TEST(Sequence, ASequenceStartedByASequenceRunsAtOnceAndWaitsForALaterFrame) {
    World world({{"Fixture/scene.json", sceneFile("Fixture", R"(
                    {"name": "a", "size": [100, 100], "image": {}, "Stepper": {"delay": 0}, "button": {"onClick": ["Stepper.GoNested"]}})")}},
                registerClasses);
    world.load("Fixture");
    world.tap("a");
    world.frames(3);
    EXPECT_THAT(hooksOf(world.log(), "a"),
                ElementsAre("outer begins 0 at 0", "begins 0 at 1", "outer resumes 1 at 1", "resumes 1 at 2", "resumes 2 at 3"));
}

}  // namespace
}  // namespace sv::test
