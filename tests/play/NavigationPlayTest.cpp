// Walking the entrance by its arrows and by tapping what a view shows: the ring turns both
// ways, every side view is left the way it was entered, no step makes a sound, and the
// player always sees exactly one view.

#include "tests/play/MainScenePlay.h"

namespace sv::play {
namespace {

using ::testing::ElementsAre;

class Navigation : public MainScenePlay {
protected:
    struct Step {
        const char* tap;  // an arrow or what the view shows
        const char* view;  // the one view seen after it
    };
    void walk(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            driver().tap(step.tap);
            EXPECT_THAT(views(), ElementsAre(step.view)) << "after a tap on " << step.tap;
        }
    }
    std::size_t soundsSoFar() { return driver().game().audio().record().size(); }
};

TEST_F(Navigation, TheRingTurnsBothWaysAndNoStepMakesASound) {
    const std::size_t sounds = soundsSoFar();
    walk({{"r1right", "Room2"}, {"r2right", "Room3"}, {"r3right", "Room4"}, {"r4right", "Room1"}});
    walk({{"r1left", "Room4"}, {"r4left", "Room3"}, {"r3left", "Room2"}, {"r2left", "Room1"}});
    walk({{"r1right", "Room2"}, {"r2left", "Room1"}, {"r1left", "Room4"}, {"r4right", "Room1"}});
    EXPECT_EQ(soundsSoFar(), sounds);
}

TEST_F(Navigation, EverySideViewIsLeftByItsWayBackToTheViewItWasEnteredFrom) {
    struct SideView {
        std::vector<Step> toParent;
        Step in;
        Step back;
    };
    const std::vector<Step> toRoom2 = {{"r1right", "Room2"}};
    const std::vector<Step> toRoom3 = {{"r1left", "Room4"}, {"r4left", "Room3"}};
    const SideView sideViews[] = {
        {{}, {"r1table", "Roomtulip"}, {"tulipback", "Room1"}},
        {{}, {"r1cabinet", "Roomcabinet"}, {"cabinetback", "Room1"}},
        {toRoom2, {"r2sofa", "Roomfan1"}, {"fan1back", "Room2"}},
        {toRoom2, {"r2corridor", "Roomfan2"}, {"fan2back", "Room2"}},
        {toRoom2, {"r2patio", "Roomfan3"}, {"fan3back", "Room2"}},
        {toRoom3, {"r3armchair", "Roomhandbag"}, {"handbagback", "Room3"}},
        {toRoom3, {"r3doorway", "Roomdining"}, {"diningback", "Room3"}},
    };
    for (const SideView& side : sideViews) {
        SCOPED_TRACE(side.in.view);
        relaunch();
        const std::size_t sounds = soundsSoFar();
        walk(side.toParent);
        walk({side.in, side.back, side.in, side.back});
        EXPECT_EQ(soundsSoFar(), sounds);
    }
}

}  // namespace
}  // namespace sv::play
