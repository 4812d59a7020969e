/*
 * Turns parsed JSON into named pictures and later links the pictures that draw one another. The
 * reader functions walk the tree through Node, a cursor that throws a ContentError naming the spot
 * at the first fault, and readShape picks the reader for a shape by its type string.
 * PictureLibrary::read gathers sprites and a possible fault into a FileRead, and add checks the
 * names in it before it moves anything into entries_. validate then walks the entries depth first,
 * fills in the picture pointer of the use shapes and rejects unknown names and cycles.
 */
#include "platform/content/PictureLibrary.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "platform/content/ContentError.h"
#include "platform/content/JsonFile.h"
#include "platform/core/Field.h"

namespace sv {
namespace {

// The JSON value being read, where it sits in its file, and how to complain about it.
// Its JSON pointer is only spelled out for a message: a picture file has thousands of values.
struct Node {
    // Both references only borrow: the document and the file name have to outlive the nodes made
    // from them.
    const Json& value;
    const std::string& file;
    const Node* parent = nullptr;  // outlives it: nodes live on the stack of the walk
    // A view, not a copy. Callers pass string literals or keys held by the JSON object being
    // walked, so the characters outlast the node.
    std::string_view key;          // where it sits in an object parent
    std::size_t index = 0;         // where it sits in an array parent

    // Recurses up to the root, whose pointer is empty, and adds one step per level: the index
    // under an array, the key under an object. The radius of the first shape of a sprite "cat"
    // comes out as /sprites/cat/shapes/0/radius.
    std::string pointer() const {
        if (!parent) return "";
        return parent->value.is_array() ? pointerJoin(parent->pointer(), index) : pointerJoin(parent->pointer(), std::string(key));
    }
    [[noreturn]] void fail(const std::string& reason) const { throw ContentError(file, pointer(), reason); }
    Node child(std::string_view name) const { return {value.at(name), file, this, name, 0}; }
    Node item(std::size_t at) const { return {value.at(at), file, this, {}, at}; }
    bool has(std::string_view key) const { return value.contains(key); }

