/*
 * Draws shapes, pictures and text into an offscreen target and reads the pixels back. Geometry
 * tests probe single points on either side of an edge; text tests measure the extent of the ink,
 * as exact glyph pixels depend on the font. The painter's counters show what was rasterised and
 * what came from the cache. Each test has its own target and painter, while the fonts are shared
 * by a whole suite.
 */
#include "platform/render/Painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/render/OffscreenTarget.h"

namespace sv {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Alpha is not compared. The default tolerance lets a channel be one 8-bit step off through
// rounding, but not two.
bool near(Color a, Color b, float tolerance = 1.5f / 255) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

struct Ink {
    int pixels = 0;
    // Starting values that the first inked pixel replaces, whichever it is. If there is no ink
    // they stay as they are, so the bounds mean something only when pixels is above 0. All four
    // are inclusive.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool colourful = false;  // some pixel far from grey: colour emoji, not a monochrome glyph
};

// The pixels in `area` that differ from `background`.
Ink inkIn(const OffscreenTarget& target, const SDL_Rect& area, Color background) {
    Ink ink;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            const Color c = target.pixel(x, y);
            // 0.02 is about five 8-bit steps: the faintest antialiased edges do not count as ink.
            if (near(c, background, 0.02f)) continue;
            ++ink.pixels;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            // Black text on white blends to greys, whose three channels are nearly equal, so only
            // real colour gets past 0.3.
            ink.colourful |= std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.3f;
        }
    }
    return ink;
}

Ink inkAll(const OffscreenTarget& target, Color background) { return inkIn(target, {0, 0, target.width(), target.height()}, background); }

// The size is the coordinate space of the shapes, not their size on the target: drawPicture scales
// it to the box it is given.
Picture pictureOf(std::vector<Shape> shapes, Vec2 size = {100, 100}) { return {"test", size, std::move(shapes)}; }

Paint filled(Color c) { return {c, {}, {}, 0}; }

class PainterTest : public ::testing::Test {
protected:
    // The painter keeps using the fonts it is given, so they are created before the suite's first
    // fixture and released after its last.
    static void SetUpTestSuite() { fonts_ = std::make_unique<Fonts>(); }
    static void TearDownTestSuite() { fonts_.reset(); }

    explicit PainterTest(int width = 200, int height = 200) : target_(width, height), painter_(target_.paintTarget(), *fonts_) {
        painter_.clear(kBlack);
    }
    Color at(int x, int y) const { return target_.pixel(x, y); }

    static inline std::unique_ptr<Fonts> fonts_;
    // Must stay declared before the painter, which is constructed from this target's
    // paintTarget().
    OffscreenTarget target_;
    Painter painter_;
};

TEST_F(PainterTest, FilledRectCoversExactlyItsPixels) {
    painter_.fillRect({10, 20, 50, 30}, kRed);
    // The rectangle covers x 10 to 59 and y 20 to 49: the far edges, 60 and 50, are already
    // outside.
    EXPECT_EQ(at(10, 20), kRed);
    EXPECT_EQ(at(59, 49), kRed);
    EXPECT_EQ(at(60, 30), kBlack);
    EXPECT_EQ(at(30, 50), kBlack);
    EXPECT_EQ(at(9, 30), kBlack);
}

