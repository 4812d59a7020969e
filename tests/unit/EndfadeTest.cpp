// The ending fade: counted in frames while its object is shown, colour kept, alpha driven.

#include "Scripts/Endfade.h"

#include <gtest/gtest.h>

#include "app/Game.h"
#include "tests/support/World.h"

namespace game {
namespace {

// A game stepped at a chosen frame rate (the driver always runs at 60).
class FadeRun {
public:
    explicit FadeRun(double framesPerSecond) : step_(1.0 / framesPerSecond) {
        sv::Options o;
        o.saveDir = save_.path();
        o.contentDir = SV_FIXTURE_DIR "/title-classes";
        o.scene = "Fade";
        game_ = std::make_unique<sv::Game>(o, sv::FrontEnd::Headless);
    }
    // frame_ runs on across calls, so time never steps back; frame n is given the time n * step_,
    // which at 30 frames a second makes frame 3 come at 0.1 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i) game_->frame(static_cast<double>(frame_++) * step_);
    }
    // The result of find is used unchecked, so the name must exist in the scene.
    sv::SceneObject& object(const char* name) { return *game_->runtime().scene()->find(name); }
    sv::Color colour(const char* name) { return object(name).get<sv::Image>()->color; }
    double time() const { return game_->runtime().time(); }

private:
    // Declared before game_ and so destroyed after it: the game is gone before its save directory
    // is.
    sv::test::TempDir save_;
    std::unique_ptr<sv::Game> game_;
    double step_;
    std::uint64_t frame_ = 0;
};

TEST(EndfadeTest, HiddenPictureDoesNotFade) {
    FadeRun run(60);
    run.frames(100);
    EXPECT_FLOAT_EQ(run.colour("endpicture").a, 0.0f);
}

TEST(EndfadeTest, AlphaIsCountedInFramesAtAnyFrameRate) {
    struct Case {
        double fps;
        int frames;
        float alpha;
    };
    // The alpha after n shown frames is (n - 1) * 0.005, capped at 1: frame 1 gives 0, frame 101
    // gives 0.5, frame 201 gives 1 and frame 600 still 1.
    const Case cases[] = {{60, 1, 0.0f}, {60, 2, 0.005f}, {60, 101, 0.5f}, {60, 201, 1.0f}, {60, 600, 1.0f},
                          {30, 1, 0.0f}, {30, 101, 0.5f}, {30, 201, 1.0f}};
    for (const Case& c : cases) {
        FadeRun run(c.fps);
        // This frame passes while the object is hidden, so the count below starts with the first
        // frame that shows it.
        run.frames(1);
        run.object("Roomending").setActive(true);
        run.frames(c.frames);
        const sv::Color colour = run.colour("endpicture");
        EXPECT_NEAR(colour.a, c.alpha, 1e-4) << c.fps << " fps, " << c.frames << " frames";
        EXPECT_EQ((sv::Color{colour.r, colour.g, colour.b, 1}), (sv::Color{1, 0, 0, 1})) << "stays pure red";
    }
}

// Full alpha takes about 201 frames at either rate, which is 3.35 s at 60 and 6.7 s at 30.
TEST(EndfadeTest, HalfTheFrameRateTakesTwiceAsLong) {
    double seconds[2] = {};
    const double rates[2] = {60, 30};
    for (int i = 0; i < 2; ++i) {
        FadeRun run(rates[i]);
        run.frames(1);
        run.object("Roomending").setActive(true);
        const double shownAt = run.time();
        while (run.colour("endpicture").a < 1.0f) run.frames(1);
        seconds[i] = run.time() - shownAt;
    }
    EXPECT_NEAR(seconds[1], 2 * seconds[0], 1e-6);
}

TEST(EndfadeTest, KeepsTheAuthoredColourOfATranslucentPicture) {
    FadeRun run(60);
    run.object("lateFade").setActive(true);
    run.frames(1);
    const sv::Color first = run.colour("lateFade");
    EXPECT_FLOAT_EQ(first.a, 0.0f);
    EXPECT_FLOAT_EQ(first.r, 0x10 / 255.0f);
    EXPECT_FLOAT_EQ(first.g, 1.0f);
    EXPECT_FLOAT_EQ(first.b, 0x20 / 255.0f);
}

TEST(EndfadeTest, PausesWhileHidden) {
    FadeRun run(60);
    run.object("lateFade").setActive(true);
    run.frames(11);
    run.object("lateFade").setActive(false);
    run.frames(50);
    run.object("lateFade").setActive(true);
    run.frames(1);
    // Eleven shown frames reach 0.05, the fifty hidden ones add nothing and one more gives 0.055.
    // A fade that began anew would be at 0 here.
    EXPECT_NEAR(run.colour("lateFade").a, 0.055f, 1e-5);
}

}  // namespace
}  // namespace game
