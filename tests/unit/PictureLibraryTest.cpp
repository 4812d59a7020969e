/*
 * Feeds JSON texts to PictureLibrary through real files and checks both the pictures that come out
 * and the wording of the errors. Texts go through load, which writes them to disk first; errorOf
 * adds the validate step and turns a ContentError into its message. Loading accepts a picture name
 * that is not defined yet, and validate rejects names still unknown and pictures that use each
 * other in a ring. Tests that follow UseShape::picture therefore call validate first, once the
 * last file is in. Each test has its own library, while the scratch folder is common to them.
 */
#include "platform/content/PictureLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/content/ContentError.h"
#include "tests/support/World.h"

namespace sv {
namespace {

// A file with one sprite "a" whose only shape is `shape`.
std::string oneShape(const std::string& shape) {
    // The shape is spliced in verbatim, so it may itself be malformed. The tail closes the shapes
    // array, the sprite, the sprites object and the root, and faults in the shape are reported
    // under /sprites/a/shapes/0.
    return R"({"sprites": {"a": {"size": [100, 100], "shapes": [)" + shape + "]}}}";
}

// Writes `text` as the file `name` in a scratch folder of this run (other runs may share
// the machine's temporary folder) and loads it under that name.
void load(PictureLibrary& library, const std::string& text, const std::string& name) {
    // Static, so the folder is made on the first call and later calls reuse it. A name used again
    // overwrites the earlier file, which is harmless once that one has been loaded.
    static const test::TempDir scratch;
    const std::filesystem::path path = scratch.path() / ("pictures-" + name);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before loadFile opens it. A named stream would still hold the text in its buffer.
    std::ofstream(path, std::ios::binary) << text;
    // The second argument is what messages open with, so expected texts can say "bad.json" without
    // knowing the scratch path.
    library.loadFile(path, name);
}

// Gives the message of the first ContentError from loading or validating, or "no error" when both
// pass. Other exceptions are not caught and fail the test. The library keeps what it held before,
// so validate covers earlier files too.
std::string errorOf(PictureLibrary& library, const std::string& text, const std::string& file = "bad.json") {
    try {
        load(library, text, file);
        // Reached only when loading succeeded; the "unknown picture" row gets its message from
        // here.
        library.validate();
    } catch (const ContentError& e) {
        return e.what();
    }
    return "no error";
}

// One row of the table below: a label for the failure output, the whole file text, and a part of
// the message that must appear.
struct Malformed {
    const char* what;
    std::string text;
    std::string message;
};

TEST(PictureLibrary, MalformedFilesNameFileLocationAndReason) {
    const Malformed cases[] = {
        {"syntax", "{\"sprites\": {\n  \"a\": [1,,]}}", "bad.json: 2:11: malformed JSON: syntax error"},
        {"root type", "[]", "bad.json: expected an object"},
        {"unknown root key", R"({"sprites": {}, "sprite": {}})", "bad.json: /sprite: unknown key \"sprite\""},
        {"sprites type", R"({"sprites": []})", "bad.json: /sprites: expected an object of named sprites"},
        {"missing size", R"({"sprites": {"a": {"shapes": []}}})", "bad.json: /sprites/a: missing \"size\""},
        {"size arity", R"({"sprites": {"a": {"size": [1], "shapes": []}}})", "/sprites/a/size: expected [width, height]"},
        {"size zero", R"({"sprites": {"a": {"size": [0, 5], "shapes": []}}})", "/sprites/a/size: width and height must be above 0"},
        {"escaped name", R"({"sprites": {"a/b~": {"size": "big", "shapes": []}}})", "/sprites/a~1b~0/size: expected [width, height]"},
        {"shape type", R"({"sprites": {"a": {"size": [1, 1], "shapes": [3]}}})", "/sprites/a/shapes/0: expected an object"},
        {"shapes type", R"({"sprites": {"a": {"size": [1, 1], "shapes": {}}}})", "/sprites/a/shapes: expected an array of shapes"},
        {"missing type", oneShape(R"({"box": [0, 0, 1, 1]})"), "/sprites/a/shapes/0: missing \"type\""},
        {"unknown type", oneShape(R"({"type": "star"})"),
         "/sprites/a/shapes/0/type: unknown shape type \"star\": expected one of rect, roundrect, ellipse, polygon, line, emoji, text, use"},
        {"unknown key", oneShape(R"({"type": "rect", "box": [0, 0, 1, 1], "colour": "#ffffff"})"),
         "/sprites/a/shapes/0/colour: unknown key \"colour\""},
        {"short colour", oneShape(R"({"type": "rect", "box": [0, 0, 1, 1], "fill": "#12345"})"),
         "/sprites/a/shapes/0/fill: '#12345' is not a colour (#rrggbb or #rrggbbaa)"},
        {"non-hex colour", oneShape(R"({"type": "rect", "box": [0, 0, 1, 1], "fill": "#gg0000"})"), "'#gg0000' is not a colour"},
        {"colour type", oneShape(R"({"type": "rect", "box": [0, 0, 1, 1], "fill": 255})"), "/sprites/a/shapes/0/fill: expected a string"},
        {"point far off", oneShape(R"({"type": "line", "points": [[0, 0], [50, 4294967296]], "color": "#000000"})"),
         "/sprites/a/shapes/0/points/1/1: beyond what the canvas can use (at most 10000 either way)"},
        {"ellipse too tall", oneShape(R"({"type": "ellipse", "box": [0, 0, 100, 1e9], "fill": "#000000"})"),
         "/sprites/a/shapes/0/box/3: beyond what the canvas can use"},
        {"too deep", std::string(300, '[') + std::string(300, ']'), "bad.json: 1:257: arrays and objects nest deeper than 256 levels"},
        {"overflow", R"({"sprites": {"a": {"size": [1e400, 1], "shapes": []}}})", "bad.json: 1:29: the number 1e400 is too large"},
        {"box type", oneShape(R"({"type": "rect", "box": "0 0 1 1", "fill": "#ffffff"})"),
         "/sprites/a/shapes/0/box: expected [x, y, width, height]"},
        {"box item", oneShape(R"({"type": "rect", "box": [0, "1", 1, 1], "fill": "#ffffff"})"), "/sprites/a/shapes/0/box/1: expected a number"},
        {"negative box", oneShape(R"({"type": "ellipse", "box": [0, 0, -1, 1], "fill": "#ffffff"})"),
         "/box: width and height must not be negative"},
        {"fill and gradient", oneShape(R"({"type": "rect", "box": [0, 0, 1, 1], "fill": "#ffffff", "gradient": ["#000000", "#ffffff"]})"),
         "/sprites/a/shapes/0/gradient: a shape has either \"fill\" or \"gradient\", not both"},
        {"gradient arity", oneShape(R"({"type": "rect", "box": [0, 0, 1, 1], "gradient": ["#000000"]})"),
         "/gradient: expected [top color, bottom color]"},
        {"draws nothing", oneShape(R"({"type": "ellipse", "box": [0, 0, 1, 1]})"),
         "/sprites/a/shapes/0: draws nothing: give \"fill\", \"gradient\" or \"outline\""},
        {"width without outline", oneShape(R"({"type": "rect", "box": [0, 0, 1, 1], "fill": "#ffffff", "outlineWidth": 2})"),
         "/outlineWidth: \"outlineWidth\" without \"outline\""},
        {"missing radius", oneShape(R"({"type": "roundrect", "box": [0, 0, 1, 1], "fill": "#ffffff"})"), "/sprites/a/shapes/0: missing \"radius\""},
        {"polygon points", oneShape(R"({"type": "polygon", "points": [[0, 0], [1, 1]], "fill": "#ffffff"})"),
         "/points: expected an array of at least 3 [x, y] points"},
        {"point arity", oneShape(R"({"type": "line", "points": [[0, 0], [1]], "color": "#ffffff"})"), "/points/1: expected [x, y]"},
        {"line colour", oneShape(R"({"type": "line", "points": [[0, 0], [1, 1]]})"), "/sprites/a/shapes/0: missing \"color\""},
        {"line width", oneShape(R"({"type": "line", "points": [[0, 0], [1, 1]], "color": "#000000", "width": 0})"),
         "/width: expected a number above 0"},
        {"empty emoji", oneShape(R"({"type": "emoji", "box": [0, 0, 1, 1], "text": ""})"), "/text: expected an emoji"},
        {"text align", oneShape(R"({"type": "text", "box": [0, 0, 1, 1], "text": "x", "align": "middle"})"),
         "/align: unknown value \"middle\": expected one of left, center, right"},
        {"text bold", oneShape(R"({"type": "text", "box": [0, 0, 1, 1], "text": "x", "bold": 1})"), "/bold: expected true or false"},
        {"use picture", oneShape(R"({"type": "use", "box": [0, 0, 1, 1], "picture": 3})"), "/picture: expected a string"},
        {"unknown picture", oneShape(R"({"type": "use", "box": [0, 0, 1, 1], "picture": "nope"})"),
         "bad.json: /sprites/a/shapes/0/picture: unknown picture \"nope\""},
        {"self use", oneShape(R"({"type": "use", "box": [0, 0, 1, 1], "picture": "a"})"), "pictures use each other: a -> a"},
    };
    for (const Malformed& c : cases) {
        // A fresh library for each row: nearly all rows define a sprite "a", and a second "a" in
        // the same library would be refused as a duplicate.
        PictureLibrary library;
        // A substring match, so a row may leave out the file name or the end of a long message.
        EXPECT_NE(errorOf(library, c.text).find(c.message), std::string::npos)
            << c.what << ": got \"" << errorOf(library, c.text) << "\"";
    }
}

TEST(PictureLibrary, MissingFileIsAContentError) {
    PictureLibrary library;
    try {
        // Called without a display name, so the message opens with the path itself.
        library.loadFile("/nonexistent/pictures.json");
        FAIL();
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(), "/nonexistent/pictures.json: cannot be read");
    }
}

TEST(PictureLibrary, ReadsEveryShapeKind) {
    PictureLibrary library;
    // The last shape uses "all2", which stands later in the same file, so order within a file does
    // not matter. "all2" also has no "shapes" key: that one may be left out, whereas a missing
    // "size" is an error.
    load(library, R"({"sprites": {"all": {"size": [200, 100], "shapes": [
        {"type": "rect", "box": [1, 2, 3, 4], "gradient": ["#ff0000", "#0000ff80"]},
        {"type": "roundrect", "box": [0, 0, 10, 10], "radius": 3, "fill": "#ffffff", "outline": "#000000"},
        {"type": "ellipse", "box": [0, 0, 10, 10], "outline": "#00ff00", "outlineWidth": 2.5},
        {"type": "polygon", "points": [[0, 0], [10, 0], [5, 8]], "fill": "#102030"},
        {"type": "line", "points": [[0, 0], [10, 10], [20, 0]], "color": "#000000", "width": 6},
        {"type": "emoji", "box": [0, 0, 50, 50], "text": "🌷"},
        {"type": "text", "box": [0, 0, 100, 40], "text": "日本語", "size": 30, "color": "#336699", "align": "left", "valign": "bottom", "bold": true, "wrap": false},
        {"type": "use", "box": [5, 5, 20, 20], "picture": "all2", "tint": "#ffffff80"}
    ]}, "all2": {"size": [1, 1]}}})",
         "all.json");
    library.validate();
    const Picture* p = library.find("all");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name, "all");
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(p->size, (Vec2{200, 100}));
    // ASSERT rather than EXPECT, as the indexing below would run past the end of a shorter list.
    ASSERT_EQ(p->shapes.size(), 8u);

    // Both "rect" and "roundrect" become a RectShape, the plain one with radius 0. std::get throws
    // if the shape was read as another kind, which also fails the test.
    const auto& rect = std::get<RectShape>(p->shapes[0]);
    EXPECT_EQ(rect.radius, 0);
    ASSERT_TRUE(rect.paint.gradient);
    EXPECT_EQ(rect.paint.gradient->top, (Color{1, 0, 0, 1}));
    // The alpha byte 80 is 128 in decimal, so alpha is 128 / 255, about 0.502. The colour is given
    // without alpha in the line above and gets 1.
    EXPECT_NEAR(rect.paint.gradient->bottom.a, 128 / 255.0f, 1e-6);

    const auto& round = std::get<RectShape>(p->shapes[1]);
    EXPECT_EQ(round.radius, 3);
    EXPECT_EQ(round.paint.outlineWidth, 4);  // the default
    EXPECT_EQ(std::get<EllipseShape>(p->shapes[2]).paint.outlineWidth, 2.5f);
    // Given only an outline, the shape has no fill at all, rather than a default colour.
    EXPECT_FALSE(std::get<EllipseShape>(p->shapes[2]).paint.fill);
    EXPECT_EQ(std::get<PolygonShape>(p->shapes[3]).points.size(), 3u);
    EXPECT_EQ(std::get<LineShape>(p->shapes[4]).width, 6);
    EXPECT_EQ(std::get<EmojiShape>(p->shapes[5]).glyph, "🌷");

    const auto& text = std::get<TextShape>(p->shapes[6]);
    EXPECT_EQ(text.text, "日本語");
    EXPECT_EQ(text.style.size, 30);
    EXPECT_EQ(text.style.align, HAlign::Left);
    EXPECT_EQ(text.style.valign, VAlign::Bottom);
    EXPECT_TRUE(text.style.bold);
    EXPECT_FALSE(text.style.wrap);

    const auto& use = std::get<UseShape>(p->shapes[7]);
    // Compares addresses: the use points at the library's own picture, not at a copy.
    EXPECT_EQ(use.picture, library.find("all2"));
    EXPECT_NEAR(use.tint.a, 128 / 255.0f, 1e-6);
}

TEST(PictureLibrary, ComposesAcrossFilesWithStablePointers) {
    PictureLibrary library;
    load(library, R"({"sprites": {"room": {"size": [10, 10], "shapes": [
        {"type": "use", "box": [0, 0, 5, 5], "picture": "sofa"}]}}})",
         "room.json");
    // Taken before the other files are loaded, so the checks below can tell whether the picture
    // moved.
    const Picture* room = library.find("room");
    load(library, R"({"sprites": {"sofa": {"size": [4, 2], "shapes": [
        {"type": "use", "box": [0, 0, 1, 1], "picture": "cushion"}]},
        "cushion": {"size": [1, 1], "shapes": [{"type": "rect", "box": [0, 0, 1, 1], "fill": "#ff0000"}]}}})",
         "furniture.json");
    for (int i = 0; i < 50; ++i) {  // many later sprites must not move earlier ones
        // Gives the sprites x0 to x49. The file name repeats but the sprite names differ, so
        // nothing counts as a duplicate.
        load(library, R"({"sprites": {"x)" + std::to_string(i) + R"(": {"size": [1, 1], "shapes": []}}})", "more.json");
    }
    library.validate();
    EXPECT_EQ(library.find("room"), room);
    // Read through the pointer taken at the start, which shows that validate filled in the link in
    // that same object.
    const auto& use = std::get<UseShape>(room->shapes[0]);
    ASSERT_EQ(use.picture, library.find("sofa"));
    EXPECT_EQ(std::get<UseShape>(use.picture->shapes[0]).picture, library.find("cushion"));
    // Names come sorted, not in load order: "cushion" is first although "room" was loaded before
    // it.
    EXPECT_EQ(library.names().front(), "cushion");
    // room, sofa and cushion, plus the 50 from the loop.
    EXPECT_EQ(library.names().size(), 53u);
}

TEST(PictureLibrary, DuplicateNamesAndCyclesAcrossFiles) {
    PictureLibrary library;
    load(library, R"({"sprites": {"a": {"size": [1, 1], "shapes": [{"type": "use", "box": [0, 0, 1, 1], "picture": "b"}]}}})",
         "a.json");
    // The duplicate is refused while loading, before validate could complain that "b" is still
    // unknown. The message names both the new file and the one that defined the sprite first.
    EXPECT_EQ(errorOf(library, R"({"sprites": {"a": {"size": [1, 1], "shapes": []}}})", "dup.json"),
              "dup.json: /sprites/a: sprite \"a\" is already defined in a.json");
    // Closes the ring a -> b -> c -> a. Loading it must not throw, since this call stands outside
    // the try block.
    load(library, R"({"sprites": {"b": {"size": [1, 1], "shapes": [{"type": "use", "box": [0, 0, 1, 1], "picture": "c"}]},
                                  "c": {"size": [1, 1], "shapes": [{"type": "use", "box": [0, 0, 1, 1], "picture": "a"}]}}})",
         "bc.json");
    try {
        library.validate();
        FAIL();
    } catch (const ContentError& e) {
        // The place reported is the use that closes the ring, the one in c that leads back to a,
        // with the file it came from.
        EXPECT_STREQ(e.what(), "bc.json: /sprites/c/shapes/0/picture: pictures use each other: a -> b -> c -> a");
    }
}

TEST(PictureLibrary, FailedFileLeavesLibraryUnchanged) {
    PictureLibrary library;
    // "good" comes before "zbad" both in the text and in name order, so a loader that stored
    // sprites as it read them would already hold "good" when the rect without a box fails.
    const std::string text = R"({"sprites": {"good": {"size": [1, 1], "shapes": []}, "zbad": {"size": [1, 1], "shapes": [{"type": "rect"}]}}})";
    EXPECT_NE(errorOf(library, text), "no error");
    EXPECT_EQ(library.find("good"), nullptr);
    EXPECT_TRUE(library.names().empty());
}

}  // namespace
}  // namespace sv
