/*
 * Loads small scenes from JSON written in the tests and checks two rules of the object tree. An
 * object is visible only if its own flag and those of its ancestors are on, and changing an
 * ancestor leaves the flags below it alone. A bare name finds an object only if it is unique; a
 * path from the root tells namesakes apart.
 */
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include "tests/support/World.h"

namespace sv::test {
namespace {

TEST(SceneTree, VisibilityIsTheObjectsFlagAndEveryAncestors) {
    World world({{"Fixture/scene.json", sceneFile("Fixture", R"(
        {"name": "house", "children": [
          {"name": "room", "active": false, "children": [
            {"name": "lamp", "tag": "light"}]}]})")}});
    world.load("Fixture");
    SceneObject& house = world.object("house");
    SceneObject& room = world.object("room");
    SceneObject& lamp = world.object("lamp");

    EXPECT_TRUE(lamp.activeSelf());
    EXPECT_FALSE(lamp.activeInHierarchy()) << "an inactive parent hides its children";
    // The lamp's own flag is not touched in this test; its visibility changes through its
    // ancestors alone.
    room.setActive(true);
    EXPECT_TRUE(lamp.activeInHierarchy());
    house.setActive(false);
    EXPECT_TRUE(room.activeSelf());
    EXPECT_FALSE(room.activeInHierarchy());
    EXPECT_FALSE(lamp.activeInHierarchy()) << "a hidden grandparent hides too";
    house.setActive(true);
    EXPECT_TRUE(lamp.activeInHierarchy()) << "own flags are kept while an ancestor is hidden";

    EXPECT_EQ(lamp.path(), "house/room/lamp");
    EXPECT_TRUE(lamp.compareTag("light"));
    EXPECT_EQ(world.scene().find("house/room/lamp"), &lamp);
}

TEST(SceneTree, NamesAreFoundWhenUniqueAndByPathWhenNot) {
    World world({{"Fixture/scene.json", sceneFile("Fixture", R"(
        {"name": "a", "children": [{"name": "twin"}]},
        {"name": "b", "children": [{"name": "twin"}]})")}});
    world.load("Fixture");
    const Scene& scene = world.scene();

    EXPECT_EQ(scene.findAll("twin").size(), 2u);
    EXPECT_EQ(scene.find("twin"), nullptr) << "an ambiguous name finds nothing";
    ASSERT_NE(scene.find("b/twin"), nullptr);
    EXPECT_EQ(scene.find("b/twin")->parent(), scene.find("b"));
    // A path must match in full: the lookup does not fall back to the last name.
    EXPECT_EQ(scene.find("c/twin"), nullptr);
}

}  // namespace
}  // namespace sv::test
