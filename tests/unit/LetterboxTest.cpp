/*
 * Checks how the canvas is fitted into a window of another shape and how points are carried
 * between the two. Each case builds a box from window and output sizes, compares the canvas's
 * corner and scale with values worked out by hand, and sends points there and back. Points on the
 * bars beside the canvas must give no result.
 */
#include "app/Letterbox.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

struct Case {
    const char* name;
    int windowW, windowH, outputW, outputH;
    Vec2 canvasTopLeft;  // in window coordinates
    // The smaller of width/1080 and height/1920: for 1280 by 720 that is 0.375, so the canvas is
    // 405 wide and starts at 437.5.
    float pointsPerReference;
};

// Portrait, square and landscape windows, and a high-DPI one with twice the pixels.
const Case kCases[] = {
    {"portrait", 540, 960, 540, 960, {0, 0}, 0.5f},
    {"square", 800, 800, 800, 800, {175, 0}, 800.0f / 1920},
    {"landscape", 1280, 720, 1280, 720, {(1280 - 1080 * 0.375f) / 2, 0}, 0.375f},
    {"tall", 540, 1200, 540, 1200, {0, (1200 - 960) / 2.0f}, 0.5f},
    {"high-DPI", 540, 960, 1080, 1920, {0, 0}, 0.5f},
};

TEST(Letterbox, PlacesTheCanvasAndMapsBothWays) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Letterbox box = Letterbox::of(c.windowW, c.windowH, c.outputW, c.outputH);
        const Vec2 origin = box.toWindow({0, 0});
        EXPECT_NEAR(origin.x, c.canvasTopLeft.x, 0.01f);
        EXPECT_NEAR(origin.y, c.canvasTopLeft.y, 0.01f);
        const Vec2 corner = box.toWindow({kCanvasWidth, kCanvasHeight});
        EXPECT_NEAR(corner.x - origin.x, kCanvasWidth * c.pointsPerReference, 0.01f);
        EXPECT_NEAR(corner.y - origin.y, kCanvasHeight * c.pointsPerReference, 0.01f);

        // All three points lie on the canvas, as others would not come back.
        for (const Vec2 reference : {Vec2{540, 960}, Vec2{10, 20}, Vec2{1070, 1900}}) {
            const auto back = box.toReference(box.toWindow(reference));
            ASSERT_TRUE(back.has_value());
            EXPECT_NEAR(back->x, reference.x, 0.01f);
            EXPECT_NEAR(back->y, reference.y, 0.01f);
        }
    }
}

// The landscape canvas spans x from 437.5 to 842.5, the tall one y from 120 to 1080.
TEST(Letterbox, PointsOnTheBarsReachNothing) {
    const Letterbox landscape = Letterbox::of(1280, 720, 1280, 720);
    EXPECT_FALSE(landscape.toReference({10, 360}).has_value());
    EXPECT_FALSE(landscape.toReference({1270, 360}).has_value());
    EXPECT_TRUE(landscape.toReference({640, 360}).has_value());
    const Letterbox tall = Letterbox::of(540, 1200, 540, 1200);
    EXPECT_FALSE(tall.toReference({270, 50}).has_value());
    EXPECT_FALSE(tall.toReference({270, 1150}).has_value());
}

}  // namespace
}  // namespace sv
