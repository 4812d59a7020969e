#include "Scripts/ItemButton.h"

namespace game {

void ItemButton::onTap() {
    const bool inHand = selection->isOn();
    DoubleClickButton::onTap();
    // A quick second tap has opened it already.
    if (inHand && !lastTapWasDouble()) OnDoubleClick.invoke();
}

}  // namespace game
