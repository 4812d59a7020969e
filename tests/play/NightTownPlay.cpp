/*
 * Plays the night town in legs that a test strings together, each leaving the player where the
 * next one begins. Flags stay in the save, but items last for one session, so enterNightTown
 * fetches its tapes and the love again after a relaunch. The mid card opens the way to the ramen,
 * whose fork works the elevator and whose empty cup makes the locker's code count; takeMidCard,
 * eatRamen and rideElevator therefore keep that order. letPlay stands between a press that starts
 * an animation and the press that needs it finished.
 */
#include "tests/play/NightTownPlay.h"

#include "tests/play/InHand.h"

namespace sv::play {

// What the street and the bedroom leave in the save: the paper read, the bed door and the
// love box opened, the love letter found.
NightTownPlay::NightTownPlay() { relaunchHaving({"Gotpaper", "Gotbeddoor", "Gotlovepaper", "Gotlovelock"}); }

void NightTownPlay::enterNightTown() {
    insertPuddleTape();
    toBedHall();
    driver().tap("beddoor1");
    walk({{"beddoor2", "Roombed"}, {"bedlovebox", "Roomlovebox"}});
    play({"Pushloveboxlid", "Pushgetlove", "Pushitemclose"});
    walk({{"loveboxback", "Roombed"}, {"bedback", "Roombedhall"}});
    fromBedHall();
    toSlicer();
    // A later run finds the heart sliced under the lid; sliced now, the lid lifts by itself.
    if (!driver().flag("Gotsliced")) {
        // An item is used in two steps: select it in the bar, then press the spot it goes to.
        select("love");
        press("Pushsetslicer");
        driver().wait(1.5);
    } else {
        press("Pushslicerlid");
    }
    play({"Pushgetslicedlove", "Pushitemclose"});
    fromSlicer();
    toRain();
    walk({{"rainbench", "Roomrainwoman"}});
    select("slicedlove");
    driver().tap("womanbig1");
    play({"Pushgetnighttape", "Pushitemclose"});
    walk({{"rainwomanback", "Roompuddle"}, {"puddleback", "Roomstreet"}});
    select("nighttape");
    press("Pushcassette2");
    walk({{"tonight", "Roomtonight"}});
}

void NightTownPlay::leaveNightTown() {
    play({"Pushtonight", "Pushtostreet"});
    fromStreet();
}

void NightTownPlay::backIntoNightTown() {
    toStreet();
    walk({{"tonight", "Roomtonight"}});
}

void NightTownPlay::takeMiniKeyHome() {
    // The last three presses walk on to Roomnt3, because leaveNightTown goes out by the gate
    // there.
    play({"Pushtonighttown", "Pushtont2", "Pushtolocker", "Pushtolockerdown", "Push03door1", "Pushgetminikey",
          "Pushitemclose", "Pushtolocker", "Pushtont2", "Pushtont3"});
    leaveNightTown();
}

void NightTownPlay::toDomino() {
    toBedHall();
    // enterNightTown may have opened the bed door earlier in this session; beddoor1 is then hidden
    // and needs no tap.
    if (driver().visible("beddoor1")) driver().tap("beddoor1");
    walk({{"beddoor2", "Roombed"}, {"bedright", "Roombed2"}, {"bed2domino", "Roomdomino"}});
}

void NightTownPlay::fromDomino() {
    walk({{"dominoback", "Roombed2"}, {"bed2left", "Roombed"}, {"bedback", "Roombedhall"}});
    fromBedHall();
}

void NightTownPlay::takePanMemo() {
    enterNightTown();
    takeMiniKeyHome();
    toDomino();
    select("minikey");
    play({"Pushsetminikey", "Pushgetpanmemo", "Pushitemclose"});
    fromDomino();
    backIntoNightTown();
}

void NightTownPlay::toRing(int view) {
    press("Pushtonighttown");
    // toRing(3) goes on with Pushtont2 and Pushtont3, while toRing(1) presses nothing more, as the
    // gate itself leads to Roomnt1.
    for (int at = 1; at < view; ++at) press("Pushtont" + std::to_string(at + 1));
}

void NightTownPlay::select(const std::string& item) { takeInHand(driver(), item + "_item"); }

void NightTownPlay::takeMidCard() {
    // The screen comes before the lock, which refuses the pattern until the screen was seen.
    play({"Pushtont4", "Pushtoscreen", "Pushtont4", "Pushtont3", "Pushstonelock"});
    play({"Pushst1", "Pushst2", "Pushst3", "Pushst4", "Pushst7", "Pushst8", "Pushstonelockclose"});
    letPlay();
    play({"Pushgetmidcard", "Pushitemclose"});
}

void NightTownPlay::eatRamen() {
    play({"Pushtont2", "Pushtomidnight"});
    select("midcard");
    play({"Pushsetmidin", "Pushmiddoor1", "Pushtohapiness", "Pushtocounter", "Pushcounter"});
    letPlay();
    press("Pushyes");
    letPlay();
    play({"Pushgetramen", "Pushramen1", "Pushramen2", "Pushramen3", "Pushitemclose"});
    play({"Pushtohapiness", "Pushtoplanter", "Pushgetcoin3", "Pushitemclose", "Pushtohapiness", "Pushtomidnight",
          "Pushtont2"});
}

void NightTownPlay::rideElevator() {
    play({"Pushtoele", "Pushelelock"});
    select("fork");
    press("Pushsetfork");
    letPlay();
    play({"Pushelelockclose", "Pushtoelevator", "Pushtomoon", "Pushtoatm", "Pushgetcoin1", "Pushitemclose", "Pushtomoon",
          "Pushgetoyster", "Pushitemclose", "Pushtoelevator2", "Pushtont3"});
}

void NightTownPlay::feedCat() {
    // The dump's coin completes the three, after the planter's and the ATM's, and the cat gives
    // its cream only for all of them.
    play({"Pushtont2", "Pushtont1", "Pushtodump", "Pushgetcoin2", "Pushitemclose", "Pushtont1", "Pushtocream",
          "Pushcreamcat"});
    letPlay();
    play({"Pushgetcream", "Pushitemclose", "Pushtont1"});
}

void NightTownPlay::takeTennisCard() {
    play({"Pushtolocker", "Pushtolockerup", "Pushlockerlock"});
    // The turns count from wheels nobody has touched in this session, since a wheel keeps its
    // position when the lock is closed. The first pair is spelled out because the list's element
    // type is deduced from it; bare braces alone would give none.
    for (const auto& [dial, turns] : {std::pair{"Pushlk1", 7}, {"Pushlk2", 8}, {"Pushlk3", 2}, {"Pushlk4", 6}})
        pressTimes(dial, turns);
    play({"Pushlockerlockclose", "Push01door1", "Pushgettenniscard", "Pushitemclose"});
}

void NightTownPlay::takeLockerKey() {
    play({"Pushtolocker", "Pushtont2", "Pushtont3", "Pushtont4", "Pushtotennisfront", "Pushcardreader"});
    select("tenniscard");
    play({"Pushsettencrd", "Pushcardreaderclose", "Pushtennisdoor1", "Pushtocourt", "Pushtoball", "Pushball1",
          "Pushgetlockerkey", "Pushitemclose"});
}

}  // namespace sv::play
