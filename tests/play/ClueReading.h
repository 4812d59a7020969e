#pragma once
// Reads a clue back from what it draws, by the rules of docs/content-pictures.md ("Clues"):
// symbols in reading order, counts by mark, counts by row.

#include <optional>
#include <string>
#include <vector>

#include "platform/content/Picture.h"
#include "platform/core/SceneObject.h"
#include "tests/support/DrawnElements.h"

namespace sv::play {

// The pictures a control shows, one per value: a symbol of the clue reads as the value whose
// picture it draws whole, or whose picture alone draws its text or emoji.
using ValuePictures = std::vector<const Picture*>;

// The values the clue's symbols stand for, in reading order.
std::vector<int> readSymbols(const test::Drawing& clue, const ValuePictures& values);

// For each dial (its object), the mark drawn nearest it in the lock's drawing among the
// marks the clue draws too; then how many times the clue draws each, crossed-out ones not
// counted. An empty string where a dial has no mark.
struct MarkCount {
    std::string mark;
    int count = 0;
};
std::vector<MarkCount> readCountsByMark(const test::Drawing& clue, const test::Drawing& lock,
                                        const std::vector<const SceneObject*>& dials);

// The clue's most frequent mark, counted row by row from the top.
std::vector<int> readCountsByRow(const test::Drawing& clue);

// The value each dial picture spells: its digit, or its letter counted from A, among the texts
// that not every value draws; nullopt where it spells neither.
std::vector<std::optional<int>> spelledValues(const ValuePictures& pictures);

}  // namespace sv::play
