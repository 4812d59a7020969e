// The last stretch of chapter one: the domino box and the pan memo, the pan lock's dial and
// its five lights, tennis, the bath bomb and the lemon water, the oyster sauce for the
// dining table, the lemon key and the ending, the locker key, and the step into chapter two.

#include "Scripts/GameManager/GameManager.h"

namespace game {

const GameManager::Area& GameManager::finaleArea() {
    using G = GameManager;
    // The pan dial shows one picture of four; a tap moves it on to the next, its state with it.
    const auto turnPan = [](ObjectRef G::* from, bool G::* fromOn, ObjectRef G::* to, bool G::* toOn) {
        return Effects<G>{hide(from), show(to), set(fromOn, false), set(toOn, true), play(&G::Click)};
    };
    static const Area area = {
        .rows = {
            {"Pushtocourt", show(&G::Roomcourt), hide(&G::Roomtennisfront, &G::Roomball)},
            {"Pushtoball", show(&G::Roomball), hide(&G::Roomcourt)},
            {"Pushtolemonwater", show(&G::Roomlemon1), hide(&G::Roomtub), play(&G::Swish)},
            {"Pushtolemonwater2", show(&G::Roomlemon2), hide(&G::Roomlemon1), play(&G::Swish)},
            {"Pushtoend", show(&G::Roomending), hide(&G::Room1)},
            // Chapter two starts in this scene, under a yellow fade; nothing is recorded.
            // The hint book turns to chapter two's set with the party.
            {"Pushtolemonparty", show(&G::Roomsec1, &G::yelfade), hide(&G::Roomstreet), sequence(&G::YelfadeStart),
             hide(&G::hints1), show(&G::hints2)},
            // The ending's way on: the party, for a player who went through the front door first.
            {"Pushendtoparty", hide(&G::Roomending), useUp(items::lemonparty), show(&G::Roomsec1, &G::yelfade),
             sequence(&G::YelfadeStart), hide(&G::hints1), show(&G::hints2)},

            {"Pushgetpanmemo", hide(&G::getpanmemo), show(&G::panmemo_item, &G::panmemoBig), play(&G::Item),
             record("Gotpanmemo")},
            {"Pushgettenniscard", hide(&G::gettenniscard), show(&G::tenniscard_item, &G::tenniscardBig), play(&G::Item)},
            {"Pushgetbathbomb", hide(&G::getbathbomb), show(&G::bathbomb_item, &G::bathbombBig), play(&G::Item)},
            {"Pushgetoyster", hide(&G::getoyster, &G::oystermini), show(&G::oyster_item, &G::oysterBig), play(&G::Item)},
            {"Pushgetlemonkey", hide(&G::lemonkey, &G::getlemonkey), show(&G::lemonkey_item, &G::lemonkeyBig),
             play(&G::Item)},
            {"Pushgetlockerkey", hide(&G::getlockerkey), show(&G::lockerkey_item, &G::lockerkeyBig), play(&G::Item),
             record("Gotlockerkey")},
            {"Pushgetlemonparty", hide(&G::getlemonparty), show(&G::lemonparty_item, &G::lemonpartyBig), play(&G::Item)},

            {"Pushsettencrd", when(selected(items::tenniscard), useUp(items::tenniscard),
                                   opened("Gottenlock", look(hide(&G::settencard, &G::cardreader),
                                                         show(&G::unlock14, &G::tengrn1, &G::tengrn2)),
                                          play(&G::Unlock)))},
            {"Pushaddbomb", when(selected(items::bathbomb), useUp(items::bathbomb), hide(&G::addbathbomb),
                                 clip(&G::bathAnim, "bathAnim2"), play(&G::Soft))},
            // The same pair mixed either way: each tests only the item used on the other's
            // close-up, and closes that close-up.
            {"Pushmixoyster", when(selected(items::dressing), hide(&G::dressing_item, &G::oyster_item),
                                   show(&G::oystersauce_item, &G::oystersauceBig), hide(&G::oysterBig), play(&G::Item))},
            {"Pushmixsauce", when(selected(items::oyster), hide(&G::dressing_item, &G::oyster_item),
                                  show(&G::oystersauce_item, &G::oystersauceBig), hide(&G::dressingBig), play(&G::Item))},
            // The dining table's fifth and last place.
            {"Pushsetoyster", when(selected(items::oystersauce), useUp(items::oystersauce),
                                   hide(&G::setoyster, &G::blueoysermini), show(&G::oystersaucemini, &G::oystermic),
                                   clip(&G::oysterAnim, "oysterAnim2"), play(&G::Soft))},

            {"Pushdominolid1", when(hasFlag("Gotdomino"), hide(&G::dominolid1), show(&G::dominolid2), play(&G::Soft))},
            {"Pushdominoclose", hide(&G::dominolid2), show(&G::dominolid1), play(&G::Soft)},
            {"Pushpanlock", show(&G::panlockBig)},
            {"Pushpanlockclose", hide(&G::panlockBig)},
            {"Pushpandoor1", when(hasFlag("Gotpanlock"), hide(&G::pandoor1), show(&G::pandoor2), play(&G::Door))},
            {"Pushcardreader", show(&G::tencardBig)},
            {"Pushcardreaderclose", hide(&G::tencardBig)},
            // The tennis door opens and closes without a sound.
            {"Pushtennisdoor1", when(hasFlag("Gottenlock"), hide(&G::tennisdoor1), show(&G::tennisdoor2))},
            {"Pushtennisdoor2", hide(&G::tennisdoor2), show(&G::tennisdoor1)},
            {"Pushball1", hide(&G::ball1), show(&G::remove1)},
            {"Pushball2", hide(&G::ball2), show(&G::remove2)},
            // The last locker door: the locker key opens it once, and from then on it opens alone.
            {"Pushm02door1",
             firstOf(rule(selected(items::lockerkey), useUp(items::lockerkey), show(&G::m02door2), hide(&G::m02door1),
                          play(&G::Soft), record("Gotm02")),
                     rule(hasFlag("Gotm02"), show(&G::m02door2), hide(&G::m02door1), play(&G::Soft)))},

            {"Pushpan1", turnPan(&G::pan1, &G::pan1on, &G::pan2, &G::pan2on)},
            {"Pushpan2", turnPan(&G::pan2, &G::pan2on, &G::pan3, &G::pan3on)},
            {"Pushpan3", turnPan(&G::pan3, &G::pan3on, &G::pan4, &G::pan4on)},
            {"Pushpan4", turnPan(&G::pan4, &G::pan4on, &G::pan1, &G::pan1on)},
        },
        // The pan button takes the dial's picture at five presses: 4, 3, 1, 2, 4 (the memo).
        // Nothing counts before the memo is picked up; a wrong press puts every light out.
        .sequences = {{
            .precondition = "Gotpanmemo",
            .press = &G::Keyboard,
            .steps = {{"Pushpanbtn", &G::panstep1, {show(&G::grnlight1)}, &G::pan4on},
                      {"Pushpanbtn", &G::panstep2, {show(&G::grnlight2)}, &G::pan3on},
                      {"Pushpanbtn", &G::panstep3, {show(&G::grnlight3)}, &G::pan1on},
                      {"Pushpanbtn", &G::panstep4, {show(&G::grnlight4)}, &G::pan2on},
                      {"Pushpanbtn", &G::panstep5,
                       {opened("Gotpanlock", look(hide(&G::panlock)), hide(&G::panmemo_item), show(&G::grnlight5),
                               look(show(&G::unlock13)))},
                       &G::pan4on}},
            .resetButton = nullptr,
            .cleared = {hide(&G::grnlight1, &G::grnlight2, &G::grnlight3, &G::grnlight4, &G::grnlight5)},
        }}};
    return area;
}

// The yellow fade lies over chapter two's first view for one second.
Task GameManager::YelfadeStart() {
    co_await wait(1.0);
    yelfade->setActive(false);
}

}  // namespace game
