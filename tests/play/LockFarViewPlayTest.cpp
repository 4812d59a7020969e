// A lock seen from across its room shows its wheels as they were left in its close-up: every
// value of every wheel is turned in, one wheel at a time, and after each turn the room's lock
// is read from its drawing (the wheel pictures it draws, in reading order) against the
// pictures the close-up's wheels draw.

#include <set>

#include "tests/play/NightTownPlay.h"
#include "tests/support/DrawnElements.h"

namespace sv::play {
namespace {

struct FarLock {
    const char* name;
    const char* open;                // the tap in the room that opens the close-up
    const char* close;               // the close-up's close button
    std::vector<std::string> dials;  // the close-up's wheels in reading order
    std::vector<std::string> turns;  // the handler that turns each
    std::vector<std::string> seenIn; // what draws the lock in the room, and each view it is seen from
    std::vector<std::string> toEach; // the way from the close-up's room to each of seenIn, back to the first
};

const FarLock kWardrobe{"wardrobe", "Pushpurplock", "Pushpurplockclose", {"pu1", "pu2", "pu3"}, {"Pushp1", "Pushp2", "Pushp3"},
                        {"purplock"}, {}};
const FarLock kStone{"stone plate",
                     "Pushstonelock",
                     "Pushstonelockclose",
                     {"st1", "st2", "st3", "st4", "st5", "st6", "st7", "st8", "st9"},
                     {"Pushst1", "Pushst2", "Pushst3", "Pushst4", "Pushst5", "Pushst6", "Pushst7", "Pushst8", "Pushst9"},
                     {"Roomnt3"},
                     {}};
const FarLock kLocker{"locker padlock",
                      "Pushlockerlock",
                      "Pushlockerlockclose",
                      {"lk1", "lk2", "lk3", "lk4"},
                      {"Pushlk1", "Pushlk2", "Pushlk3", "Pushlk4"},
                      {"m01door1", "locker01"},
                      {"Pushtolocker", "Pushtolockerup"}};

const FarLock kHandbag{"handbag lock", "Pushbaglock", "Pushbaglockclose", {"hb1", "hb2", "hb3"}, {"Pushhb1", "Pushhb2", "Pushhb3"},
                       {"baglockwheels"}, {}};
const FarLock kTiles{"tile lock", "Pushtotile", "PushBacktobath", {"tl1", "tl2", "tl3"}, {"Pushtl1", "Pushtl2", "Pushtl3"},
                     {"Roombath"}, {}};

template <class Play>
class LockFarView : public Play {
protected:
    std::vector<std::string> dialPictures(const FarLock& lock) const {
        std::vector<std::string> pictures;
        for (const std::string& dial : lock.dials) pictures.push_back(this->spriteOf(dial));
        return pictures;
    }

    // The pictures of `known` that `where` draws, in reading order.
    std::vector<std::string> drawnWheels(const std::string& where, const std::set<std::string>& known) {
        const test::Drawing drawing = test::drawingOf(this->driver().object(where));
        std::vector<std::size_t> wheels;
        for (std::size_t i = 0; i < drawing.size(); ++i)
            if (drawing[i].picture && known.count(drawing[i].picture->name)) wheels.push_back(i);
        std::vector<std::string> read;
        for (const auto& row : test::readingRows(drawing, wheels))
            for (std::size_t i : row) read.push_back(drawing[i].picture->name);
        return read;
    }

    // Turns every wheel once round; after each turn, leaves the close-up and reads the lock in
    // each view that shows it.
    void turnEveryValue(const FarLock& lock) {
        this->press(lock.open);
        std::set<std::string> known;
        for (const std::string& dial : lock.dials) known.insert(this->spriteOf(dial));
        int checked = 0;
        for (std::size_t d = 0; d < lock.dials.size(); ++d) {
            const std::string first = this->spriteOf(lock.dials[d]);
            for (int turn = 1; turn <= 40; ++turn) {
                this->press(lock.turns[d]);
                const auto expected = dialPictures(lock);
                for (const std::string& picture : expected) known.insert(picture);
                this->press(lock.close);
                for (std::size_t v = 0; v < lock.seenIn.size(); ++v) {
                    if (v > 0) this->press(lock.toEach[v - 1]);
                    EXPECT_EQ(drawnWheels(lock.seenIn[v], known), expected)
                        << lock.name << " in " << lock.seenIn[v] << ", wheel " << lock.dials[d] << " turned " << turn << " times";
                    ++checked;
                }
                if (lock.seenIn.size() > 1) this->press(lock.toEach.back());
                this->press(lock.open);
                if (this->spriteOf(lock.dials[d]) == first) break;
            }
            EXPECT_EQ(this->spriteOf(lock.dials[d]), first) << lock.dials[d] << " never came round";
        }
        EXPECT_GT(checked, static_cast<int>(lock.dials.size()));
    }
};

using PoolLockFarView = LockFarView<MainScenePlay>;
using NightLockFarView = LockFarView<NightTownPlay>;

TEST_F(PoolLockFarView, TheWardrobeLockShowsItsLettersAsTurned) {
    play({"Pushtoroom2", "Pushtofan2", "Pushtobluedoor", "Pushbluedoor1", "Pushtopoolhall"});
    turnEveryValue(kWardrobe);
}

TEST_F(PoolLockFarView, TheHandbagsLockAndTheBathroomsTileWallShowTheirWheelsAsTurned) {
    play({"Pushtoroom4", "Pushtoroom3", "Pushtohandbag"});
    turnEveryValue(kHandbag);
    relaunchHaving({"Gotbathdoor"});
    play({"Pushtoroom4", "Pushtohall", "Pushtobathhall", "Pushbathdoor", "Pushtobathroom"});
    turnEveryValue(kTiles);
}

TEST_F(NightLockFarView, TheStonePlateAndTheLockerPadlockShowTheirWheelsAsTurned) {
    enterNightTown();
    toRing(3);
    turnEveryValue(kStone);
    play({"Pushstonelockclose", "Pushtont2", "Pushtolocker", "Pushtolockerup"});
    turnEveryValue(kLocker);
}

}  // namespace
}  // namespace sv::play
