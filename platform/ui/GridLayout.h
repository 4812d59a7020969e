#pragma once
// Places the object's active children in a grid, row by row from its top-left corner, so
// hidden children leave no gap (the inventory bar). Positions are set every frame before
// drawing and once at start. `columns` is a whole number from 1 to kMaxColumns.

#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace sv {

class GridLayout : public Component {
public:
    static constexpr int kMaxColumns = 1000;

    SV_FIELD(Vec2Field, cell, Vec2{100, 100});
    SV_FIELD(Vec2Field, spacing, Vec2{0, 0});
    SV_FIELD(Vec2Field, padding, Vec2{0, 0});
    SV_FIELD(Number, columns, 1.0f);

    void arrange();
    void onBound() override;  // rejects a column count that is no count

protected:
    void onStart() override { arrange(); }
    void onUpdate() override { arrange(); }
    bool wantsUpdate() const override { return true; }
};

}  // namespace sv
