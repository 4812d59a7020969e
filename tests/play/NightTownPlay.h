#pragma once
// The night town as a player walks it, from a save that has played the street and the
// bedroom: the way in by the street's tape deck and, step by step, the routes through it
// that the later steps build on.

#include <string>

#include "tests/play/StreetPlay.h"

namespace sv::play {

class NightTownPlay : public StreetPlay {
protected:
    NightTownPlay();

    // From Room1 into the first night view. The tapes and the love are items, so a new
    // session takes them again: the puddle tape into the deck, the love through the slicer
    // to the woman in the rain, her night tape into the deck.
    void enterNightTown();
    // From Roomnt3 through the gate and the street back to Room1.
    void leaveNightTown();
    // From Room1 into the first night view again, the night tape still in the deck.
    void backIntoNightTown();
    // From the first night view: the mini key from the green locker, home to Room1.
    void takeMiniKeyHome();
    // From Room1 to the domino box in the bedroom, and back.
    void toDomino();
    void fromDomino();
    // From Room1: the night town for the mini key, the domino box for the memo, and back
    // into the first night view.
    void takePanMemo();
    // From Roomtonight to Roomnt1, and round the ring to the view wanted (1 to 4).
    void toRing(int view);

    // Each of these starts where the one before it ends.
    // From Roomnt1: sees the screen, opens the stone lock, takes the mid card (in Roomnt3).
    void takeMidCard();
    // From Roomnt3: opens the midnight shop, says yes at the counter, eats the ramen and
    // takes the planter's coin (ends in Roomnt2).
    void eatRamen();
    // From Roomnt2: the fork in the elevator's lock, up to the moon for the ATM's coin and
    // the oyster, and out into Roomnt3.
    void rideElevator();
    // From Roomnt3: the dump's coin and the cat's cream (ends in Roomnt1).
    void feedCat();
    // From Roomnt2 with the empty cup: the locker lock, the tennis card behind the red door.
    void takeTennisCard();
    // From Roomlockerup with the tennis card: the card reader, the court, the locker key
    // under the first ball (ends in Roomball).
    void takeLockerKey();

    // Selects an item by tapping its icon in the bar.
    void select(const std::string& item);
    // Lets a clip animation of the last tap finish.
    void letPlay() { driver().wait(1.2); }
};

}  // namespace sv::play