TEST_F(PainterTest, ClosedShapesFillInsideOutlineAtTheEdge) {
    const Color green{0, 1, 0, 1};
    painter_.drawShape(EllipseShape{{0, 0, 100, 100}, {kRed, {}, green, 6}});
    EXPECT_EQ(at(50, 50), kRed);
    EXPECT_EQ(at(2, 50), green);   // inside the band at the left edge
    EXPECT_EQ(at(50, 97), green);
    EXPECT_EQ(at(3, 3), kBlack);    // the box's corner is outside the ellipse

    painter_.drawShape(RectShape{{100, 0, 100, 100}, 30, {kBlue, {}, {}, 0}});
    EXPECT_EQ(at(150, 50), kBlue);
    // The corner's arc has its centre at (130, 30) and a radius of 30. This pixel is about 40 away
    // from it, hence outside.
    EXPECT_EQ(at(101, 1), kBlack);  // rounded off
    EXPECT_EQ(at(150, 1), kBlue);

    painter_.drawShape(PolygonShape{{{0, 100}, {100, 100}, {50, 200}}, filled(kWhite)});
    // At y = 130 the triangle spans x 15 to 85; at y = 190 it has narrowed to 45 to 55, leaving x
    // = 5 outside.
    EXPECT_EQ(at(50, 130), kWhite);
    EXPECT_EQ(at(5, 190), kBlack);

    // The width is centred on the line: 10 around y = 150 covers 145 to 155.
    painter_.drawShape(LineShape{{{100, 150}, {200, 150}}, kRed, 10});
    EXPECT_EQ(at(150, 146), kRed);
    EXPECT_EQ(at(150, 153), kRed);
    EXPECT_EQ(at(150, 160), kBlack);
}

