// The pool wing: the blue door, the pool hall with the purple cabinet, the pool and its side
// views (the tea room, the bench, three pots), the sticker and the lemon tea.

#include "Scripts/GameManager/GameManager.h"

namespace game {

const GameManager::Area& GameManager::poolArea() {
    using G = GameManager;
    // A pot turns from one of its pictures to the other.
    const auto turnPot = [](ObjectRef G::* from, ObjectRef G::* to) {
        return Effects<G>{show(to), hide(from), play(&G::Soft)};
    };
    static const Area area = {.rows = {
        // Each way in is also the way back from the views beyond it. Going through the blue
        // door draws it closed behind the player.
        {"Pushtobluedoor", show(&G::Roombluedoor), hide(&G::Roompoolhall, &G::Roomfan2)},
        {"Pushtopoolhall", show(&G::Roompoolhall, &G::bluedoor1), hide(&G::Roombluedoor, &G::Roompool, &G::bluedoor2)},
        {"Pushtopool", show(&G::Roompool),
         hide(&G::Roompoolhall, &G::Roompot3, &G::Roompot2, &G::Roompot1, &G::Roombench, &G::Roomtea)},
        {"Pushtotea", show(&G::Roomtea), hide(&G::Roompool)},
        {"Pushtobench", show(&G::Roombench), hide(&G::Roompool, &G::Roomarm)},
        // The first pot carries the tile wall's code: seeing it lets the tile lock take it.
        {"Pushtopot1", show(&G::Roompot1), hide(&G::Roompool), record("Gotseepot")},
        {"Pushtopot2", show(&G::Roompot2), hide(&G::Roompool)},
        {"Pushtopot3", show(&G::Roompot3), hide(&G::Roompool)},

        // The purple cabinet opens once its lock is solved; it closes with the same sound.
        {"Pushpurp1", when(hasFlag("Gotpurplock"), show(&G::purp2), hide(&G::purp1), play(&G::Cabi))},
        {"Pushpurp2", show(&G::purp1), hide(&G::purp2), play(&G::Cabi)},
        {"Pushbluedoor1", show(&G::bluedoor2), hide(&G::bluedoor1), play(&G::Door)},

        {"Pushgetsticker", show(&G::sticker_item, &G::stickerBig), hide(&G::getsticker), play(&G::Item)},
        {"Pushgetyellowcan", show(&G::yellowcan_item, &G::yellowcanBig), hide(&G::getyellowcan), play(&G::Item)},
        {"Pushgetduck", show(&G::duck_item, &G::duckBig), hide(&G::getduck), play(&G::Item)},
        {"Pushgettea", show(&G::tea_item, &G::teaBig), hide(&G::gettea, &G::teamini), play(&G::Item)},

        {"Pushpotpink1", turnPot(&G::potpink1, &G::potpink2)},
        {"Pushpotpink2", turnPot(&G::potpink2, &G::potpink1)},
        {"Pushpotyellow1", turnPot(&G::potyellow1, &G::potyellow2)},
        {"Pushpotyellow2", turnPot(&G::potyellow2, &G::potyellow1)},
        {"Pushpotgreen1", turnPot(&G::potgreen1, &G::potgreen2)},
        {"Pushpotgreen2", turnPot(&G::potgreen2, &G::potgreen1)},

        // Nothing records the sticker: a later run draws its place empty again.
        {"Pushsetsticker", when(selected(items::sticker), show(&G::bluedoormini), hide(&G::setsticker),
                                useUp(items::sticker), clip(&G::stickerAnim, "stickerAnim"), play(&G::Soft))},
        // The lemon goes into the tea on the tea's close-up, where the button sits: only the
        // lemon is tested, the tea is there because its close-up is.
        {"Pushsetlemon", when(selected(items::lemon), show(&G::lemontea_item, &G::lemonteaBig),
                              hide(&G::teaBig), useUp(items::lemon), useUp(items::tea), play(&G::Item))},
    }};
    return area;
}

}  // namespace game
