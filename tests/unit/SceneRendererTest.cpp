// The scene renderer on the demo scene: what is drawn, what is not, and what a frame costs.

#include "platform/render/SceneRenderer.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "tests/support/World.h"
#include "app/Driver.h"
#include "app/Game.h"
#include "platform/core/Scene.h"
#include "platform/render/Fonts.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Painter.h"
#include "platform/ui/Image.h"

namespace sv {
namespace {

using test::TempDir;

// Distance between the strongest and weakest channel: 0 for any grey, near 1 for a pure colour. It
// tells a yellow lemon from pale beige, which may be just as bright.
float spread(Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }
// Weighted brightness; the weights add up to 1, so white gives 1 and black 0.
float luminance(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
// Compares channel by channel and leaves alpha out. The default tolerance allows three steps of an
// 8-bit channel, enough for rounding but not for a visible change.
bool near(Color a, Color b, float tolerance = 3.0f / 255) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Rows are stepped by pitch, in bytes, because SDL may pad them beyond width times pixel size.
// Copying the pixel's bytes into a zeroed word avoids an unaligned read and serves formats of
// different sizes. The caller must keep x and y within the surface.
Color pixelOf(const SDL_Surface& s, int x, int y) {
    const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * s.format->BytesPerPixel, s.format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, s.format, &r, &g, &b);
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// Lets unique_ptr release a surface through SDL, which allocated it, instead of with delete.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Png = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Throws on a file that cannot be read, so a test stops with SDL's reason and does not go on to
// dereference a null surface.
Png loadPng(const std::filesystem::path& file) {
    Png png(IMG_Load(file.c_str()));
    if (!png) throw std::runtime_error(std::string("cannot read ") + file.string() + ": " + IMG_GetError());
    return png;
}

// Share of the pixels in `box` for which `counts` holds.
template <class Test>
float shareOf(const ScreenRect& box, Test counts) {
    // Edges are cut down to whole pixels and the right and bottom ones are left out: x 10.5 with
    // width 3 covers columns 10, 11 and 12. A box that covers no pixel gives 0 and avoids a
    // division by zero.
    int hits = 0, all = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x, ++all) hits += counts(x, y) ? 1 : 0;
    return all ? static_cast<float>(hits) / static_cast<float>(all) : 0;
}

// The save directory lies inside the test's own temporary folder, so no progress carries over from
// another test. The folder must outlive whatever runs on these options.
Options demoOptions(const TempDir& dir) {
    Options o;
    o.scene = "Demo";
    o.saveDir = dir.path() / "save";
    return o;
}

// Through the driver's screenshot, as a person would look at it: the lemon emoji in the
// inventory and the Japanese first line of the room's hint leave their marks.
TEST(SceneRendererScreenshot, ShowsAnEmojiAndJapaneseText) {
    const TempDir dir;
    Driver driver(demoOptions(dir));
    driver.screenshot((dir.path() / "shown.png").string());
    SceneObject& hint = driver.object("hint");
    // With the hint hidden, the second shot shows what lies behind it. Pixels that differ between
    // the two shots are therefore the hint's own marks.
    hint.setActive(false);
    driver.screenshot((dir.path() / "hidden.png").string());
    const Png shown = loadPng(dir.path() / "shown.png"), hidden = loadPng(dir.path() / "hidden.png");
    ASSERT_EQ(shown->w, 1080);
    ASSERT_EQ(shown->h, 1920);

    // The slot is beige; the lemon is yellow.
    const ScreenRect slot = driver.object("lemon").screenRect();
    // Takes the middle of the slot in proportions of 180: a margin of 35, then 110, then 35 again.
    // In a slot 360 wide the box starts 70 in and is 220 wide, which leaves the border out of the
    // count.
    const ScreenRect emoji{slot.x + slot.w * 35 / 180, slot.y + slot.h * 35 / 180, slot.w * 110 / 180, slot.h * 110 / 180};
    EXPECT_GT(shareOf(emoji, [&](int x, int y) { return spread(pixelOf(*shown, x, y)) > 0.4f; }), 0.2f);

    const ScreenRect box = hint.screenRect();
    // The upper half of the hint holds its first line, so the Japanese text is measured apart from
    // what follows it.
    const ScreenRect japanese{box.x, box.y, box.w, box.h / 2};
    const auto inked = [&](int x, int y) { return !near(pixelOf(*shown, x, y), pixelOf(*hidden, x, y)); };
    EXPECT_GT(shareOf(japanese, inked), 0.03f);
    const ScreenRect besides{box.x, box.y - 120, box.w, 100};  // the rug above it
    // A control area: if pixels outside the hint differed too, the ink found above could come from
    // something other than the text.
    EXPECT_EQ(shareOf(besides, inked), 0.0f);
}

// Fonts are opened at the first screenshot, so a headless run that takes none never needs them.
TEST(SceneRendererScreenshot, FontsOpenOnlyForTheFirstShot) {
    const TempDir dir;
    Driver driver(demoOptions(dir));
    driver.press("Pushdial");
    // SDL_ttf reports 0 until it is initialised, so a press that opened fonts on the way would
    // show here.
    EXPECT_EQ(TTF_WasInit(), 0);
    driver.screenshot((dir.path() / "shot.png").string());
    EXPECT_GT(TTF_WasInit(), 0);
}

// Runs the demo game without a window and draws it into an offscreen target on request. Members
// are built in the order declared, and that order matters: the game needs dir_, the painter needs
// target_ and the renderer needs the painter. The fonts are shared by the whole suite and must
// exist before the first test object is built.
class SceneRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fonts_ = std::make_unique<Fonts>(); }
    static void TearDownTestSuite() { fonts_.reset(); }