// Shapes far larger than the target, or reaching far outside it, draw just what lies on it,
// at the cost of what lies on it (no row or pixel beyond the target is ever made).
TEST_F(PainterTest, HugeShapesDrawWhatIsOnTheTarget) {
    // 2^32, more than a 32-bit int can hold: coordinates have to be cut to the target before they
    // become pixel numbers.
    constexpr float kFar = 4294967296.0f;
    struct Case {
        const char* name;
        Shape shape;
        SDL_Point inside;
        SDL_Point outside;
    };
    // Each inside point lies on the part of the shape that crosses the target. In the last case
    // two 45-degree edges meet at (100, 100) and the shape has no fill, so (100, 97) is hit only
    // by the 6-wide outline near the tip.
    const Case cases[] = {
        {"a line to y = 2^32", LineShape{{{100, 0}, {100, kFar}}, kRed, 10}, {100, 199}, {120, 100}},
        {"an ellipse 1e9 tall", EllipseShape{{50, -5e8f, 100, 1e9f}, filled(kRed)}, {100, 100}, {20, 100}},
        {"a rounded box 2^32 high", RectShape{{50, 0, 100, kFar}, 20, filled(kRed)}, {100, 150}, {20, 150}},
        {"an outlined box 2^32 high", RectShape{{50, 0, 100, kFar}, 0, {kBlue, {}, kRed, 4}}, {100, 150}, {20, 150}},
        {"a polygon reaching -2^32", PolygonShape{{{0, -kFar}, {100, 200}, {0, 200}}, filled(kRed)}, {10, 150}, {190, 10}},
        {"a closed outline of far points", PolygonShape{{{-kFar, -kFar}, {kFar, -kFar}, {100, 100}}, {{}, {}, kRed, 6}},
         {100, 97}, {100, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        painter_.clear(kBlack);
        painter_.drawShape(c.shape);
        // Any paint will do here, since the point may lie on a fill, an outline or a blended edge.
        // The outside point must be untouched.
        EXPECT_NE(at(c.inside.x, c.inside.y), kBlack);
        EXPECT_EQ(at(c.outside.x, c.outside.y), kBlack);
    }
}

TEST_F(PainterTest, AHugePictureBoxKeepsGlyphsToASaneSize) {
    const Picture picture = pictureOf({EmojiShape{{0, 0, 100, 100}, "🍋"}, TextShape{{0, 0, 100, 100}, "Lemon", {}}});
    // At the size of this box a glyph bitmap would need 2^64 pixels. The emoji must still be
    // rasterised, once, at a size that can be made.
    painter_.drawPicture(picture, {0, 0, 4294967296.0f, 4294967296.0f});
    EXPECT_EQ(painter_.stats().emojiRasterised, 1u);
}

TEST_F(PainterTest, GradientRunsFromTopToBottom) {
    painter_.drawShape(RectShape{{0, 0, 200, 200}, 0, {{}, Gradient{kRed, kBlue}, {}, 0}});
    // The first and last rows lie half a pixel inside the gradient's ends, 0.0025 of its length,
    // which the tolerance of 0.01 absorbs.
    EXPECT_TRUE(near(at(100, 0), kRed, 0.01f));
    EXPECT_TRUE(near(at(100, 199), kBlue, 0.01f));
    EXPECT_TRUE(near(at(100, 100), {0.5f, 0, 0.5f, 1}, 0.01f));
}

TEST_F(PainterTest, TintMultipliesColoursAndItsAlphaFades) {
    const Picture white = pictureOf({RectShape{{0, 0, 100, 100}, 0, filled(kWhite)}});
    painter_.drawPicture(white, {0, 0, 100, 100}, {1, 1, 1, 0.5f});
    // White at half alpha over the black background gives 0.5 in each channel.
    EXPECT_TRUE(near(at(50, 50), {0.5f, 0.5f, 0.5f, 1}));
    painter_.drawPicture(white, {100, 0, 100, 100}, kRed);
    EXPECT_EQ(at(150, 50), kRed);
    painter_.drawPicture(white, {0, 100, 100, 100}, {1, 1, 1, 0});
    EXPECT_EQ(at(50, 150), kBlack);
}

TEST_F(PainterTest, UsedPicturesScaleIntoTheirBoxWithTheirTint) {
    const Picture inner = pictureOf({RectShape{{0, 0, 10, 10}, 0, filled(kWhite)}}, {10, 10});
    // The outer picture is 100 wide and drawn at 200, so the box at (50, 0) of size 50 lands on x
    // 100 to 199, y 0 to 99. The inner picture's 10 units stretch to fill it. The shape points at
    // the inner picture, which has to outlive the drawing.
    const Picture outer = pictureOf({UseShape{{50, 0, 50, 50}, "inner", kBlue, &inner}});
    painter_.drawPicture(outer, {0, 0, 200, 200});  // twice the nominal size
    EXPECT_EQ(at(150, 50), kBlue);
    EXPECT_EQ(at(99, 50), kBlack);
    EXPECT_EQ(at(150, 100), kBlack);
}

TEST_F(PainterTest, OutputTransformMapsReferencePixels) {
    // Scale first, then offset: x from 0 to 100 becomes 0 to 50 and then 100 to 150.
    painter_.setTransform({0.5f, {100, 0}});
    painter_.fillRect({0, 0, 100, 100}, kRed);
    EXPECT_EQ(at(100, 0), kRed);
    EXPECT_EQ(at(149, 49), kRed);
    EXPECT_EQ(at(150, 20), kBlack);
    EXPECT_EQ(at(99, 20), kBlack);

    const OutputTransform wide = OutputTransform::fit(1920, 1080);  // pillarboxed
    // The 1080 x 1920 canvas is limited by the height: scale 0.5625, width 607.5, so a bar of
    // 656.25 remains on the left. The last check goes to output pixels and back and must return
    // where it started.
    EXPECT_FLOAT_EQ(wide.scale, 1080.0f / 1920);
    EXPECT_FLOAT_EQ(wide.toOutput({0, 0}).x, (1920 - 1080 * wide.scale) / 2);
    EXPECT_FLOAT_EQ(wide.toReference(wide.toOutput({540, 960})).y, 960);
}

// The painter fills a surface of its own directly; through the renderer alone it must draw
// the same picture.
TEST_F(PainterTest, DirectFillsMatchTheRenderer) {
    // Overlaps gradients, translucent fills, outlines, a rounded corner and slanted lines, so that
    // blending and edge coverage are compared as well as plain colour.
    const Picture picture = pictureOf({
        RectShape{{0, 0, 100, 100}, 0, {{}, Gradient{{1, 0.8f, 0.6f, 1}, {0.3f, 0.2f, 0.1f, 1}}, {}, 0}},
        EllipseShape{{10, 10, 80, 60}, {Color{0.2f, 0.6f, 0.9f, 0.5f}, {}, Color{1, 1, 1, 0.7f}, 5}},
        RectShape{{30, 40, 60, 50}, 12, {{}, Gradient{{0, 0, 0, 0.1f}, {0, 0, 0, 0.9f}}, kRed, 3}},
        LineShape{{{5, 95}, {50, 60}, {95, 95}}, {0.9f, 0.9f, 0.1f, 0.6f}, 7},
    });
    OffscreenTarget other(200, 200);
    // Without a surface the painter has only the renderer to draw with.
    Painter throughRenderer({other.renderer(), nullptr}, *fonts_);
    painter_.drawPicture(picture, {0, 0, 200, 200});
    throughRenderer.clear(kBlack);
    throughRenderer.drawPicture(picture, {0, 0, 200, 200});
    int differing = 0;
    for (int y = 0; y < 200; ++y) {
        // Allows two 8-bit steps per channel between the two paths. Counting first gives one
        // failure with a total instead of up to 40,000.
        for (int x = 0; x < 200; ++x) differing += !near(at(x, y), other.pixel(x, y), 2.5f / 255);
    }
    EXPECT_EQ(differing, 0);
}

class PainterTextTest : public PainterTest {
protected:
    // The target has the canvas's own size, so reference pixels are target pixels. The base has
    // cleared it to black; white is needed here because the text is black and ink is measured
    // against the background.
    PainterTextTest() : PainterTest(1080, 1920) { painter_.clear(kWhite); }
};

// What a player must see: an emoji and Japanese text drawn inside their boxes.
TEST_F(PainterTextTest, EmojiAndJapaneseTextInkStaysInTheirBoxes) {
    const SDL_Rect emojiBox{100, 200, 160, 160};
    const SDL_Rect textBox{300, 600, 480, 120};
    painter_.drawShape(EmojiShape{{100, 200, 160, 160}, "🌷"});
    painter_.drawText("日本語", {300, 600, 480, 120}, {64, kBlack, HAlign::Center, VAlign::Middle, false});

    const Ink emoji = inkIn(target_, emojiBox, kWhite);
    // At least a quarter of the box's 25,600 pixels, so an empty or tiny glyph does not pass.
    EXPECT_GT(emoji.pixels, 160 * 160 / 4);
    EXPECT_TRUE(emoji.colourful);
    const Ink text = inkIn(target_, textBox, kWhite);
    EXPECT_GT(text.pixels, 1000);
    EXPECT_FALSE(text.colourful);
    // The box runs from 300 to 780, with its middle at 540.
    EXPECT_NEAR((text.left + text.right) / 2.0, 540, 6);  // centred
    // Ink of the whole target equals that of the two boxes, so nothing was drawn outside them.
    EXPECT_EQ(inkAll(target_, kWhite).pixels, emoji.pixels + text.pixels);
}

TEST_F(PainterTextTest, AlignmentAndWrapping) {
    const TextStyle left{40, kBlack, HAlign::Left, VAlign::Top, false};
    painter_.drawText("Left", {100, 100, 800, 60}, left);
    // The area searched is larger than the text's box, so that ink outside the box would be
    // measured too.
    const Ink l = inkIn(target_, {0, 0, 1080, 200}, kWhite);
    EXPECT_LT(l.left, 110);
    EXPECT_LT(l.top, 120);

    TextStyle right = left;
    right.align = HAlign::Right;
    right.valign = VAlign::Bottom;
    painter_.drawText("Right", {100, 300, 800, 200}, right);
    const Ink r = inkIn(target_, {0, 300, 1080, 300}, kWhite);
    // The box ends at x = 900 and y = 500. The margins leave room for the space a font keeps
    // around its glyphs.
    EXPECT_GT(r.right, 880);
    EXPECT_GT(r.bottom, 470);

    painter_.drawText("これは長い日本語の文章なので、箱の幅で折り返されます。", {100, 800, 400, 400}, left);
    const Ink wrapped = inkIn(target_, {0, 800, 1080, 600}, kWhite);
    // The box's right edge is 100 + 400 = 500; a text that did not wrap would run past it.
    EXPECT_LE(wrapped.right, 500);
    EXPECT_GT(wrapped.bottom - wrapped.top, 3 * 40);  // at least three lines
}

TEST_F(PainterTextTest, SecondDrawComesFromTheCache) {
    const TextStyle style{48, kBlack, HAlign::Center, VAlign::Middle, false};
    painter_.drawText("日本語", {0, 0, 1080, 100}, style);
    painter_.drawShape(EmojiShape{{0, 200, 120, 120}, "🔑"});
    const PainterStats first = painter_.stats();
    EXPECT_EQ(first.textLinesRasterised, 1u);
    EXPECT_EQ(first.emojiRasterised, 1u);

    TextStyle faded = style;
    faded.color = {1, 0, 0, 0.5f};  // colour and alpha come from the blit, not the raster
    painter_.drawText("日本語", {0, 0, 1080, 100}, faded);
    // Another position and tint but the same size, so the same raster serves.
    painter_.drawShape(EmojiShape{{300, 200, 120, 120}, "🔑"}, {1, 1, 1, 0.5f});
    const PainterStats second = painter_.stats();
    EXPECT_EQ(second.textLinesRasterised, 1u);
    EXPECT_EQ(second.emojiRasterised, 1u);
    EXPECT_EQ(second.layoutsBuilt, first.layoutsBuilt);
    // One hit for the line of text and one for the emoji.
    EXPECT_EQ(second.glyphCacheHits, first.glyphCacheHits + 2);

    TextStyle bigger = style;
    // Size is part of what identifies a raster, so the same text at 60 has to be made anew.
    bigger.size = 60;
    painter_.drawText("日本語", {0, 0, 1080, 100}, bigger);
    EXPECT_EQ(painter_.stats().textLinesRasterised, 2u);
}

TEST_F(PainterTextTest, TextIsRasterisedAtTheOutputSize) {
    painter_.setTransform({0.5f, {0, 0}});
    painter_.drawText("Sharp", {0, 0, 1080, 200}, {80, kBlack, HAlign::Left, VAlign::Top, false});
    const Ink ink = inkAll(target_, kWhite);
    // 80 reference pixels at half scale: a 40-pixel face, drawn unscaled.
    EXPECT_LT(ink.bottom - ink.top, 45);
    EXPECT_GT(ink.bottom - ink.top, 20);
}

// The window sizes a player tries (540 x 960, 500 x 900, 1280 x 720) scale the canvas by 0.5,
// 0.46875 and 0.375: a text breaks into the same lines at each, whatever its box's width.
TEST_F(PainterTextTest, TextBreaksAlikeAtEveryWindowSize) {
    struct Case {
        const char* text;
        float size;
        bool bold;
    };
    const Case cases[] = {
        {"Watch a short video to see the whole way", 36, true},
        {"動画を見ると、ぜんぶの道のりがわかります", 30, false},
    };
    // Counts runs of rows with ink, in the full width and down past the box's end at y = 380. It
    // relies on at least one blank row between lines: two that touched would count as one.
    const auto linesDrawn = [&] {
        int bands = 0;
        bool inBand = false;
        for (int y = 0; y < 400; ++y) {
            const bool ink = inkIn(target_, {0, y, 1080, 1}, kWhite).pixels > 0;
            bands += ink && !inBand;
            inBand = ink;
        }
        return bands;
    };
    for (const Case& c : cases) {
        // 24 widths, each drawn at four scales, so that line ends fall close to the box's edge in
        // many different ways.
        for (float width = 300; width <= 760; width += 20) {
            SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(static_cast<int>(width)));
            const ScreenRect box{20, 20, width, 360};
            const TextStyle style{c.size, kBlack, HAlign::Left, VAlign::Top, c.bold};
            // Asked before the transform is set, so from the second width on it runs under the
            // 0.375 left by the previous round. The line count must not depend on the scale for
            // this to be a fair expectation.
            const auto expected = static_cast<int>(painter_.textLines(c.text, box, style).size());
            for (const float scale : {1.0f, 0.5f, 0.46875f, 0.375f}) {
                painter_.setTransform({scale, {0, 0}});
                painter_.clear(kWhite);
                painter_.drawText(c.text, box, style);
                EXPECT_EQ(linesDrawn(), expected) << "at scale " << scale;
            }
        }
    }
}

}  // namespace
}  // namespace sv