    // Fails on a key that is neither in `allowed` nor in `shared`.
    void expectObject(std::initializer_list<std::string_view> allowed, std::span<const std::string_view> shared = {}) const {
        if (!value.is_object()) fail("expected an object");
        const auto known = [&](const std::string& key) {
            return std::find(allowed.begin(), allowed.end(), key) != allowed.end() ||
                   std::find(shared.begin(), shared.end(), key) != shared.end();
        };
        for (const auto& [key, unused] : value.items()) {
            // An unknown key is an error, not ignored, so a misspelt optional key cannot quietly
            // leave its default in force. Going through child() makes the message point at the key
            // itself, not at the object around it.
            if (!known(key)) child(key).fail("unknown key \"" + key + "\"");
        }
    }
    Node require(std::string_view key) const {
        // Reported at the object, since an absent key has no place of its own to point at.
        if (!has(key)) fail("missing \"" + std::string(key) + "\"");
        return child(key);
    }
};

float readNumber(const Node& node) {
    if (!node.value.is_number()) node.fail("expected a number");
    // The range is tested on the JSON value, before it is narrowed to a float.
    if (!withinContentExtent(node.value))
        node.fail("beyond what the canvas can use (at most " + std::to_string(static_cast<int>(kMaxContentExtent)) + " either way)");
    return node.value.get<float>();
}

float readPositive(const Node& node) {
    const float v = readNumber(node);
    if (v <= 0) node.fail("expected a number above 0");
    return v;
}

bool readBool(const Node& node) {
    if (!node.value.is_boolean()) node.fail("expected true or false");
    return node.value.get<bool>();
}

std::string readString(const Node& node) {
    if (!node.value.is_string()) node.fail("expected a string");
    return node.value.get<std::string>();
}

// Reads an array of exactly `count` numbers. The length is tested before an item is touched, so
// item(i) stays in range; `what` completes the message "expected ...".
template <std::size_t count>
std::array<float, count> readNumbers(const Node& node, const char* what) {
    if (!node.value.is_array() || node.value.size() != count) node.fail(std::string("expected ") + what);
    std::array<float, count> out{};
    for (std::size_t i = 0; i < count; ++i) out[i] = readNumber(node.item(i));
    return out;
}

Vec2 readVec2(const Node& node) {
    const auto v = readNumbers<2>(node, "[x, y]");
    return {v[0], v[1]};
}

Vec2 readSize(const Node& node) {
    const auto v = readNumbers<2>(node, "[width, height]");
    if (v[0] <= 0 || v[1] <= 0) node.fail("width and height must be above 0");
    return {v[0], v[1]};
}

ScreenRect readBox(const Node& node) {
    const auto v = readNumbers<4>(node, "[x, y, width, height]");
    // Zero passes here, so a box may be flat, while readSize refuses a picture whose width or
    // height is 0.
    if (v[2] < 0 || v[3] < 0) node.fail("width and height must not be negative");
    return {v[0], v[1], v[2], v[3]};
}

// `minimum` is the fewest points that make the shape: readPolygon asks for 3, readLine for 2.
std::vector<Vec2> readPoints(const Node& node, std::size_t minimum) {
    if (!node.value.is_array() || node.value.size() < minimum)
        node.fail("expected an array of at least " + std::to_string(minimum) + " [x, y] points");
    std::vector<Vec2> points;
    points.reserve(node.value.size());
    for (std::size_t i = 0; i < node.value.size(); ++i) points.push_back(readVec2(node.item(i)));
    return points;
}

// parseColor reports a bad color as a BindError, which is turned here into a ContentError that
// carries the file and the pointer of this node.
Color readColor(const Node& node) {
    try {
        return parseColor(readString(node));
    } catch (const BindError& e) {
        node.fail(e.what());
    }
}

// Matches the text exactly against the names. Those passed over are collected on the way, so after
// a miss the message can list the whole choice, as in "expected one of left, center, right".
template <typename Enum>
Enum readChoice(const Node& node, std::initializer_list<std::pair<std::string_view, Enum>> choices) {
    const std::string text = readString(node);
    std::string names;
    for (const auto& [name, value] : choices) {
        if (name == text) return value;
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    node.fail("unknown value \"" + text + "\": expected one of " + names);
}

// The keys readPaint understands. Readers of closed shapes hand them to expectObject as `shared`,
// so a key added to readPaint has to be added here too, or it is refused as unknown before
// readPaint sees it.
constexpr std::string_view kPaintKeys[] = {"fill", "gradient", "outline", "outlineWidth"};

Paint readPaint(const Node& node) {
    Paint paint;
    if (node.has("fill")) paint.fill = readColor(node.child("fill"));
    if (node.has("gradient")) {
        const Node g = node.child("gradient");
        if (!g.value.is_array() || g.value.size() != 2) g.fail("expected [top color, bottom color]");
        // The fill was read first, so the conflict is reported at the gradient.
        if (paint.fill) g.fail("a shape has either \"fill\" or \"gradient\", not both");
        paint.gradient = Gradient{readColor(g.item(0)), readColor(g.item(1))};
    }
    if (node.has("outline")) {
        paint.outline = readColor(node.child("outline"));
        // An outline given without a width is 4 wide; an "outlineWidth" below replaces that.
        paint.outlineWidth = 4;
    }
    if (node.has("outlineWidth")) {
        // A width alone would draw nothing, so it is refused instead of being dropped.
        if (!paint.outline) node.child("outlineWidth").fail("\"outlineWidth\" without \"outline\"");
        paint.outlineWidth = readPositive(node.child("outlineWidth"));
    }
    if (!paint.fill && !paint.gradient && !paint.outline) node.fail("draws nothing: give \"fill\", \"gradient\" or \"outline\"");
    return paint;
}

Shape readRect(const Node& node) {
    node.expectObject({"type", "box"}, kPaintKeys);
    // Braced initialisers are evaluated left to right, so with faults in both, the box's is named
    // before the paint's.
    return RectShape{readBox(node.require("box")), 0, readPaint(node)};
}

Shape readRoundRect(const Node& node) {
    node.expectObject({"type", "box", "radius"}, kPaintKeys);
    // "rect" and "roundrect" give the same struct. The radius is required here and must be above
    // 0, so a radius of 0 in a loaded RectShape means it was written as "rect".
    return RectShape{readBox(node.require("box")), readPositive(node.require("radius")), readPaint(node)};
}

Shape readEllipse(const Node& node) {
    node.expectObject({"type", "box"}, kPaintKeys);
    return EllipseShape{readBox(node.require("box")), readPaint(node)};
}

Shape readPolygon(const Node& node) {
    node.expectObject({"type", "points"}, kPaintKeys);
    return PolygonShape{readPoints(node.require("points"), 3), readPaint(node)};
}

Shape readLine(const Node& node) {
    node.expectObject({"type", "points", "color", "width"});
    LineShape line{readPoints(node.require("points"), 2), readColor(node.require("color"))};
    if (node.has("width")) line.width = readPositive(node.child("width"));
    return line;
}

Shape readEmoji(const Node& node) {
    node.expectObject({"type", "box", "text"});
    // Kept as a node so that an empty glyph can be reported at "text" itself.
    const Node text = node.require("text");
    EmojiShape emoji{readBox(node.require("box")), readString(text)};
    if (emoji.glyph.empty()) text.fail("expected an emoji");
    return emoji;
}

Shape readText(const Node& node) {
    node.expectObject({"type", "box", "text", "size", "color", "align", "valign", "bold", "wrap"});
    // The style starts with TextStyle's defaults, and the optional keys below replace only what
    // the file gives. An empty text is accepted, unlike an empty emoji.
    TextShape shape{readBox(node.require("box")), readString(node.require("text")), {}};
    TextStyle& style = shape.style;
    if (node.has("size")) style.size = readPositive(node.child("size"));
    if (node.has("color")) style.color = readColor(node.child("color"));
    if (node.has("align"))
        style.align = readChoice<HAlign>(node.child("align"),
                                         {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}});
    if (node.has("valign"))
        style.valign = readChoice<VAlign>(node.child("valign"),
                                          {{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}});
    if (node.has("bold")) style.bold = readBool(node.child("bold"));
    if (node.has("wrap")) style.wrap = readBool(node.child("wrap"));
    return shape;
}

// Stores just the name of the picture. The pointer stays null until resolve() finds the target,
// which may not be loaded yet. Without a "tint" the Color keeps its default.
Shape readUse(const Node& node) {
    node.expectObject({"type", "box", "picture", "tint"});
    UseShape use{readBox(node.require("box")), readString(node.require("picture")), {}};
    if (node.has("tint")) use.tint = readColor(node.child("tint"));
    return use;
}

using ShapeReader = Shape (*)(const Node&);
// A new shape type needs a reader and a row here; readShape uses the table both to pick the reader
// and to list the known types in its message.
constexpr std::pair<std::string_view, ShapeReader> kShapeReaders[] = {
    {"rect", readRect}, {"roundrect", readRoundRect}, {"ellipse", readEllipse}, {"polygon", readPolygon},
    {"line", readLine}, {"emoji", readEmoji},         {"text", readText},       {"use", readUse},
};

Shape readShape(const Node& node) {
    if (!node.value.is_object()) node.fail("expected an object");
    // The type is read before keys are checked, because which keys are allowed depends on it. The
    // reader it selects then runs expectObject on the same node.
    const Node type = node.require("type");
    const std::string name = readString(type);
    for (const auto& [typeName, reader] : kShapeReaders) {
        if (typeName == name) return reader(node);
    }
    std::string names;
    for (const auto& [typeName, reader] : kShapeReaders) names += (names.empty() ? "" : ", ") + std::string(typeName);
    type.fail("unknown shape type \"" + name + "\": expected one of " + names);
}

Picture readPicture(const std::string& name, const Node& node) {
    node.expectObject({"size", "shapes"});
    Picture picture{name, readSize(node.require("size")), {}};
    if (!node.has("shapes")) return picture;  // a placeholder, or an invisible tap area
    const Node shapes = node.child("shapes");
    if (!shapes.value.is_array()) shapes.fail("expected an array of shapes");
    picture.shapes.reserve(shapes.value.size());
    for (std::size_t i = 0; i < shapes.value.size(); ++i) picture.shapes.push_back(readShape(shapes.item(i)));
    return picture;
}

// Rebuilds the pointer a Node would have spelled out, for resolve(), which works on finished
// pictures and has no JSON to walk. For "cat" and 2 it gives /sprites/cat/shapes/2.
std::string shapePointer(const std::string& sprite, std::size_t index) {
    return pointerJoin(pointerJoin(pointerJoin("", "sprites"), sprite) + "/shapes", index);
}

}  // namespace

void PictureLibrary::loadFile(const std::filesystem::path& path, const std::string& displayName) {
    const std::string fileName = displayName.empty() ? path.string() : displayName;
    load(readJsonFile(path, fileName), fileName);
}

void PictureLibrary::load(const Json& document, const std::string& fileName) { add(read(document, fileName)); }

PictureLibrary::FileRead PictureLibrary::read(const Json& document, const std::string& fileName) {
    FileRead out;
    out.file_ = fileName;
    try {
        const Node root{document, fileName, nullptr, {}, 0};
        root.expectObject({"sprites"});
        const Node sprites = root.require("sprites");
        if (!sprites.value.is_object()) sprites.fail("expected an object of named sprites");
        out.sprites_.reserve(sprites.value.size());
        for (const auto& [name, unused] : sprites.value.items()) {
            const Node node = sprites.child(name);
            if (name.empty()) node.fail("a sprite needs a name");
            // Set just before the sprite is read and cleared once it is stored, so after a throw
            // it is non-empty only if that sprite was the one at fault. Sprites read before it
            // stay in sprites_, which lets add() check their names as well.
            out.failedSprite_ = name;
            out.sprites_.emplace_back(name, Entry{readPicture(name, node), fileName});
            out.failedSprite_.clear();
        }
    } catch (...) {
        // Kept instead of thrown, so the fault can travel from a reading thread to the add() call
        // that rethrows it.
        out.failure_ = std::current_exception();
    }
    return out;
}

// A sprite already defined is named before anything wrong inside the sprite itself.
void PictureLibrary::add(FileRead&& file) {
    for (const auto& [name, entry] : file.sprites_) requireNew(name, file.file_);
    if (file.failure_) {
        // The failed sprite is not in sprites_, so the loop above has not checked its name.
        if (!file.failedSprite_.empty()) requireNew(file.failedSprite_, file.file_);
        std::rethrow_exception(file.failure_);
    }
    // Reached only when nothing is left to complain about; moving entries any earlier could leave
    // half a file behind after a throw. A std::map does not move its elements when others are
    // inserted, so pointers into earlier pictures stay good.
    for (auto& [name, entry] : file.sprites_) entries_.emplace(std::move(name), std::move(entry));
}

void PictureLibrary::requireNew(const std::string& name, const std::string& file) const {
    if (const auto known = entries_.find(name); known != entries_.end())
        throw ContentError(file, pointerJoin(pointerJoin("", "sprites"), name),
                           "sprite \"" + name + "\" is already defined in " + known->second.file);
}

void PictureLibrary::validate() {
    // One visit map serves the whole walk, so a picture used from many places is resolved once.
    // `path` is empty again after each top-level call, as resolve() pops what it pushed.
    Visits visits;
    visits.reserve(entries_.size());
    std::vector<std::string_view> path;
    for (auto& [name, entry] : entries_) resolve(entry, visits, path);
}

// Where a fault is named is spelled out only for its message.
void PictureLibrary::resolve(Entry& entry, Visits& visits, std::vector<std::string_view>& path) {
    // A first visit inserts Unseen, the zero value. The reference outlives the insertions made by
    // the recursion below, because an unordered_map keeps its elements in place when it rehashes.
    Visit& visit = visits[&entry];
    if (visit == Visit::Done) return;
    visit = Visit::Open;
    path.push_back(entry.picture.name);
    for (std::size_t i = 0; i < entry.picture.shapes.size(); ++i) {
        auto* use = std::get_if<UseShape>(&entry.picture.shapes[i]);
        if (!use) continue;
        const auto at = [&] { return shapePointer(entry.picture.name, i) + "/picture"; };
        const auto target = entries_.find(use->name);
        if (target == entries_.end()) throw ContentError(entry.file, at(), "unknown picture \"" + use->name + "\"");
        // Open means the target is still being resolved further up this path, so using it closes a
        // loop; a picture that uses itself is caught in the same way.
        if (visits[&target->second] == Visit::Open) {
            std::string cycle;
            // The message starts where the loop does and leaves out the pictures that merely led
            // to it. With the path x, a, b and b using a, it reads "a -> b -> a".
            const auto first = std::find(path.begin(), path.end(), use->name);
            for (auto it = first; it != path.end(); ++it) cycle += std::string(*it) + " -> ";
            throw ContentError(entry.file, at(), "pictures use each other: " + cycle + use->name);
        }
        resolve(target->second, visits, path);
        // Points at the picture inside its map entry, so entries_ must not drop or replace that
        // entry while the pointer is in use.
        use->picture = &target->second.picture;
    }
    path.pop_back();
    visit = Visit::Done;
}

// Gives null for an unknown name. The map's std::less<> lets it search by string_view without
// building a string.
const Picture* PictureLibrary::find(std::string_view name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second.picture;
}

std::vector<std::string> PictureLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

}  // namespace sv
