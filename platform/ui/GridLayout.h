#pragma once
// Places the object's active children in a grid, row by row from its top-left corner, so
// hidden children leave no gap (the inventory bar). Positions are set every frame before
// drawing and once at start.

#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace sv {

class GridLayout : public Component {
public:
    SV_FIELD(Vec2Field, cell, Vec2{100, 100});
    SV_FIELD(Vec2Field, spacing, Vec2{0, 0});
    SV_FIELD(Vec2Field, padding, Vec2{0, 0});
    SV_FIELD(Number, columns, 1.0f);

    void arrange();

protected:
    void onStart() override { arrange(); }
    void onUpdate() override { arrange(); }
    bool wantsUpdate() const override { return true; }
};

}  // namespace sv
