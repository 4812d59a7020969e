// ActiveMirror: a view's far picture of a thing follows the thing's own flag, and is right
// in the first frame the view is shown again, before anything is drawn.

#include <gtest/gtest.h>

#include "platform/ui/ActiveMirror.h"
#include "tests/fixtures/CodeScene.h"

namespace sv {
namespace {

using testing::CodeWorld;
using testing::text;

class ActiveMirrorTest : public ::testing::Test {
protected:
    ActiveMirrorTest()
        : world([](Scene& scene, testing::SceneBinder& bind) {
              SceneObject& near = scene.root().addChild("near");
              near.addChild("thing");
              SceneObject& far = scene.root().addChild("far");
              ActiveMirror& mirror = far.add<ActiveMirror>();
              far.addChild("picture");
              far.addChild("gone");
              bind.set(mirror, "source", text("thing"));
              bind.set(mirror, "target", text("picture"));
              bind.set(mirror, "opposite", text("gone"));
          }) {}

    SceneObject& object(const char* name) { return *world.scene().find(name); }
    bool shownAlike() { return object("picture").activeSelf() && !object("gone").activeSelf(); }
    bool shownOpposite() { return !object("picture").activeSelf() && object("gone").activeSelf(); }

    CodeWorld world;
};

TEST_F(ActiveMirrorTest, FollowsTheSourceFromTheStartAndThroughChanges) {
    world.start();
    EXPECT_TRUE(shownAlike());
    object("thing").setActive(false);
    world.frame();
    EXPECT_TRUE(shownOpposite());
    object("thing").setActive(true);
    world.frame();
    EXPECT_TRUE(shownAlike());
}

// The thing changes while its far view is hidden (the player is in the near view); coming
// back, the far view is right before its first frame is drawn.
TEST_F(ActiveMirrorTest, AViewShownAgainIsRightAtOnce) {
    world.start();
    object("far").setActive(false);
    object("thing").setActive(false);
    world.frame();
    EXPECT_TRUE(object("picture").activeSelf()) << "a hidden view is left alone";
    object("far").setActive(true);
    EXPECT_TRUE(shownOpposite());
}

// A page's own text gives way to the next page: only the opposite is named.
TEST(ActiveMirrorOpposite, AloneItIsShownExactlyWhileTheSourceIsHidden) {
    CodeWorld world([](Scene& scene, testing::SceneBinder& bind) {
        scene.root().addChild("nextPage").setActive(false);
        SceneObject& holder = scene.root().addChild("holder");
        ActiveMirror& mirror = holder.add<ActiveMirror>();
        holder.addChild("caption");
        bind.set(mirror, "source", text("nextPage"));
        bind.set(mirror, "opposite", text("caption"));
    });
    world.start();
    SceneObject& caption = *world.scene().find("caption");
    EXPECT_TRUE(caption.activeSelf());
    world.scene().find("nextPage")->setActive(true);
    world.frame();
    EXPECT_FALSE(caption.activeSelf());
}

}  // namespace
}  // namespace sv
