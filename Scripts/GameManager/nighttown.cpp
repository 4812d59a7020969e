// The night town and midnight.

#include "Scripts/GameManager/GameManager.h"

namespace game {

const GameManager::Area& GameManager::nighttownArea() {
    static const Area area = {.rows = {}};
    return area;
}

}  // namespace game
