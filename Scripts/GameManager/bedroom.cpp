// The bedroom.

#include "Scripts/GameManager/GameManager.h"

namespace game {

const GameManager::Area& GameManager::bedroomArea() {
    static const Area area = {.rows = {}};
    return area;
}

}  // namespace game
