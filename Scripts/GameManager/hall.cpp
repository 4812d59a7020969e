// The hall with its side views, the dining room with its windows and the table, and the
// kitchen with the fridge, the freezer and the fire place.

#include "Scripts/GameManager/GameManager.h"

namespace game {

const GameManager::Area& GameManager::hallArea() {
    using G = GameManager;
    // Both candles burn and the other of the red candle and the fire is done: nothing is left to light.
    const auto lighterLastUse = [](const char* other) {
        return allOf(hasFlag("Gotye1"), condition<G>(hasFlag("Gotye2")), condition<G>(hasFlag(other)));
    };
    static const Area area = {.rows = {
        // One way into the hall serves every side view back; a way into a side view is also
        // the way back from the room beyond it.
        {"Pushtohall", show(&G::Roomhall), hide(&G::Room4, &G::Roomcandlewall, &G::Roomhallart, &G::Roombathhall, &G::Roombedhall)},
        {"Pushtobedhall", show(&G::Roombedhall), hide(&G::Roomhall, &G::Roombed)},
        {"Pushtobathhall", show(&G::Roombathhall), hide(&G::Roomhall, &G::Roombath)},
        {"Pushtocandlewall", show(&G::Roomcandlewall), hide(&G::Roomhall)},
        {"Pushtohallart", show(&G::Roomhallart), hide(&G::Roomhall, &G::Roomart)},
        {"Pushtoart", show(&G::Roomart), hide(&G::Roomwax, &G::Roomhallart)},

        // The dining room and the kitchen: the two ways back also lead from one to the other.
        {"Pushtowindow1", show(&G::Roomwindow1), hide(&G::Roomdining)},
        {"Pushtowindow2", show(&G::Roomwindow2), hide(&G::Roomdining)},
        {"Pushtowindow3", show(&G::Roomwindow3), hide(&G::Roomdining)},
        {"Pushtodiningup", show(&G::Roomdiningup), hide(&G::Roomdining)},
        {"PushBacktodining", show(&G::Roomdining),
         hide(&G::Roomkitchen, &G::Roomdiningup, &G::Roomwindow3, &G::Roomwindow2, &G::Roomwindow1)},
        {"PushBacktokitchen", show(&G::Roomkitchen),
         hide(&G::Roomdining, &G::Roomfridge, &G::Roompantry, &G::Roomslicer, &G::Roomdish)},
        {"Pushtoslicer", show(&G::Roomslicer), hide(&G::Roomkitchen)},
        {"Pushtofridge", show(&G::Roomfridge), hide(&G::Roomkitchen, &G::Roomfridgebox)},
        {"Pushtodish", show(&G::Roomdish), hide(&G::Roomkitchen)},
        {"Pushtopantry", show(&G::Roompantry), hide(&G::Roomkitchen, &G::Roompantryin)},
        {"Pushtofridgebox", show(&G::Roomfridgebox), hide(&G::Roomfridge)},
        {"Pushtopantryin", show(&G::Roompantryin), hide(&G::Roompantry)},

        // Pick-ups and doors. The freezer stays shut until the fridge lock is open.
        {"Pushgetbathkey", show(&G::bathkey_item, &G::bathkeyBig), hide(&G::getbathkey, &G::bathkey), play(&G::Item)},
        {"Pushfreezerdoor1", when(hasFlag("Gotfridgelock"), show(&G::freezerdoor2), hide(&G::freezerdoor1), play(&G::Soft))},
        {"Pushfreezerdoor2", show(&G::freezerdoor1), hide(&G::freezerdoor2), play(&G::Soft)},
        {"Pushfridgedoor1", show(&G::fridgedoor2), hide(&G::fridgedoor1), play(&G::Soft)},
        {"Pushfridgedoor2", show(&G::fridgedoor1), hide(&G::fridgedoor2), play(&G::Soft)},
        {"Pushgetice", show(&G::ice_item, &G::iceBig), hide(&G::getice), play(&G::Item), record("Gotice")},
        {"Pushgetlemon", show(&G::lemon_item, &G::lemonBig), hide(&G::getlemon, &G::lemon), play(&G::Item),
         record("Gotlemon")},

        // The lighter melts the red candle, the purple lock's clue; the lighter stays, unless
        // this was the last thing left to light (the candles lit first keep it for here).
        {"Pushsetred", when(selected(items::lighter), clip(&G::candleAnim, "candleAnim"), play(&G::Soft),
                            hide(&G::redcanmic1), show(&G::redcanmic2), hide(&G::redcanmini1), show(&G::redcanmini2),
                            show(&G::redmelt), record("Gotmelt"), when(lighterLastUse("Gotsetfire"), useUp(items::lighter)))},

        // The table chain's first two links: each filling passes the blue marking on.
        {"Pushtulipblue", when(selected(items::tulip), show(&G::tulipmini), hide(&G::tulipbluemini),
                               show(&G::bluetulipmini, &G::blueiceteamini, &G::tulipset, &G::tulipmic),
                               useUp(items::tulip), clip(&G::tulipblue, "tulipblueAnim"),
                               clip(&G::iceteablue, "iceteablueAnim"), play(&G::Soft))},
        {"Pushsettea", when(selected(items::lemontea), useUp(items::lemontea), hide(&G::seticetea, &G::blueiceteamini),
                            show(&G::lemonteamini, &G::iceteamic, &G::bluedropsmini),
                            clip(&G::iceteablue, "iceteablueAnim2"), clip(&G::dropsAnim, "dropsAnim"),
                            play(&G::Soft))},

        // The ice and the fire, in either order: whichever comes second melts the ice.
        {"Pushsetice", when(selected(items::ice), show(&G::ice1), hide(&G::setice), useUp(items::ice), play(&G::Soft),
                            record("Gotsetice"), set(&G::iceset, true),
                            when(isSet(&G::fireset), clip(&G::iceAnim, "iceAnim")))},
        {"Pushsetfire", when(selected(items::lighter), show(&G::fire), hide(&G::setfire), play(&G::Lighter),
                             record("Gotsetfire"), set(&G::fireset, true),
                             when(isSet(&G::iceset), clip(&G::iceAnim, "iceAnim")),
                             when(lighterLastUse("Gotmelt"), useUp(items::lighter)))},
    }};
    return area;
}

}  // namespace game
