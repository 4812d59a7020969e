// The pool wing: the blue door, the pool hall and the pool, the tea room and the purple cabinet.

#include "Scripts/GameManager/GameManager.h"

namespace game {

const GameManager::Area& GameManager::poolArea() {
    static const Area area = {.rows = {}};
    return area;
}

}  // namespace game
