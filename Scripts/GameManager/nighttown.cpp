// The night town and midnight: the first night view and the ring Roomnt1–Roomnt4, the cream
// cat and its three coins, the dump, the lemon-cream machine, the spray cream for the dining
// table, the screen, the midnight shop with the ramen, the locker, the elevator to the moon.

#include "Scripts/GameManager/GameManager.h"

namespace game {

const GameManager::Area& GameManager::nighttownArea() {
    using G = GameManager;
    static const Area area = {.rows = {
        // In from the street (and back from Roomnt3), then the ring: a view hides both
        // neighbours and the side views it is the way back from.
        {"Pushtonight", show(&G::Roomtonight), hide(&G::Roomstreet, &G::Roomnt3)},
        {"Pushtonighttown", show(&G::Roomnt1), hide(&G::Roomtonight)},
        {"Pushtont1", show(&G::Roomnt1), hide(&G::Roomnt4, &G::Roomnt2, &G::Roomcream, &G::Roomdump, &G::creamcom)},
        {"Pushtont2", show(&G::Roomnt2),
         hide(&G::Roomnt1, &G::Roomnt3, &G::Roomelefront, &G::Roomlocker, &G::Roommidnight)},
        {"Pushtont3", show(&G::Roomnt3), hide(&G::Roomnt4, &G::Roomnt2, &G::Roomelevator2)},
        // Coming back from the tennis court's front closes the tennis door behind the player.
        // The square's big screen shows the stone pattern from afar, as close up.
        {"Pushtont4", show(&G::Roomnt4, &G::tennisdoor1),
         hide(&G::Roomnt1, &G::Roomnt3, &G::Roomtennisfront, &G::Roomscreen, &G::Roomdonut, &G::tennisdoor2),
         record("Gotseestone")},
        {"Pushtocream", show(&G::Roomcream), hide(&G::Roomnt1)},
        {"Pushtodump", show(&G::Roomdump), hide(&G::Roomnt1)},
        {"Pushtomidnight", show(&G::Roommidnight), hide(&G::Roomnt2, &G::Roomhapiness)},
        {"Pushtolocker", show(&G::Roomlocker), hide(&G::Roomnt2, &G::Roomlockerup, &G::Roomlockerdown)},
        {"Pushtoele", show(&G::Roomelefront), hide(&G::Roomnt2)},
        {"Pushtodonut", show(&G::Roomdonut), hide(&G::Roomnt4)},
        // Seeing the screen lets the stone lock take its pattern.
        {"Pushtoscreen", show(&G::Roomscreen), hide(&G::Roomnt4), record("Gotseestone")},
        {"Pushtotennisfront", show(&G::Roomtennisfront), hide(&G::Roomnt4, &G::Roomcourt)},
        {"Pushtohapiness", show(&G::Roomhapiness), hide(&G::Roommidnight, &G::Roomcounter, &G::Roomplanter)},
        {"Pushtoplanter", show(&G::Roomplanter), hide(&G::Roomhapiness)},
        {"Pushtocounter", show(&G::Roomcounter), hide(&G::Roomhapiness)},
        {"Pushtolockerup", show(&G::Roomlockerup), hide(&G::Roomlocker)},
        {"Pushtolockerdown", show(&G::Roomlockerdown), hide(&G::Roomlocker)},
        // The elevator is a loop: in off Roomnt2, up to the moon, back in and out into Roomnt3.
        {"Pushtoelevator", show(&G::Roomelevator1), hide(&G::Roomelefront)},
        {"Pushtomoon", show(&G::Roommoon), hide(&G::Roomelevator1, &G::Roomatm)},
        {"Pushtoatm", show(&G::Roomatm), hide(&G::Roommoon)},
        {"Pushtoelevator2", show(&G::Roomelevator2), hide(&G::Roommoon)},

        // Pick-ups: the spot (and the thing where it lay) goes, the icon and the close-up come.
        // The three coins share one close-up; the cat counts their flags, not the icons.
        {"Pushgetcream", hide(&G::creamy, &G::getcream), show(&G::cream_item, &G::creamBig), play(&G::Item)},
        {"Pushgetcoin1", hide(&G::getcoin1), show(&G::coin1_item, &G::coin1Big), play(&G::Item), record("Gotcoin1")},
        {"Pushgetcoin2", hide(&G::getcoin2), show(&G::coin2_item, &G::coin1Big), play(&G::Item), record("Gotcoin2")},
        {"Pushgetcoin3", hide(&G::getcoin3), show(&G::coin3_item, &G::coin1Big), play(&G::Item), record("Gotcoin3")},
        {"Pushgetmidcard", hide(&G::getmidcard, &G::midcard), show(&G::midcard_item, &G::midcardBig), play(&G::Item)},
        {"Pushgetramen", hide(&G::getramen, &G::ramen), show(&G::ramen_item, &G::ramenBig), play(&G::Item)},
        {"Pushgetspcream", hide(&G::spcream, &G::getspcream), show(&G::spcream_item, &G::spcreamBig), play(&G::Item)},
        {"Pushgetminikey", hide(&G::getminikey, &G::minikey), show(&G::minikey_item, &G::minikeyBig), play(&G::Item)},

        // Item uses: each acts only with its item selected.
        // The card in its slot is the shop door's lock drawn open.
        {"Pushsetmidin", when(selected(items::midcard), useUp(items::midcard),
                              opened("Gotmidin", look(hide(&G::setmidin), clip(&G::midinAnim, "midinAnim")),
                                     play(&G::Soft)))},
        {"Pushsetfork", when(selected(items::fork), useUp(items::fork), hide(&G::setfork, &G::elelock),
                             show(&G::unlock11), clip(&G::forkAnim, "forkAnim"), clip(&G::eleAnim, "eleAnim"),
                             play(&G::Unlock), show(&G::toelevator))},
        {"Pushsetlemoncream", when(selected(items::cream), useUp(items::cream), hide(&G::setlemoncream),
                                   show(&G::creamset), play(&G::Soft), record("Gotsetlemoncream"))},
        // The dining table's fourth place: the blue marking moves on to the oyster sauce's.
        {"Pushsetspcream", when(selected(items::spcream), useUp(items::spcream), hide(&G::setspcream, &G::creambluemini),
                                show(&G::blueoysermini, &G::spcreammini, &G::creammic),
                                clip(&G::creamAnim, "creamAnim2"), clip(&G::oysterAnim, "oysterAnim"), play(&G::Soft))},
        {"Pushsetminikey", when(selected(items::minikey), useUp(items::minikey), hide(&G::setminikey, &G::dominolid1),
                                show(&G::dominolid2), play(&G::Unlock), record("Gotdomino"))},

        // The cream cat takes the coins once all three were ever picked up; until then it
        // only talks, and a tap while it talks stops it. Its tray out, it has given the cream.
        {"Pushcreamcat",
         firstOf(rule(allOf(isHidden(&G::creamTray), hasFlag("Gotcoin1"), hasFlag("Gotcoin2"), hasFlag("Gotcoin3")),
                      hide(&G::talkice, &G::creamcom, &G::coin1_item, &G::coin2_item, &G::coin3_item),
                      play(&G::Cutlery), clip(&G::lemoncreamAnim, "lemoncreamAnim")),
                 rule(isShown(&G::creamcom), hide(&G::creamcom)), otherwise(show(&G::creamcom)))},
        {"Pushcreamcom", hide(&G::creamcom)},
        {"Pusheatdump", play(&G::Bite1)},
        // With the cream in the machine the lever sprinkles it, also after a reload.
        {"Pushlever", play(&G::Lever),
         firstOf(rule(hasFlag("Gotsetlemoncream"), clip(&G::sprinkleAnim, "sprinkleAnim2"), show(&G::levercover)),
                 otherwise(clip(&G::sprinkleAnim, "sprinkleAnim")))},
        {"Pushmiddoor1", when(hasFlag("Gotmidin"), hide(&G::middoor1), show(&G::middoor2), play(&G::Door))},
        // Yes takes the counter's button away for the rest of the scene; no only closes.
        {"Pushcounter", show(&G::hapinessAnim), clip(&G::hapinessAnim, "hapinessAnim")},
        {"Pushyes", clip(&G::hapinessAnim, "hapinessAnim2"), hide(&G::counter)},
        {"Pushahno", hide(&G::hapinessAnim)},
        // The ramen's stages; the last leaves the empty cup (the locker's clue) and the fork.
        {"Pushramen1", hide(&G::ramen1), show(&G::ramen2), play(&G::Soft)},
        {"Pushramen2", hide(&G::ramen2), show(&G::ramen3), play(&G::Oyster)},
        {"Pushramen3", hide(&G::ramenBig, &G::ramen_item),
         show(&G::emptyramen_item, &G::fork_item, &G::emptyramenBig, &G::forkBig), play(&G::Item),
         record("Gotemptycup")},
        {"Pushelelock", show(&G::elelockBig)},
        {"Pushelelockclose", hide(&G::elelockBig)},
        // The first locker door waits for the locker lock; the others open at any time.
        {"Push01door1", when(hasFlag("Gotm1locker"), hide(&G::m01door1), show(&G::m01door2), play(&G::Drop))},
        {"Push01door2", hide(&G::m01door2), show(&G::m01door1), play(&G::Drop)},
        {"Push03door1", hide(&G::m03door1), show(&G::m03door2), play(&G::Drop)},
        {"Push03door2", hide(&G::m03door2), show(&G::m03door1), play(&G::Drop)},
        {"Push04door1", hide(&G::m04door1), show(&G::m04door2), play(&G::Drop)},
        {"Push04door2", hide(&G::m04door2), show(&G::m04door1), play(&G::Drop)},
    }};
    return area;
}

}  // namespace game
