#pragma once
// What a view or close-up draws, as a flat list of named elements with their places on the
// canvas, so that a test can read a clue back from its drawing (docs/content-pictures.md,
// "Clues"): an emoji by its glyph, a text by its text, a `use` or an object's picture by the
// sprite's name, a closed shape by its type and fill ("ellipse #3b2414"), a line by "line".

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Picture.h"
#include "platform/core/SceneObject.h"

namespace sv::test {

struct DrawnElement {
    std::string key = {};
    ScreenRect box = {};
    std::size_t end = 0;       // one past the last element drawn inside this one
    std::vector<Vec2> points = {};  // a line's points, on the canvas
    const Picture* picture = nullptr;  // a `use` or an object's picture
};

using Drawing = std::vector<DrawnElement>;

// Everything the object and its shown children draw, in drawing order (pre-order: an
// element's inner elements follow it up to `end`).
Drawing drawingOf(const SceneObject& root);
// A picture drawn into `box`.
Drawing drawingOf(const Picture& picture, ScreenRect box);

// The indices of `elements` (of one drawing) in reading order: rows from the top (an element
// joins the row of the first, from the top, whose vertical span holds its centre), left to
// right within a row; one vector per row.
std::vector<std::vector<std::size_t>> readingRows(const Drawing& drawing, const std::vector<std::size_t>& elements);

// Whether a straight line drawn after element `i` (not inside it) passes within a quarter of its size of its
// middle: the element is crossed out.
bool crossedOut(const Drawing& drawing, std::size_t i);

// A text split into its characters (UTF-8 code points).
std::vector<std::string> charactersOf(std::string_view text);

}  // namespace sv::test
