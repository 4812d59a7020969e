/*
 * Records a frame's drawing as a list of items and compares two such lists. The add methods take a
 * slot from next() and fill in only what their kind uses; slots outlive clear(), so used_, not the
 * vector's size, says how many count.
 */
#include "platform/render/FrameSummary.h"

#include <algorithm>

namespace sv {

FrameSummary::Item& FrameSummary::next(Kind kind, const ScreenRect& box) {
    if (used_ == items_.size()) items_.emplace_back();
    Item& item = items_[used_++];
    item.kind = kind;
    item.picture = nullptr;
    item.box = box;
    // Equality compares every field whatever the kind, so leftovers from the slot's earlier use
    // must go.
    item.color = {};
    item.style = {};
    item.text.clear();
    return item;
}

void FrameSummary::addPicture(const Picture& picture, const ScreenRect& box, Color tint) {
    Item& item = next(Kind::Picture, box);
    // Only the address is kept and compared.
    item.picture = &picture;
    item.color = tint;
}

void FrameSummary::addText(std::string_view text, const ScreenRect& box, const TextStyle& style) {
    Item& item = next(Kind::Text, box);
    item.style = style;
    item.text.assign(text);
}

void FrameSummary::addBar(const ScreenRect& box, Color color) { next(Kind::Bar, box).color = color; }

bool operator==(const FrameSummary& a, const FrameSummary& b) {
    const auto used = static_cast<std::ptrdiff_t>(a.used_);
    // Equal counts are checked first, which keeps std::equal within b's items.
    return a.used_ == b.used_ && std::equal(a.items_.begin(), a.items_.begin() + used, b.items_.begin());
}

}  // namespace sv
