// The domino box, the pan, tennis and the finale.

#include "Scripts/GameManager/GameManager.h"

namespace game {

const GameManager::Area& GameManager::finaleArea() {
    static const Area area = {.rows = {}};
    return area;
}

}  // namespace game
