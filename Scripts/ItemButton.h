#pragma once
// An item's button in the bar: a tap selects it; a tap on the item already selected, at any
// pace, opens its close-up as a double tap does, so the close-up is found without knowing
// how quick a double tap must be.

#include "Scripts/DoubleClickButton.h"

namespace game {

class ItemButton : public DoubleClickButton {
public:
    SV_FIELD(ComponentRef<Toggle>, selection);  // the item's toggle

    void onTap() override;
};

}  // namespace game
