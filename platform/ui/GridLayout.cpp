#include "platform/ui/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/SceneObject.h"

namespace sv {

void GridLayout::onBound() {
    const float n = columns;
    if (!(n >= 1 && n <= kMaxColumns && n == std::floor(n)))
        throw BindError("columns must be a whole number from 1 to " + std::to_string(kMaxColumns));
}

void GridLayout::arrange() {
    const Vec2 box = object().size();
    const Vec2 c = cell, gap = spacing, pad = padding;
    const int perRow = std::max(1, static_cast<int>(static_cast<float>(columns)));
    int index = 0;
    for (const auto& child : object().children()) {
        if (!child->activeSelf()) continue;
        const int col = index % perRow, row = index / perRow;
        const float left = -box.x / 2 + pad.x + static_cast<float>(col) * (c.x + gap.x) + c.x / 2;
        const float top = box.y / 2 - pad.y - static_cast<float>(row) * (c.y + gap.y) - c.y / 2;
        child->setLocalPosition({left, top});
        ++index;
    }
}

}  // namespace sv
