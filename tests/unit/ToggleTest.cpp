// Toggles alone and in a toggle group.

#include "platform/ui/Toggle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Field.h"
#include "platform/core/Log.h"
#include "tests/support/World.h"

namespace sv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Logs the state of the three toggles each time one of them changes.
class Watcher : public Component {
public:
    SV_FIELD(ComponentRef<Toggle>, a);
    SV_FIELD(ComponentRef<Toggle>, b);
    SV_FIELD(ComponentRef<Toggle>, c);
    // A capital means on, so only b being on logs "aBc". All three are read at the moment of the
    // event, so a line also tells whether the other toggles had already changed.
    void Changed() { log().info(std::string(a->isOn() ? "A" : "a") + (b->isOn() ? "B" : "b") + (c->isOn() ? "C" : "c")); }
};

// The scene refers to this as "Watcher.Changed", so both strings must match the JSON built in
// bar().
void registerClasses(ClassRegistry& registry) { registry.add<Watcher>("Watcher").handler("Changed", &Watcher::Changed); }

// Three toggles in the group "bar" (c hidden) with checkmarks aMark, bMark, cMark.
Files bar(const std::string& groupFields, const std::string& onA, const std::string& onB) {
    // The value of "on" is pasted in as raw JSON, so it must be the text true or false. The
    // toggles are 100 wide and 200 apart, so a tap at one cannot land on its neighbour.
    const auto toggle = [](const std::string& n, int x, const std::string& on, bool active) {
        return R"({"name": ")" + n + R"(", "active": )" + (active ? "true" : "false") + R"(, "pos": [)" + std::to_string(x) +
               R"(, 0], "size": [100, 100], "image": {}, "toggle": {"group": "bar", "checkmark": ")" + n + R"(Mark", "isOn": )" +
               on + R"(, "onValueChanged": ["Watcher.Changed"]}, "children": [{"name": ")" + n + R"(Mark"}]})";
    };
    // groupFields is raw JSON as well and must be a whole object, "{}" at the least. Toggle c
    // starts off and inactive in each scene made here.
    return {{"Fixture/scene.json",
             sceneFile("Fixture", R"({"name": "watch", "Watcher": {}}, {"name": "bar", "toggleGroup": )" + groupFields +
                                      R"(, "children": [)" + toggle("a", -200, onA, true) + "," + toggle("b", 0, onB, true) + "," +
                                      toggle("c", 200, "false", false) + "]}")}};
}

// A toggle shows its state by switching its checkmark object on or off, so that object's own flag
// is what to look at.
bool shown(World& world, const char* name) { return world.object(name).activeSelf(); }

TEST(ToggleGroup, TurningOneOnTurnsTheOthersOffAndATapNeverTurnsTheOnOneOff) {
    World world(bar("{}", "true", "false"), registerClasses);
    world.load("Fixture");
    auto& c = world.get<Toggle>("c");
    EXPECT_TRUE(shown(world, "aMark"));
    EXPECT_FALSE(shown(world, "bMark"));

    world.tap("b");
    // Both lines read the same because a is already off and b already on when the first event is
    // raised: the whole group settles before any handler runs.
    EXPECT_THAT(world.logSince(), ElementsAre("aBc", "aBc")) << "one change event from each toggle that changed";
    EXPECT_FALSE(shown(world, "aMark"));
    EXPECT_TRUE(shown(world, "bMark"));

    // Skips the two lines above, so the tap on the toggle that is already on must add nothing.
    const std::size_t mark = world.log().count();
    world.tap("b");
    EXPECT_TRUE(world.get<Toggle>("b").isOn());
    EXPECT_THAT(world.logSince(mark), IsEmpty());

    c.setIsOn(true);  // from code, while hidden
    // The second tap logged nothing, so the mark still stands just before this change. One line
    // comes from b going off and one from c going on.
    EXPECT_THAT(world.logSince(mark), ElementsAre("abC", "abC"));
    // Being active in the group means being on, not being visible: c is still hidden here.
    EXPECT_THAT(world.scene().find("bar")->get<ToggleGroup>()->activeToggles(), ElementsAre(&c));
}

TEST(ToggleGroup, WithSwitchOffATapTurnsTheOnToggleOff) {
    // The group may now be left with no toggle on. Only a changes, so only one line is logged.
    World world(bar(R"({"allowSwitchOff": true})", "true", "false"), registerClasses);
    world.load("Fixture");
    world.tap("a");
    EXPECT_FALSE(world.get<Toggle>("a").isOn());
    EXPECT_FALSE(shown(world, "aMark"));
    EXPECT_THAT(world.logSince(), ElementsAre("abc"));
}

TEST(ToggleGroup, SeveralTogglesAuthoredOnLeaveTheLastOnWithoutRaisingEvents) {
    World world(bar("{}", "true", "true"), registerClasses);
    world.load("Fixture");
    // Runs a frame before checking, so that an event put off until the first frame would be caught
    // too.
    world.frame();
    EXPECT_FALSE(world.get<Toggle>("a").isOn());
    EXPECT_FALSE(shown(world, "aMark"));
    EXPECT_TRUE(world.get<Toggle>("b").isOn());
    EXPECT_THAT(world.logSince(), IsEmpty()) << "no handler runs while the scene is built";
}

TEST(Toggle, WithoutAGroupATapFlipsIt) {
    // No handler is named in this scene, so no class needs registering.
    World world({{"Fixture/scene.json", sceneFile("Fixture", R"(
                    {"name": "lone", "size": [100, 100], "image": {}, "toggle": {"checkmark": "tick"},
                     "children": [{"name": "tick"}]})")}});
    world.load("Fixture");
    world.tap("lone");
    EXPECT_TRUE(world.get<Toggle>("lone").isOn());
    EXPECT_TRUE(shown(world, "tick"));
    world.tap("lone");
    EXPECT_FALSE(world.get<Toggle>("lone").isOn());
    EXPECT_FALSE(shown(world, "tick"));
}

}  // namespace
}  // namespace sv::test
