// The bathroom and the wax room.

#include "Scripts/GameManager/GameManager.h"

namespace game {

const GameManager::Area& GameManager::bathArea() {
    static const Area area = {.rows = {}};
    return area;
}

}  // namespace game
