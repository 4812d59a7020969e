/*
 * Checks the places a grid layout gives its active children, read as local positions after a frame
 * has run, first with one of five children inactive and then with it switched on.
 */
#include "platform/ui/GridLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/World.h"

namespace sv::test {
namespace {

using ::testing::ElementsAre;

std::vector<Vec2> positions(World& world, std::initializer_list<const char*> names) {
    std::vector<Vec2> out;
    for (const char* n : names) out.push_back(world.object(n).localPosition());
    return out;
}

TEST(GridLayout, PlacesActiveChildrenRowByRowFromTheTopLeftLeavingNoGaps) {
    // A 500 x 300 bar: cells 100 x 80, 10 apart across and 20 down, padding 5 and 15, 3 a row.
    World world({{"Fixture/scene.json", sceneFile("Fixture", R"(
        {"name": "bar", "pos": [0, -700], "size": [500, 300],
         "gridLayout": {"cell": [100, 80], "spacing": [10, 20], "padding": [5, 15], "columns": 3},
         "children": [{"name": "i0"}, {"name": "i1", "active": false}, {"name": "i2"}, {"name": "i3"}, {"name": "i4"}]})")}});
    world.load("Fixture");
    world.frame();
    // From the bar's centre, the first cell lies at x = -250 + 5 + 50 = -195 and y = 150 - 15 - 40
    // = 95.
    EXPECT_THAT(positions(world, {"i0", "i2", "i3", "i4"}),
                ElementsAre(Vec2{-195, 95}, Vec2{-85, 95}, Vec2{25, 95}, Vec2{-195, -5}));

    // i1 takes the second cell by child order, so i3 wraps to the second row.
    world.object("i1").setActive(true);
    world.frame();
    EXPECT_THAT(positions(world, {"i0", "i1", "i2", "i3", "i4"}),
                ElementsAre(Vec2{-195, 95}, Vec2{-85, 95}, Vec2{25, 95}, Vec2{-195, -5}, Vec2{-85, -5}));
}

}  // namespace
}  // namespace sv::test
