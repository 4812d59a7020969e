// The street with its tape deck, the sunset and the rain.

#include "Scripts/GameManager/GameManager.h"

namespace game {

const GameManager::Area& GameManager::streetArea() {
    static const Area area = {.rows = {}};
    return area;
}

}  // namespace game
