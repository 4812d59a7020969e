#pragma once
// Places the object's active children in a grid, row by row from its top-left corner, so
// hidden children leave no gap (the inventory bar). Positions are set every frame before
// drawing and once at start. `columns` is a whole number from 1 to kMaxColumns. With
// `arrivalOrder` a child shown later goes after those already placed, so nothing already in
// place moves when another comes (children shown in the same frame keep the children's order).

#include "platform/core/Component.h"
#include "platform/core/Field.h"

#include <vector>

namespace sv {

class GridLayout : public Component {
public:
    static constexpr int kMaxColumns = 1000;

    SV_FIELD(Vec2Field, cell, Vec2{100, 100});
    SV_FIELD(Vec2Field, spacing, Vec2{0, 0});
    SV_FIELD(Vec2Field, padding, Vec2{0, 0});
    SV_FIELD(Number, columns, 1.0f);
    SV_FIELD(Flag, arrivalOrder, false);

    void arrange();
    void onBound() override;  // rejects a column count that is no count

protected:
    void onStart() override { arrange(); }
    void onUpdate() override { arrange(); }
    bool wantsUpdate() const override { return true; }

private:
    std::vector<SceneObject*> placed_;  // the shown children, in arrival order
};

}  // namespace sv
