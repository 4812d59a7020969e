// The bedroom behind the bed door, its love box and close views, and the kitchen's slicer
// that turns the love into the sliced love.

#include "Scripts/GameManager/GameManager.h"

namespace game {

const GameManager::Area& GameManager::bedroomArea() {
    using G = GameManager;
    static const Area area = {.rows = {
        // Pushtobedroom enters from the bed hall and comes back from every view of Roombed's
        // side; Pushtobedroom2 comes back from the plush and the domino box.
        {"Pushtobedroom", show(&G::Roombed), hide(&G::Roombedhall, &G::Roombed2, &G::Roomlovebox, &G::Roomcircle, &G::Roomclock)},
        {"Pushtobedroom2", show(&G::Roombed2), hide(&G::Roombed, &G::Roomplush, &G::Roomdomino)},
        {"Pushtolovebox", show(&G::Roomlovebox), hide(&G::Roombed)},
        {"Pushtoclock", show(&G::Roomclock), hide(&G::Roombed)},
        {"Pushtocircle", show(&G::Roomcircle), hide(&G::Roombed)},
        {"Pushtoplush", show(&G::Roomplush), hide(&G::Roombed2)},
        {"Pushtodomino", show(&G::Roomdomino), hide(&G::Roombed2)},

        {"Pushgetbedkey", hide(&G::getbedkey, &G::bedkey), show(&G::bedkey_item, &G::bedkeyBig), play(&G::Item)},
        // The key opens the bed door once; the door remembers it, also in later runs. Without
        // either the door stays shut without a sound.
        {"Pushbeddoor1",
         firstOf(rule(selected(items::bedkey), useUp(items::bedkey), hide(&G::beddoor1), show(&G::beddoor2), play(&G::Unlock),
                      record("Gotbeddoor")),
                 rule(hasFlag("Gotbeddoor"), hide(&G::beddoor1), show(&G::beddoor2), play(&G::Door)))},

        {"Pushloveboxlid", when(hasFlag("Gotlovelock"), show(&G::loveboxlid2), hide(&G::loveboxlid), play(&G::Soft))},
        {"Pushgetlove", hide(&G::getlove), show(&G::love_item, &G::loveBig), play(&G::Item)},
        // The slicer takes the heart over its whole body, lid too, so a later run draws it as
        // used, or its lid could not be reached. The slice is seen at once: the lid lifts as
        // the blade is done.
        {"Pushsetslicer", when(selected(items::love), useUp(items::love), opened("Gotsliced", look(hide(&G::setslicer))),
                               clip(&G::sliceAnim, "sliceAnim"), play(&G::Soft), sequence(&G::SlicerLidLifts))},
        {"Pushslicerlid", when(hasFlag("Gotsliced"), hide(&G::slicerlid), play(&G::Soft))},
        {"Pushgetslicedlove", hide(&G::slicedlove, &G::getslicedlove), show(&G::slicedlove_item, &G::slicedloveBig),
         play(&G::Item)},
    }};
    return area;
}

Task GameManager::SlicerLidLifts() {
    while (sliceAnim->isPlaying()) co_await wait(0);
    slicerlid->setActive(false);
}

}  // namespace game