    SceneRendererTest() : game_(demoOptions(dir_), FrontEnd::Headless) { frame(); }

    // Passes the game a clock of 1/60 s per call, starting at 0, so a count of frames is an exact
    // stretch of game time.
    void frame() { game_.frame(static_cast<double>(frames_++) / 60); }
    // The tap is only queued; the frame that follows carries it out, so its effects can be checked
    // on return.
    void tap(const char* name) {
        game_.runtime().queueTap(object(name).screenRect().centre());
        frame();
    }
    // Dereferences the result of find, so the name must exist and be unique in the scene.
    SceneObject& object(const char* name) { return *game_.runtime().scene()->find(name); }
    // Draws the whole scene afresh without advancing the game, so repeated calls between frames
    // show the same moment.
    Color drawnAt(Vec2 p) {
        renderer_.draw(game_.runtime());
        return target_.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    static inline std::unique_ptr<Fonts> fonts_;
    TempDir dir_;
    Game game_;
    OffscreenTarget target_;
    Painter painter_{target_.paintTarget(), *fonts_};
    SceneRenderer renderer_{painter_};
    int frames_ = 0;
};

TEST_F(SceneRendererTest, DrawsOnlyWhatIsEffectivelyVisible) {
    // Taken before the close-up opens: the same point then serves to see the room, the close-up
    // over it, and the room again.
    const Vec2 underNote = object("note").screenRect().centre();
    const Color room = drawnAt(underNote);
    tap("picture");
    ASSERT_TRUE(object("closeup").activeInHierarchy());
    EXPECT_FALSE(near(drawnAt(underNote), room));
    tap("closeupClose");
    // Exact equality, not near: once the close-up is closed nothing of it may remain in the pixel.
    EXPECT_EQ(drawnAt(underNote), room);

    // A visible child of a hidden parent stays hidden.
    object("RoomDemo").setActive(false);
    // Makes sure the lamp's own flag is still on; otherwise its absence would prove nothing about
    // the hidden parent.
    ASSERT_TRUE(object("lamp").activeSelf());
    const Vec2 lamp = object("lamp").screenRect().centre();
    EXPECT_EQ(drawnAt(lamp), drawnAt({lamp.x, 1465}));  // the backdrop, as between the bands
}

TEST_F(SceneRendererTest, ControlsThatAreNotInteractableAreDimmed) {
    // The same point on the door is read before and after, so the change in brightness comes from
    // its state and not from another part of the picture.
    const Vec2 door = object("door").screenRect().centre();
    const Color locked = drawnAt(door);
    tap("dial");
    tap("dial");  // the last picture opens the door
    const Color open = drawnAt(door);
    EXPECT_GT(luminance(open), luminance(locked) + 0.1f);
}

TEST_F(SceneRendererTest, SliderFillsUpToItsValue) {
    const ScreenRect bar = object("dialProgress").screenRect();
    // The two points lie on either side of the half: with value 1 in a range of 0 to 2 the fill
    // must cover a quarter of the bar and stop before three quarters.
    const Vec2 quarter{bar.x + bar.w / 4, bar.y + bar.h / 2}, threeQuarters{bar.x + bar.w * 3 / 4, bar.y + bar.h / 2};
    const Color fill{0x8f / 255.0f, 0xd1 / 255.0f, 0x6a / 255.0f, 1};
    // The value is still at its minimum here, so not even the first quarter is filled.
    EXPECT_FALSE(near(drawnAt(quarter), fill));
    tap("dial");  // 1 of 0..2
    EXPECT_TRUE(near(drawnAt(quarter), fill));
    EXPECT_FALSE(near(drawnAt(threeQuarters), fill));
}

// The lamp's clip fades the glow's colour in and out again.
TEST_F(SceneRendererTest, ImageColourFadesItsPicture) {
    const Vec2 glow = object("glow").screenRect().centre() + Vec2{150, 0};  // the hills outside, beside the lamp
    const Color off = drawnAt(glow);
    tap("lamp");
    // 18 frames are 0.3 s, part of the way through the fade in; the next 18 bring it further.
    for (int i = 0; i < 18; ++i) frame();
    const Color half = drawnAt(glow);
    for (int i = 0; i < 18; ++i) frame();
    const Color full = drawnAt(glow);
    EXPECT_GT(luminance(full), luminance(half) + 0.02f);
    EXPECT_GT(luminance(half), luminance(off) + 0.02f);
    // Another 2.5 s lets the clip run out, after which the pixel must be exactly as before the
    // tap.
    for (int i = 0; i < 150; ++i) frame();
    EXPECT_EQ(drawnAt(glow), off);
}

TEST_F(SceneRendererTest, LaterFramesRasteriseNothing) {
    // This first draw rasterises the text and fills the caches; the counts below are compared with
    // the state after it.
    drawnAt({0, 0});
    tap("lamp");  // a colour fade, a toggle and a bounce change what is drawn, not its text
    tap("tulip");
    tap("toybox");
    // The taps ran frames but drew nothing, so whatever they changed is first drawn in the loop
    // and would be counted there.
    const PainterStats before = painter_.stats();
    for (int i = 0; i < 30; ++i) {
        frame();
        drawnAt({0, 0});
    }
    EXPECT_EQ(painter_.stats().textLinesRasterised, before.textLinesRasterised);
    // Shows that the loop did draw text from the cache; without it, drawing no text at all would
    // pass the check above.
    EXPECT_GT(painter_.stats().glyphCacheHits, before.glyphCacheHits);
}

TEST_F(SceneRendererTest, OverlaysDrawAboveTheScene) {
    // Declared before the overlay because the image is given its address: the picture has to live
    // until the overlay is gone.
    const Picture red{"red", {10, 10}, {RectShape{{0, 0, 10, 10}, 0, {Color{1, 0, 0, 1}, {}, {}, 0}}}};
    Scene overlay("overlay", game_.runtime());
    SceneObject& cover = overlay.root().addChild("cover");
    // Centred on the canvas with a height of 400, it covers y 760 to 1160. The point at 960 is
    // therefore inside and the one at 700 is 60 above it.
    cover.setSize({kCanvasWidth, 400});
    cover.add<Image>().sprite.assign(&red);
    game_.runtime().addOverlay(overlay);
    EXPECT_EQ(drawnAt({540, 960}), (Color{1, 0, 0, 1}));
    EXPECT_NE(drawnAt({540, 700}), (Color{1, 0, 0, 1}));
    // Taken off before the local overlay is destroyed, so that the runtime is not left with a
    // scene that no longer exists.
    game_.runtime().removeOverlay(overlay);
    EXPECT_NE(drawnAt({540, 960}), (Color{1, 0, 0, 1}));
}

// A frame skips what later opaque rectangles paint over; every pixel must still come out as
// when each layer is painted in turn. Layers here: full-width walls and plain and gradient
// rectangles with edges at half pixels, a translucent band, an outlined box, an ellipse,
// text and an emoji under and over them, at sizes that scale by awkward factors.
TEST(SceneRendererOutput, AFrameDrawsTheSamePixelsAsPaintingEveryLayer) {
    const TempDir dir;
    Game game(demoOptions(dir), FrontEnd::Headless);
    game.frame(0);
    const Paint wall{Color{0.8f, 0.7f, 0.5f, 1}, {}, {}, 0};
    // A gradient in opaque colours: such a rectangle may also hide what is below it, but its own
    // colours must come out the same.
    const Paint shaded{{}, Gradient{{0.9f, 0.9f, 1, 1}, {0.2f, 0.3f, 0.5f, 1}}, {}, 0};
    const Picture room{"room", {100, 100}, {
        RectShape{{0, 0, 100, 100}, 0, wall},
        TextShape{{5, 5, 90, 10}, "hidden below", {8, {0, 0, 0, 1}, HAlign::Left, VAlign::Top, false, false}},
        RectShape{{0, 10.25f, 100, 40.5f}, 0, shaded},
        RectShape{{0, 45.5f, 100, 20.25f}, 0, {Color{0.1f, 0.5f, 0.2f, 0.5f}, {}, {}, 0}},
        EllipseShape{{20, 30, 50, 40}, {Color{0.9f, 0.2f, 0.2f, 1}, {}, Color{0, 0, 0, 1}, 2}},
        RectShape{{10.5f, 55.5f, 60.25f, 30.5f}, 0, {Color{0.3f, 0.3f, 0.9f, 1}, {}, Color{1, 1, 1, 1}, 3}},
        EmojiShape{{60, 60, 20, 20}, "🍋"},
        RectShape{{33.3f, 0, 33.3f, 100}, 0, shaded},
    }};
    const Picture dimmer{"dimmer", {10, 10}, {RectShape{{0, 0, 10, 10}, 0, {Color{0, 0, 0, 0.4f}, {}, {}, 0}}}};
    Scene overlay("layers", game.runtime());
    // Adds a child to the overlay; children are painted in the order they are added, so the order
    // of the calls below is the order of the layers.
    const auto place = [&](const char* name, const Picture& picture, Vec2 pos, Vec2 size, Color color = {}) {
        SceneObject& o = overlay.root().addChild(name);
        o.setLocalPosition(pos);
        o.setSize(size);
        Image& image = o.add<Image>();
        image.sprite.assign(&picture);
        image.color = color;
    };
    place("back", room, {0, 0}, {kCanvasWidth, kCanvasHeight});
    place("shade", dimmer, {0, -300.5f}, {kCanvasWidth, 700.25f});
    place("front", room, {10.5f, 200.25f}, {900.5f, 1100.75f}, Color{0.9f, 0.9f, 0.9f, 1});
    // At an alpha of 0.6 the picture's opaque rectangles let the layers below show through, so
    // those must not be skipped here.
    place("faded", room, {-100, -600}, {700, 500}, Color{1, 1, 1, 0.6f});
    game.runtime().addOverlay(overlay);

    Fonts fonts;
    // The first size matches the canvas and the second is exactly half of it. The others have
    // another aspect ratio, which leaves bars, or a scale that puts edges between pixels.
    for (const auto& [w, h] : {std::pair{1080, 1920}, {540, 960}, {333, 777}, {1280, 720}, {721, 1283}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        OffscreenTarget planned(w, h), layered(w, h);
        Painter plannedPainter(planned.paintTarget(), fonts), layeredPainter(layered.paintTarget(), fonts);
        plannedPainter.setTransform(OutputTransform::fit(w, h));
        layeredPainter.setTransform(OutputTransform::fit(w, h));
        // One side goes through draw, which may leave out covered parts. The other repeats its
        // steps by hand: clear to the letterbox colour, paint the scene's tree, then the overlays
        // in order.
        SceneRenderer(plannedPainter).draw(game.runtime());
        layeredPainter.clear(SceneRenderer::kLetterbox);
        SceneRenderer layers(layeredPainter);
        layers.drawTree(game.runtime().scene()->root());
        for (const Scene* above : game.runtime().overlays()) layers.drawTree(above->root());
        int differing = 0;
        // Counts the differing pixels and checks once, so that a failure gives one number per size
        // and not a message for each pixel.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) differing += planned.pixel(x, y) != layered.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
    game.runtime().removeOverlay(overlay);
}

// A first frame rasterised ahead, its emoji on helper threads with faces of their own, draws
// the same pixels as one drawn straight away, and its draw finds every glyph ready.
TEST(SceneRendererOutput, AFirstFrameRasterisedAheadDrawsTheSamePixels) {
    const TempDir dir;
    Options options = demoOptions(dir);
    options.scene = "SUNNYVILLA";
    Game game(options, FrontEnd::Headless);
    game.frame(0);
    // Two separate font sets, so nothing rasterised for one painter can be found ready by the
    // other.
    Fonts fonts, withHelpers(FontFiles::locate(), 2);
    withHelpers.warmUp();
    constexpr int w = 540, h = 960;
    OffscreenTarget straight(w, h), ahead(w, h);
    Painter straightPainter(straight.paintTarget(), fonts), aheadPainter(ahead.paintTarget(), withHelpers);
    straightPainter.setTransform(OutputTransform::fit(w, h));
    aheadPainter.setTransform(OutputTransform::fit(w, h));
    SceneRenderer(straightPainter).draw(game.runtime());
    SceneRenderer aheadRenderer(aheadPainter);
    aheadRenderer.rasteriseAhead(game.runtime());
    // Copied between the two steps: what rasterising ahead produced is held apart from anything
    // the draw might add.
    const PainterStats rasterised = aheadPainter.stats();
    aheadRenderer.draw(game.runtime());

    EXPECT_GT(rasterised.emojiRasterised, 3u) << "too few emoji to share out";
    EXPECT_EQ(rasterised.emojiRasterised, straightPainter.stats().emojiRasterised);
    EXPECT_EQ(rasterised.textLinesRasterised, straightPainter.stats().textLinesRasterised);
    // The counts have not moved since the copy, so the draw itself had nothing left to rasterise.
    EXPECT_EQ(aheadPainter.stats().emojiRasterised, rasterised.emojiRasterised);
    EXPECT_EQ(aheadPainter.stats().textLinesRasterised, rasterised.textLinesRasterised);
    int differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) differing += straight.pixel(x, y) != ahead.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

TEST(SceneRendererOutput, BarsAroundTheCanvasTakeTheLetterboxColour) {
    const TempDir dir;
    Game game(demoOptions(dir), FrontEnd::Headless);
    game.frame(0);
    Fonts fonts;
    OffscreenTarget wide(1280, 720);
    Painter painter(wide.paintTarget(), fonts);
    // The canvas, 1080 by 1920, is scaled by 720 / 1920 = 0.375 to a width of 405. That leaves
    // bars of about 437 on each side: x 20 lies in the left one and x 640 in the middle of the
    // picture.
    painter.setTransform(OutputTransform::fit(1280, 720));
    SceneRenderer(painter).draw(game.runtime());
    const Color bar = wide.pixel(20, 360);
    EXPECT_TRUE(near(bar, SceneRenderer::kLetterbox)) << bar.r << " " << bar.g << " " << bar.b;
    EXPECT_FALSE(near(wide.pixel(640, 360), SceneRenderer::kLetterbox));
}

}  // namespace
}  // namespace sv
