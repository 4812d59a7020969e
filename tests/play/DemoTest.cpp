// The demo scenes played through the headless driver: every mechanism they show.

#include <gtest/gtest.h>

#include "tests/support/World.h"
#include "app/Driver.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace sv {
namespace {

using test::TempDir;

// Each test passes its own directory, so saved flags stay within that test; declaring it before
// the Driver makes it outlive the Driver.
Options demo(const TempDir& dir) {
    Options o;
    o.scene = "Demo";
    o.saveDir = dir.path() / "save";
    return o;
}

// Nothing here is checked for null, so the named object must carry an Image with a sprite set.
std::string spriteOf(Driver& d, const char* name) { return d.object(name).get<Image>()->sprite.get()->name; }

TEST(DemoPlay, TheDialOpensTheDoorForGoodAndTheDoorLeadsToTheGarden) {
    const TempDir dir;
    Driver d(demo(dir));
    EXPECT_FALSE(d.object("door").get<Button>()->interactable());
    EXPECT_THROW(d.press("PushtoScene"), DriverError);
    d.press("Pushdial");
    EXPECT_EQ(spriteOf(d, "dial"), "demo_dial_1");
    EXPECT_TRUE(d.played("Item"));
    // One press left the dial at demo_dial_1; this second one must set the flag that opens the
    // door.
    d.press("Pushdial");
    EXPECT_TRUE(d.flag("Gotdemodoor"));
    // The restart separates what lasts from what does not: the dial is back at demo_dial_0, yet
    // the door can be pressed.
    d.restart();
    EXPECT_EQ(spriteOf(d, "dial"), "demo_dial_0");
    d.press("PushtoScene");
    EXPECT_EQ(d.sceneName(), "Demo2");
    d.press("PushtoScene");
    EXPECT_EQ(d.sceneName(), "Demo");
}

TEST(DemoPlay, TheCloseUpCoversTheRoomButNotTheInventory) {
    const TempDir dir;
    Driver d(demo(dir));
    d.press("PushopenCloseup");
    EXPECT_TRUE(d.visible("closeup"));
    EXPECT_THROW(d.tap("lamp"), DriverError);
    d.tap("lemon");
    d.press("PushcloseCloseup");
    EXPECT_TRUE(d.visible("lemonMark"));
    EXPECT_FALSE(d.visible("keyMark"));
}

TEST(DemoPlay, TheBallBouncesForASecondAndTheLampFadesInAndOut) {
    const TempDir dir;
    Driver d(demo(dir));
    d.press("Pushbounce");
    EXPECT_TRUE(d.visible("ball"));
    d.wait(0.5);
    EXPECT_TRUE(d.visible("ball"));
    // 0.5 + 0.6 = 1.1 s since the press, just past the second the ball stays up.
    d.wait(0.6);
    EXPECT_FALSE(d.visible("ball"));
    EXPECT_TRUE(d.logged("bounce down"));

    // Reads the alpha afresh on each call; the exact comparisons need the fade to end on 0 and 1
    // precisely.
    const auto glow = [&] { return d.object("glow").get<Image>()->color.value().a; };
    EXPECT_EQ(glow(), 0.0f);
    d.press("Pushlamp");
    d.wait(1.0);
    EXPECT_EQ(glow(), 1.0f);
    d.wait(2.0);
    EXPECT_EQ(glow(), 0.0f);
}

}  // namespace
}  // namespace sv
