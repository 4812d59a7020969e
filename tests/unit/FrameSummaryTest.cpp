// What a frame would draw, noted instead of drawn: equal while nothing that shows changes,
// different for every kind of change a frame can show. The window leaves out a frame whose
// summary equals the last, so a change missed here would leave a stale picture on screen.

#include "platform/render/FrameSummary.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/Game.h"
#include "platform/core/Scene.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/support/World.h"

namespace sv {
namespace {

// The demo scene, stepped as the headless driver steps it.
class Demo {
public:
    Demo() : game_(options(dir_), FrontEnd::Headless) { frame(); }

    void frame() { game_.frame(static_cast<double>(frames_++) / 60); }
    void tap(const char* name) {
        game_.runtime().queueTap(object(name).screenRect().centre());
        frame();
    }
    void hold(const char* name) { game_.runtime().holdAt(object(name).screenRect().centre()); }
    void release() { game_.runtime().releaseHold(); }
    SceneObject& object(const char* name) { return *game_.runtime().scene()->find(name); }
    Sprite sprite(const char* name) { return game_.content().pictures().find(name); }
    FrameSummary summary() {
        FrameSummary s;
        SceneRenderer::summarise(game_.runtime(), s);
        return s;
    }

private:
    static Options options(const test::TempDir& dir) {
        Options o;
        o.scene = "Demo";
        o.saveDir = dir.path() / "save";
        return o;
    }

    test::TempDir dir_;
    Game game_;
    int frames_ = 0;
};

TEST(FrameSummary, FramesThatShowNothingNewSummariseAlike) {
    Demo demo;
    const FrameSummary first = demo.summary();
    EXPECT_GT(first.size(), 10u);
    for (int i = 0; i < 30; ++i) demo.frame();  // the music plays on, nothing moves
    EXPECT_EQ(demo.summary(), first);
}

TEST(FrameSummary, EveryChangeThatShowsChangesIt) {
    const struct {
        const char* what;
        std::function<void(Demo&)> change;
    } cases[] = {
        {"an object hidden", [](Demo& d) { d.object("dial").setActive(false); }},
        {"a hidden object shown", [](Demo& d) { d.object("ball").setActive(true); }},
        {"an object moved", [](Demo& d) { d.object("dial").setLocalPosition({181, 0}); }},
        {"its parent moved", [](Demo& d) { d.object("RoomDemo").setLocalPosition({0, 151}); }},
        {"a sprite changed", [](Demo& d) { d.object("dial").get<Image>()->sprite.assign(d.sprite("demo_dial_1")); }},
        {"a picture's colour changed", [](Demo& d) { d.object("glow").get<Image>()->color = Color{1, 1, 1, 0.5f}; }},
        {"a text changed", [](Demo& d) { d.object("title").get<Text>()->text = "Demo"; }},
        {"a text's size changed", [](Demo& d) { d.object("title").get<Text>()->fontSize = 40.0f; }},
        {"a slider moved", [](Demo& d) { d.object("dialProgress").get<Slider>()->setValue(1); }},
        {"a control dimmed", [](Demo& d) { d.object("lamp").get<Button>()->setInteractable(false); }},
        {"a tap that turns the dial", [](Demo& d) { d.tap("dial"); }},
        {"a clip's first frame", [](Demo& d) {
             d.tap("lamp");
             d.frame();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Demo demo;
        const FrameSummary before = demo.summary();
        c.change(demo);
        EXPECT_NE(demo.summary(), before);
    }
}

// A running clip changes what shows in every frame until it ends, and then no more.
TEST(FrameSummary, AClipChangesEveryFrameUntilItEnds) {
    Demo demo;
    demo.tap("toybox");
    FrameSummary last = demo.summary();
    int changed = 0, still = 0;
    for (int i = 0; i < 300; ++i) {
        demo.frame();
        FrameSummary now = demo.summary();
        (now == last ? still : changed) += 1;
        if (now == last && changed > 0) break;
        last = std::move(now);
    }
    EXPECT_GT(changed, 10);
    EXPECT_EQ(still, 1) << "the hop never came to rest";
}

// A control is drawn pressed while a pointer holds it and for a moment after a tap, and as
// before once let go; one that is not interactable stays as it is.
TEST(FrameSummary, APressedControlShowsUntilLetGo) {
    for (const char* control : {"lamp", "dial", "toybox"}) {
        SCOPED_TRACE(control);
        Demo demo;
        const FrameSummary before = demo.summary();
        demo.hold(control);
        EXPECT_NE(demo.summary(), before);
        demo.frame();
        EXPECT_NE(demo.summary(), before) << "a held control is drawn pressed until let go";
        demo.release();
        EXPECT_EQ(demo.summary(), before);
    }
    Demo demo;
    const FrameSummary before = demo.summary();
    demo.hold("door");
    EXPECT_EQ(demo.summary(), before) << "a control that is not interactable has no press to show";
}

TEST(FrameSummary, ATapFlashesItsControlBriefly) {
    Demo demo;
    demo.tap("dial");
    const FrameSummary flashed = demo.summary();
    for (int i = 0; i < 20; ++i) demo.frame();
    const FrameSummary settled = demo.summary();
    EXPECT_NE(flashed, settled);
    demo.frame();
    EXPECT_EQ(demo.summary(), settled) << "the flash ends within a third of a second";
}

}  // namespace
}  // namespace sv
