// The hall with its side views, the dining room with its windows and the table, and the kitchen.

#include "Scripts/GameManager/GameManager.h"

namespace game {

const GameManager::Area& GameManager::hallArea() {
    static const Area area = {.rows = {}};
    return area;
}

}  // namespace game
