// Where a tap goes: the topmost effectively visible object that takes taps, then the
// nearest control at or above it; service overlays above the scene.

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/support/Probe.h"
#include "tests/support/World.h"

namespace sv::test {
namespace {

// Every button is a 200 x 200 "btn" whose tap logs "<name> tapped".
const Files kScene = {
    {"templates/buttons.json", R"({"templates": {
        "btn": {"object": {"size": [200, 200], "image": {}, "Probe": {},
                           "button": {"onClick": ["${name}:Probe.Tapped"]}}}}})"},
    {"Fixture/scene.json", sceneFile("Fixture", R"(
        {"name": "back", "image": {}},
        {"use": "btn", "name": "plain", "pos": [-400, 700]},
        {"use": "btn", "name": "labelled", "pos": [-130, 700]},
        {"name": "label", "pos": [-130, 700], "size": [200, 200], "text": {"text": "Open"}},
        {"use": "btn", "name": "signed", "pos": [130, 700]},
        {"name": "sign", "pos": [130, 700], "size": [200, 200], "text": {"text": "Closed", "raycastTarget": true}},
        {"use": "btn", "name": "underDead", "pos": [400, 700]},
        {"use": "btn", "name": "dead", "pos": [400, 700], "button": {"interactable": false, "onClick": ["dead:Probe.Tapped"]}},
        {"use": "btn", "name": "underGlass", "pos": [-400, 300]},
        {"name": "glass", "pos": [-400, 300], "size": [200, 200], "image": {"raycastTarget": false}},
        {"use": "btn", "name": "underLid", "pos": [-130, 300]},
        {"name": "lid", "active": false, "pos": [-130, 300], "size": [200, 200], "image": {}},
        {"use": "btn", "name": "low", "pos": [130, 300], "children": [{"use": "btn", "name": "lowKid"}]},
        {"use": "btn", "name": "high", "pos": [130, 300]},
        {"use": "btn", "name": "framed", "pos": [400, 300], "children": [
          {"name": "picture", "pos": [50, 0], "size": [100, 100], "image": {}}]},
        {"use": "btn", "name": "covered", "pos": [-400, -100]},
        {"use": "btn", "name": "underShut", "pos": [-130, -100]},
        {"name": "shutBox", "active": false, "children": [{"use": "btn", "name": "shutBtn", "pos": [-130, -100]}]})")},
};

struct HitCase {
    const char* target;   // the object whose centre is tapped
    const char* blocker;  // the object hit testing stops at
    const char* tapped;   // whose handler runs ("" for none)
};

class HitTest : public ::testing::TestWithParam<HitCase> {};

// An overlay of a service, above the scene, over the object "covered".
struct Overlay {
    explicit Overlay(World& world) : scene("overlay", world.runtime()) {
        SceneObject& panel = scene.root().addChild("panel");
        panel.setSize({300, 300});
        panel.setLocalPosition(world.object("covered").worldPosition());
        panel.add<Image>();
        panel.add<Button>().onClick.addListener([&world] { world.log().info("panel tapped"); });
        world.runtime().addOverlay(scene);
    }
    Scene scene;
};

TEST_P(HitTest, ATapReachesTheTopmostVisibleControlUnderIt) {
    const HitCase c = GetParam();
    World world(kScene, registerProbe);
    world.load("Fixture");
    Overlay overlay(world);
    world.frame();

    const Vec2 point = world.object(c.target).screenRect().centre();
    const Hit hit = world.runtime().hitTest(point);
    ASSERT_NE(hit.blocker, nullptr);
    EXPECT_EQ(hit.blocker->name(), c.blocker);

    const std::size_t mark = world.log().count();
    world.click(point);
    std::vector<std::string> taps;
    for (const auto& line : world.logSince(mark))
        if (line.ends_with(" tapped")) taps.push_back(line.substr(0, line.size() - 7));
    const std::vector<std::string> expected = *c.tapped ? std::vector<std::string>{c.tapped} : std::vector<std::string>{};
    EXPECT_EQ(taps, expected);
    world.runtime().removeOverlay(overlay.scene);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitTest,
    ::testing::Values(HitCase{"plain", "plain", "plain"},
                      HitCase{"labelled", "labelled", "labelled"},     // a text does not take taps
                      HitCase{"signed", "sign", ""},                   // unless it is a raycast target
                      HitCase{"dead", "dead", ""},                     // a non-interactable button blocks, does nothing
                      HitCase{"glass", "underGlass", "underGlass"},    // an image that is no raycast target
                      HitCase{"lid", "underLid", "underLid"},          // a hidden object
                      HitCase{"lowKid", "high", "high"},               // a later sibling is above an earlier one's children
                      HitCase{"picture", "picture", "framed"},         // a picture on a button: the button takes it
                      HitCase{"covered", "panel", "panel"},            // the service overlay is above the scene
                      HitCase{"shutBtn", "underShut", "underShut"},    // under a hidden parent
                      HitCase{"back", "back", ""}),                    // an image without a control
    [](const auto& info) { return std::string(info.param.target); });

TEST(HitTestOutside, APointOutsideEveryObjectHitsNothing) {
    World world({{"Fixture/scene.json", sceneFile("Fixture", R"({"name": "small", "size": [10, 10], "image": {}})")}});
    world.load("Fixture");
    EXPECT_EQ(world.runtime().hitTest({540, 960}).blocker, &world.object("small"));
    EXPECT_EQ(world.runtime().hitTest({540, 971}).blocker, nullptr);
}

// Whether a tap could ever reach a control, shown or not: through its own area or that of
// an object below it which has no control of its own.
TEST(CanBeTapped, NeedsAnAreaThatTakesTapsForTheControl) {
    World world({{"Fixture/scene.json", sceneFile("Fixture", R"(
        {"name": "plain", "size": [100, 100], "image": {}, "button": {}},
        {"name": "hidden", "active": false, "size": [100, 100], "image": {}, "button": {}},
        {"name": "dot", "size": [0, 0], "button": {},
         "children": [{"name": "frame", "size": [120, 120], "image": {"raycastTarget": false}}]},
        {"name": "handle", "size": [0, 0], "button": {},
         "children": [{"name": "grip", "size": [120, 120], "image": {}}]},
        {"name": "shell", "size": [0, 0], "button": {},
         "children": [{"name": "inner", "size": [120, 120], "image": {}, "button": {}}]})")}});
    world.load("Fixture");
    const std::pair<const char*, bool> cases[] = {
        {"plain", true}, {"hidden", true}, {"dot", false}, {"handle", true}, {"shell", false},
    };
    for (const auto& [name, tappable] : cases) EXPECT_EQ(canBeTapped(world.object(name)), tappable) << name;
}

}  // namespace
}  // namespace sv::test
