// Clip animations, animation triggers and value tweens, frame by frame.

#include <gtest/gtest.h>

#include "platform/anim/AnimationTrigger.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/ValueTween.h"
#include "platform/content/Picture.h"
#include "platform/core/Field.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "tests/support/World.h"

namespace sv::test {
namespace {

// Drives clips, triggers and slider tweens in a small scene and checks the resulting state after a
// given number of frames, at 60 to the second. Stage stands in for game code: the scene's two
// buttons call its handlers, Open fires a trigger on the tray and Fill tweens the bar to 100
// within one second. Some tests tap those buttons, while others play or stop the tray's clips
// directly to control what is cut off and when.
class Stage : public Component {
public:
    SV_FIELD(ComponentRef<AnimationTrigger>, tray);
    SV_FIELD(ComponentRef<Slider>, bar);
    // The tray's trigger list maps "open" to the clip "reveal", so the trigger and the clip have
    // different names.
    void Open() { tray->setTrigger("open"); }
    void Fill() { tweenSlider(*bar, 100, 1.0); }
};

// These names are what the scene's onClick entries, such as "Stage.Open", refer to; both sides
// must change together.
void registerClasses(ClassRegistry& registry) {
    registry.add<Stage>("Stage").handler("Open", &Stage::Open).handler("Fill", &Stage::Fill);
}

// An empty target is the tray itself, and "lemon" is its child. "reveal" has a track of each kind,
// and "late" has no key before 0.5 s. "wink" shows the lemon and hides it at its end, "serve"
// shows it for good from 0.5 s, and "nudge" has no track for it at all.
const Files kContent = {
    {"clips/tray.json", R"({"clips": {"reveal": {"tracks": [
        {"target": "lemon", "active": [[0, false], [0.5, true]]},
        {"target": "", "position": [[0, [0, 0]], [1.0, [100, -200]]]},
        {"target": "lemon", "color": [[0, "#ff000000"], [1.0, "#ff0000ff"]]},
        {"target": "", "sprite": [[0, "square"], [0.25, "round"]]}]},
      "late": {"tracks": [
        {"target": "lemon", "active": [[0.5, false]]},
        {"target": "", "position": [[0.5, [0, 0]], [1.0, [100, 0]]]}]},
      "wink": {"tracks": [{"target": "lemon", "active": [[0, true], [1.0, false]]}]},
      "nudge": {"tracks": [{"target": "", "position": [[0, [0, 0]], [1.0, [0, 50]]]}]},
      "serve": {"tracks": [{"target": "lemon", "active": [[0.5, true]]}]}}})"},
    {"Fixture/scene.json", sceneFile("Fixture", R"(
        {"name": "stage", "Stage": {}},
        {"name": "opener", "pos": [-400, -800], "size": [100, 100], "image": {}, "button": {"onClick": ["Stage.Open"]}},
        {"name": "filler", "pos": [400, -800], "size": [100, 100], "image": {}, "button": {"onClick": ["Stage.Fill"]}},
        {"name": "tray", "pos": [300, 500], "size": [400, 100], "image": {"sprite": "wide"},
         "clipAnimation": {"clips": ["reveal", "late", "wink", "nudge", "serve"]}, "animationTrigger": {"triggers": ["open=reveal", "reveal"]},
         "children": [{"name": "lemon", "image": {"color": "#00ff00"}}]},
        {"name": "bar", "slider": {"minValue": 0, "maxValue": 100}})")},
};

struct ClipSample {
    int frame;  // after the frame of the play
    bool lemonShown;
    Vec2 position;
    float lemonAlpha;
    const char* sprite;
    bool playing;
};

