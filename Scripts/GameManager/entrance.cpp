// The entrance and living rooms: the ring of four views and the views reached from it, the
// main door, the letter and the napkin, the vase, the cabinet with its board of sixteen
// switches, and the handbag.

#include <algorithm>

#include "Scripts/GameManager/GameManager.h"

namespace game {

const GameManager::Area& GameManager::entranceArea() {
    using G = GameManager;
    static const Area area = {.rows = {
        // The ring: a view hides both neighbours, so one handler turns either way.
        {"Pushtoroom1", show(&G::Room1), hide(&G::Room2, &G::Room4)},
        {"Pushtoroom2", show(&G::Room2), hide(&G::Room1, &G::Room3)},
        {"Pushtoroom3", show(&G::Room3), hide(&G::Room4, &G::Room2)},
        {"Pushtoroom4", show(&G::Room4), hide(&G::Room1, &G::Room3)},
        // A side view hides its parent; the way back hides every side view of the parent,
        // which also brings the player back from the next areas.
        {"Pushtotulip", show(&G::Roomtulip), hide(&G::Room1)},
        {"Pushtocabinet", show(&G::Roomcabinet), hide(&G::Room1)},
        {"PushBackto1", show(&G::Room1), hide(&G::Roomcabinet, &G::Roomtulip)},
        {"Pushtofan1", show(&G::Roomfan1), hide(&G::Room2)},
        // Coming back from the blue door's view closes the door behind the player.
        {"Pushtofan2", show(&G::Roomfan2, &G::bluedoor1), hide(&G::Room2, &G::Roombluedoor, &G::bluedoor2)},
        {"Pushtofan3", show(&G::Roomfan3), hide(&G::Room2, &G::Roomstreet)},
        {"PushBackto2", show(&G::Room2), hide(&G::Roomfan1, &G::Roomfan2, &G::Roomfan3)},
        {"Pushtohandbag", show(&G::Roomhandbag), hide(&G::Room3)},
        {"Pushtodining", show(&G::Roomdining), hide(&G::Room3)},
        {"PushBackto3", show(&G::Room3), hide(&G::Roomhandbag, &G::Roomdining)},
        {"PushBackto4", show(&G::Room4), hide(&G::Roomhall)},

        // The letter closes with the item close-ups; reading the napkin lets the handbag
        // lock take its code.
        {"Pushletter", show(&G::letterBig), play(&G::Paper)},
        {"Pushnapkin", show(&G::napkinBig), play(&G::Soft), record("Gotnapkin")},
        {"Pushnapkinclose", hide(&G::napkinBig)},

        // Pick-ups: the spot goes, the icon and the close-up come at once.
        {"Pushvase1", hide(&G::vase1), show(&G::vase2, &G::tulip_item, &G::tulipBig), play(&G::Item)},
        {"Pushgetpecker", hide(&G::getpecker), show(&G::pecker_item, &G::peckerBig), play(&G::Item)},
        {"Pushgetlighter", hide(&G::getlighter), show(&G::lighter_item, &G::lighterBig), play(&G::Item)},

        // The cabinet opens once the switch board is solved, the handbag once its lock is.
        {"Pushcabilock", show(&G::cabilockBig)},
        {"Pushcabilockclose", hide(&G::cabilockBig)},
        {"Pushcabidoor1", when(hasFlag("Gotcabilock"), show(&G::cabidoor2), hide(&G::cabidoor1), play(&G::Cabi))},
        {"Pushcabidoor2", show(&G::cabidoor1), hide(&G::cabidoor2)},
        {"Pushbaglid1", when(hasFlag("Gotbaglock"), show(&G::baglid2), hide(&G::baglid1), play(&G::Soft))},
        {"Pushbaglid2", show(&G::baglid1), hide(&G::baglid2), play(&G::Soft)},
    }, .methods = {GAME_HANDLER(Pushlock, &G::maindoor2, &G::hints2)}};
    return area;
}

// The lemon key opens the main door and switches the hint book to its second set; once it
// has, the door opens without the key, also in later runs.
void GameManager::Pushlock() {
    SaveStore& save = services().save;
    const bool withKey = isSelected(*this, items::lemonkey);
    if (!withKey && !save.has("Gotmaindoor")) {
        Locked->play();
        return;
    }
    Door->play();
    maindoor1->setActive(false);
    maindoor2->setActive(true);
    if (!withKey) return;
    lemonkey_item->setActive(false);
    showSecondHintSet();
    save.record("Gotmaindoor");
}

// The board opens with switches 3, 8, 10, 11 and 13 on and the rest off; the armpit view
// shows the pattern.
const std::vector<GameManager::BoardSwitch>& GameManager::boardSwitches() {
    using G = GameManager;
    constexpr bool pattern = true, stray = false;
    static const std::vector<BoardSwitch> switches = {
        {"Pushon1", "Pushoff1", &G::on1, &G::off1, &G::on1set, stray},
        {"Pushon2", "Pushoff2", &G::on2, &G::off2, &G::on2set, stray},
        {"Pushon3", "Pushoff3", &G::on3, &G::off3, &G::on3set, pattern},
        {"Pushon4", "Pushoff4", &G::on4, &G::off4, &G::on4set, stray},
        {"Pushon5", "Pushoff5", &G::on5, &G::off5, &G::on5set, stray},
        {"Pushon6", "Pushoff6", &G::on6, &G::off6, &G::on6set, stray},
        {"Pushon7", "Pushoff7", &G::on7, &G::off7, &G::on7set, stray},
        {"Pushon8", "Pushoff8", &G::on8, &G::off8, &G::on8set, pattern},
        {"Pushon9", "Pushoff9", &G::on9, &G::off9, &G::on9set, stray},
        {"Pushon10", "Pushoff10", &G::on10, &G::off10, &G::on10set, pattern},
        {"Pushon11", "Pushoff11", &G::on11, &G::off11, &G::on11set, pattern},
        {"Pushon12", "Pushoff12", &G::on12, &G::off12, &G::on12set, stray},
        {"Pushon13", "Pushoff13", &G::on13, &G::off13, &G::on13set, pattern},
        {"Pushon14", "Pushoff14", &G::on14, &G::off14, &G::on14set, stray},
        {"Pushon15", "Pushoff15", &G::on15, &G::off15, &G::on15set, stray},
        {"Pushon16", "Pushoff16", &G::on16, &G::off16, &G::on16set, stray},
    };
    return switches;
}

const Effects<GameManager>& GameManager::boardOpened() {
    using G = GameManager;
    static const Effects<GameManager> board = {
        opened("Gotcabilock", look(show(&G::unlock6), hide(&G::cabilock)), play(&G::Unlock))};
    return board;
}

// Only turning on the last missing pattern switch opens the board: reaching the pattern by
// turning a stray switch off does not. The board stays usable and opens again the same way.
void GameManager::switchOn(const BoardSwitch& tapped) {
    if (!tapped.inPattern) {
        turnSwitch(tapped, true);
        Soft->play();
        return;
    }
    Soft->play();
    const bool completes = boardCompletedBy(tapped);
    turnSwitch(tapped, true);
    if (completes) boardOpened().apply(*this);
}

void GameManager::switchOff(const BoardSwitch& tapped) {
    turnSwitch(tapped, false);
    Soft->play();
}

void GameManager::turnSwitch(const BoardSwitch& which, bool on) {
    (this->*which.on)->setActive(!on);
    (this->*which.off)->setActive(on);
    this->*which.isSet = on;
}

bool GameManager::boardCompletedBy(const BoardSwitch& tapped) const {
    if (!services().save.has("Gotseearmpit")) return false;
    return std::ranges::all_of(boardSwitches(), [&](const BoardSwitch& other) {
        return &other == &tapped || this->*other.isSet == other.inPattern;
    });
}

}  // namespace game
