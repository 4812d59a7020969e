// The bathroom (sink, tile wall, tub, window with the duck family), the girl at the pool and
// the wax room with its two candle places, the wax key hole and the pecker's place.

#include "Scripts/GameManager/GameManager.h"

namespace game {


const GameManager::Area& GameManager::bathArea() {
    using G = GameManager;
    static const Area area = {.rows = {
        {"Pusharmpit", show(&G::Roomarm), hide(&G::Roombench, &G::Roomarmpit)},
        // The armpit holds the switch board's pattern: seeing it lets the board open.
        {"Pusharmpitup", show(&G::Roomarmpit), hide(&G::Roomarm), record("Gotseearmpit")},
        // The girl reads herself to sleep; then her arm can be waxed.
        {"Pushgivebook", when(selected(items::book), show(&G::sleepingmini), hide(&G::book_item, &G::givebook, &G::readingmini),
                              clip(&G::poolgirlAnim, "poolgirlAnim"), play(&G::Soft))},
        {"Pushsetwax", when(selected(items::wax), hide(&G::wax_item, &G::setwax, &G::armhairmini),
                            clip(&G::armAnim, "armAnim"), play(&G::Wax))},
    }};
    return area;
}

}  // namespace game