TEST(ClipAnimation, KeysSetActivityAndSpriteStepwiseAndMovePositionAndColourLinearly) {
    World world(kContent, registerClasses);
    world.load("Fixture");
    // Lets a second pass before the play, so a clip that ran on the scene's time instead of its
    // own would give wrong samples.
    world.frames(60);
    world.tap("opener");  // frame 60: plays "reveal"; its first keys apply at once

    // Frame 14 is 14/60 = 0.2333 s: x is 100 * 0.2333 = 23.333 and alpha 0.2333, while the sprite
    // is still "square". Frame 15 is exactly 0.25 s, the key that brings "round". At frame 60 the
    // clip ends, and the row for 75 checks that its last values stay.
    const ClipSample samples[] = {
        {0, false, {0, 0}, 0.0f, "square", true},      {14, false, {23.333f, -46.667f}, 0.2333f, "square", true},
        {15, false, {25, -50}, 0.25f, "round", true},  {30, true, {50, -100}, 0.5f, "round", true},
        {60, true, {100, -200}, 1.0f, "round", false}, {75, true, {100, -200}, 1.0f, "round", false},
    };
    int at = 0;
    SceneObject& tray = world.object("tray");
    const Image& lemon = world.get<Image>("lemon");
    for (const ClipSample& s : samples) {
        // Runs only the frames since the previous sample, so the rows must be in ascending order.
        world.frames(s.frame - at);
        at = s.frame;
        SCOPED_TRACE("frame " + std::to_string(s.frame) + " of the clip");
        EXPECT_EQ(world.object("lemon").activeSelf(), s.lemonShown);
        EXPECT_NEAR(tray.localPosition().x, s.position.x, 1e-3);
        EXPECT_NEAR(tray.localPosition().y, s.position.y, 1e-3);
        EXPECT_NEAR(lemon.color.value().a, s.lemonAlpha, 1e-4);
        EXPECT_FLOAT_EQ(lemon.color.value().r, 1.0f);
        ASSERT_NE(tray.get<Image>()->sprite.get(), nullptr);
        EXPECT_EQ(tray.get<Image>()->sprite.get()->name, s.sprite);
        EXPECT_EQ(tray.get<ClipAnimation>()->isPlaying(), s.playing);
    }
}

TEST(ClipAnimation, PlayingAgainRestartsAndUnknownNamesAreLoggedAndIgnored) {
    World world(kContent, registerClasses);
    world.load("Fixture");
    world.tap("opener");
    world.frames(30);
    world.tap("opener");
    // 15 frames after the restart x is 100 * 15/60 = 25. Had the first play gone on, 45 frames
    // would have given 75.
    world.frames(15);
    EXPECT_NEAR(world.object("tray").localPosition().x, 25, 1e-3) << "the second play drives it from its start";

    world.get<AnimationTrigger>("tray").setTrigger("close");
    EXPECT_FALSE(world.get<ClipAnimation>("tray").play("vanish"));
    EXPECT_TRUE(world.log().contains("'tray' has no trigger \"close\""));
    EXPECT_TRUE(world.log().contains("'tray' has no clip \"vanish\""));
}

// The frame of the tap leaves the bar at 0, and 30 frames later it is halfway. Once at 100 the
// tween must stop writing, or the value set by hand would be overwritten in the next frame.
TEST(ValueTween, DrivesASliderLinearlyToItsTargetThenLetsGo) {
    World world(kContent, registerClasses);
    world.load("Fixture");
    auto& bar = world.get<Slider>("bar");
    world.tap("filler");
    EXPECT_FLOAT_EQ(bar.value(), 0);
    world.frames(30);
    EXPECT_FLOAT_EQ(bar.value(), 50);
    world.frames(30);
    EXPECT_FLOAT_EQ(bar.value(), 100);
    bar.setValue(20);
    world.frame();
    EXPECT_FLOAT_EQ(bar.value(), 20) << "the tween has ended";
    bar.setValue(250);
    EXPECT_FLOAT_EQ(bar.value(), 100) << "values are kept in the range";
}

}  // namespace
}  // namespace sv::test

