/*
 * Counts the active children into slots and writes each slot's centre as a local position, with y
 * pointing up from the object's middle. Without arrivalOrder the count starts afresh on each call;
 * with it, placed_ carries the order from one call to the next.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/SceneObject.h"

namespace sv {

void GridLayout::onBound() {
    const float n = columns;
    // Negated so that NaN is rejected too, before arrange casts the number to int.
    if (!(n >= 1 && n <= kMaxColumns && n == std::floor(n)))
        throw BindError("columns must be a whole number from 1 to " + std::to_string(kMaxColumns));
}

void GridLayout::arrange() {
    const Vec2 box = object().size();
    const Vec2 c = cell, gap = spacing, pad = padding;
    const int perRow = std::max(1, static_cast<int>(static_cast<float>(columns)));
    // With a 400 by 200 box, cells of 100, spacing 10, no padding and 3 columns, index 4 is column
    // 1, row 1, centred at (-40, -60).
    auto slot = [&](int index) {
        const int col = index % perRow, row = index / perRow;
        const float left = -box.x / 2 + pad.x + static_cast<float>(col) * (c.x + gap.x) + c.x / 2;
        const float top = box.y / 2 - pad.y - static_cast<float>(row) * (c.y + gap.y) - c.y / 2;
        return Vec2{left, top};
    };
    if (!arrivalOrder) {
        int index = 0;
        for (const auto& child : object().children())
            if (child->activeSelf()) child->setLocalPosition(slot(index++));
        return;
    }
    // Drop what has gone, then take in what has come, after what is already placed.
    std::vector<SceneObject*> shown;
    for (const auto& child : object().children())
        if (child->activeSelf()) shown.push_back(child.get());
    // A child hidden and later shown again loses its old place here and rejoins at the end.
    std::erase_if(placed_, [&](SceneObject* child) { return std::ranges::find(shown, child) == shown.end(); });
    for (SceneObject* child : shown)
        if (std::ranges::find(placed_, child) == placed_.end()) placed_.push_back(child);
    for (std::size_t i = 0; i < placed_.size(); ++i) placed_[i]->setLocalPosition(slot(static_cast<int>(i)));
}

}  // namespace sv