namespace sv::test {
namespace {

// Before its first key for an object, a clip leaves the object as it is.
TEST(ClipAnimation, AnObjectKeepsItsOwnStateUntilTheClipReachesItsFirstKeyForIt) {
    World world(kContent, registerClasses);
    world.load("Fixture");
    world.object("tray").setLocalPosition({7, 9});
    ASSERT_TRUE(world.get<ClipAnimation>("tray").play("late"));
    // One frame short of the first keys at 0.5 s, which is frame 30, so the position set by hand
    // must still be there.
    world.frames(29);
    EXPECT_TRUE(world.object("lemon").activeSelf()) << "hidden only at 0.5 s";
    EXPECT_EQ(world.object("tray").localPosition(), (Vec2{7, 9}));
    world.frames(2);
    EXPECT_FALSE(world.object("lemon").activeSelf());
    // The position may already have moved for one frame past its key: 100 * (1/60) / 0.5 = 3.33,
    // which the tolerance of 4 allows.
    EXPECT_NEAR(world.object("tray").localPosition().x, 0, 4);
}

// A clip cut off before its hiding key still hides what it showed.
TEST(ClipAnimation, AClipCutOffByAnotherStillHidesWhatItShowed) {
    World world(kContent, registerClasses);
    world.load("Fixture");
    // Hidden beforehand, so that only the clip can have shown it.
    world.object("lemon").setActive(false);
    ASSERT_TRUE(world.get<ClipAnimation>("tray").play("wink"));
    world.frames(10);
    ASSERT_TRUE(world.object("lemon").activeSelf());
    // "nudge" has no track for the lemon, so the hiding must come from cutting "wink" off, 50
    // frames before its own hiding key.
    ASSERT_TRUE(world.get<ClipAnimation>("tray").play("nudge"));
    world.frames(2);
    EXPECT_FALSE(world.object("lemon").activeSelf()) << "the wink's lemon stays for good";
    // 90 frames are 1.5 s, past the end of both one-second clips, so a late key would have shown
    // itself.
    world.frames(90);
    EXPECT_FALSE(world.object("lemon").activeSelf());
}

// Stopped by the code, a clip brings nothing more, whenever it stops: what it showed for a
// while is hidden, what it showed for good stays, what it had still to show never comes.
TEST(ClipAnimation, AClipStoppedHidesWhatItShowedForAWhileAndShowsNothingLater) {
    struct Case {
        const char* clip;
        bool keepsWhatItShowed;  // its last key for the lemon shows it
    };
    for (const Case c : {Case{"wink", false}, Case{"serve", true}}) {
        // The stops run from before the first frame to frame 40. That lies on both sides of the
        // key of "serve" at frame 30, but before the hiding key of "wink" at frame 60.
        for (int frame = 0; frame <= 40; frame += 5) {
            World world(kContent, registerClasses);
            world.load("Fixture");
            world.object("lemon").setActive(false);
            auto& tray = world.get<ClipAnimation>("tray");
            ASSERT_TRUE(tray.play(c.clip));
            world.frames(frame);
            // Read before the stop, since stopping may itself hide the lemon.
            const bool shownAtTheStop = world.object("lemon").activeSelf();
            tray.stop();
            EXPECT_FALSE(tray.isPlaying());
            world.frames(90);
            // "wink" must end hidden whenever it is stopped. "serve" stopped at frame 10 has shown
            // nothing and must stay hidden, but stopped at frame 40 it has shown the lemon for
            // good.
            EXPECT_EQ(world.object("lemon").activeSelf(), shownAtTheStop && c.keepsWhatItShowed)
                << c.clip << " stopped after " << frame << " frames";
        }
    }
    World world(kContent, registerClasses);
    world.load("Fixture");
    auto& tray = world.get<ClipAnimation>("tray");
    tray.stop();
    world.frames(2);
    EXPECT_TRUE(world.object("lemon").activeSelf()) << "stopping with nothing playing changes nothing";
}

}  // namespace
}  // namespace sv::test
