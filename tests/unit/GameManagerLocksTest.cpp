// The eight combination locks, from one table of what each must do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/GameManagerScene.h"

namespace {

using sv::testing::GameManagerWorld;
using Events = std::vector<std::string>;

// One dial of a lock: the handler that turns it by one, and the names needed to ask which picture
// it shows.
struct Dial {
    const char* handler;
    std::string object;    // the dial object ("HBLock_1")
    // Only the first part of the name; the value shown is added after an underscore, as in
    // HBLockpicture_3.
    const char* pictures;  // its picture array
};

// Everything the shared test needs to know about one lock. A new lock needs a row only, as long as
// each of its dials has the same number of values.
struct Lock {
    const char* name;
    std::vector<Dial> dials;  // in code order
    // The number of positions of each dial; a digit runs from 0 to values - 1 and then returns to
    // 0.
    int values;
    // One digit for each dial. As the digits start at 0, it is also the number of presses that
    // sets the dial.
    std::vector<int> code;
    const char* precondition;  // nullptr: none
    const char* animation;     // the animated object whose clip the success plays, or nullptr
    const char* flag;          // recorded by the success, or nullptr
    // The exact order is checked. Flag and clip entries appear here only if the row names the same
    // flag or animation, because the test watches just those.
    Events success;            // the opening turn's events, the click included
    // The open, close and closeUp names are given together or left out together: the test looks at
    // open alone before it uses all three. The tile and clock rows have none.
    const char* open = nullptr;
    const char* close = nullptr;
    const char* closeUp = nullptr;
};

// Numbers the dial objects from 0 in the order of the handlers, so Pushhb1 turns HBLock_0.
std::vector<Dial> dialsOf(const char* array, const char* pictures, std::vector<const char*> handlers) {
    std::vector<Dial> out;
    for (std::size_t i = 0; i < handlers.size(); ++i) out.push_back({handlers[i], std::string(array) + "_" + std::to_string(i), pictures});
    return out;
}

// Joins dials that live in separate arrays into one lock. Each array counts from 0 again, so the
// fridge has FRLock_0, FRBLock_0 and FRCLock_0.
std::vector<Dial> wheels(std::vector<std::vector<Dial>> parts) {
    std::vector<Dial> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const std::vector<Lock> kLocks = {
    {"handbag", dialsOf("HBLock", "HBLockpicture", {"Pushhb1", "Pushhb2", "Pushhb3"}), 6, {3, 5, 1}, "Gotnapkin",
     nullptr, "Gotbaglock", {"+unlock2", "-baglock", "play:Unlock", "flag:Gotbaglock", "play:Click"},
     "Pushbaglock", "Pushbaglockclose", "baglockBig"},
    {"fridge",
     wheels({dialsOf("FRLock", "FRLockpicture", {"Pushf1"}), dialsOf("FRBLock", "FRBLockpicture", {"Pushf2"}),
             dialsOf("FRCLock", "FRCLockpicture", {"Pushf3"})}),
     9, {3, 5, 2}, nullptr, nullptr, "Gotfridgelock",
     {"+unlock1", "-fridgelock", "play:Unlock", "flag:Gotfridgelock", "play:Click"},
     "Pushfridgelock", "Pushfridgelockclose", "fridgelockBig"},
    {"purple", dialsOf("PULock", "PULockpicture", {"Pushp1", "Pushp2", "Pushp3"}), 26, {7, 4, 19}, "Gotmelt",
     nullptr, "Gotpurplock", {"+unlock3", "-purplock", "play:Unlock", "flag:Gotpurplock", "play:Click"},
     "Pushpurplock", "Pushpurplockclose", "purplockBig"},
    {"tile",
     wheels({dialsOf("TLLock", "TLLockpicture", {"Pushtl1"}), dialsOf("TLBLock", "TLBLockpicture", {"Pushtl2"}),
             dialsOf("TLCLock", "TLCLockpicture", {"Pushtl3"})}),
     7, {6, 1, 5}, "Gotseepot", "tileAnim", nullptr, {"+unlock5", "play:Unlock", "clip:tileAnim:tileAnim", "play:Click"}},
    {"love", dialsOf("LOVLock", "LOVLockpicture", {"Pushlov1", "Pushlov2", "Pushlov3", "Pushlov4", "Pushlov5"}), 8,
     {4, 1, 5, 2, 6}, "Gotlovepaper", nullptr, "Gotlovelock",
     {"+unlock8", "-lovelock", "-lovepaper_item", "play:Unlock", "flag:Gotlovelock", "play:Click"},
     "Pushlovelock", "Pushlovelockclose", "lovelockBig"},
    {"stone",
     dialsOf("STLock", "STLockpicture",
             {"Pushst1", "Pushst2", "Pushst3", "Pushst4", "Pushst5", "Pushst6", "Pushst7", "Pushst8", "Pushst9"}),
     2, {1, 1, 1, 1, 0, 0, 1, 1, 0}, "Gotseestone", "midcardAnim", nullptr,
     {"+unlock9", "-stonelock", "clip:midcardAnim:midcardAnim", "play:Unlock", "play:Click"},
     "Pushstonelock", "Pushstonelockclose", "stonelockBig"},
    {"locker", dialsOf("LKLock", "LKLockpicture", {"Pushlk1", "Pushlk2", "Pushlk3", "Pushlk4"}), 9, {7, 8, 2, 6},
     "Gotemptycup", nullptr, "Gotm1locker",
     {"+unlock10", "-lockerlock", "-emptyramen_item", "play:Unlock", "flag:Gotm1locker", "play:Click"},
     "Pushlockerlock", "Pushlockerlockclose", "lockerlockBig"},
    {"clock",
     wheels({dialsOf("CLOLock", "CLOLockpicture", {"Pushclo1"}), dialsOf("CLOBLock", "CLOBLockpicture", {"Pushclo2"}),
             dialsOf("CLOCLock", "CLOCLockpicture", {"Pushclo3"})}),
     6, {1, 3, 5}, "Gotdomino", "clockAnim", nullptr,
     {"+unlock12", "clip:clockAnim:hariAnim", "-clockback", "+circleya", "play:Unlock", "play:Click"}},
};

std::string picture(const Dial& dial, int value) { return std::string(dial.pictures) + "_" + std::to_string(value); }

Events clicks(std::size_t n) { return Events(n, "play:Click"); }

// Undoes what a success shows and hides, so that the next success shows in the log again.
void undoSuccess(GameManagerWorld& w, const Lock& lock) {
    // Only entries that begin with a plus or a minus are reversed; sounds, clips and flags are
    // passed over, so a recorded flag stays recorded. The changes made here are logged as well, so
    // the callers clear the log afterwards.
    for (const std::string& e : lock.success) {
        if (e[0] == '+') w.object(e.substr(1)).setActive(false);
        if (e[0] == '-') w.object(e.substr(1)).setActive(true);
    }
}

// A flag is logged when it is first recorded, so a repeated opening has no flag entry. The events
// are taken by value, which leaves the table row unchanged.
Events withoutFlag(Events events) {
    std::erase_if(events, [](const std::string& e) { return e.starts_with("flag:"); });
    return events;
}

TEST(GameManagerLocks, EveryLockTurnsWrapsWaitsForItsFlagAndOpensOnEveryMatch) {
    for (const Lock& lock : kLocks) {
        SCOPED_TRACE(lock.name);
        GameManagerWorld w;
        w.start();
        if (lock.animation) w.watchClipsOf({lock.animation});
        // The function captures the world and the row by reference; both live until the end of
        // this pass of the loop.
        if (lock.flag) w.events().watch(std::string("flag:") + lock.flag, [&w, &lock] { return w.save().has(lock.flag); });
        undoSuccess(w, lock);
        w.events().clear();

        // A dial runs through all its pictures and back to the first; every turn clicks.
        const Dial& first = lock.dials.front();
        // With 6 values, turns 1 to 5 show pictures 1 to 5 and turn 6 shows picture 0. The dial is
        // then back at 0, which the presses for the code below rely on.
        for (int turn = 1; turn <= lock.values; ++turn) {
            w.press(first.handler);
            EXPECT_EQ(w.dialPicture(first.object), picture(first, turn % lock.values)) << "turn " << turn;
        }
        EXPECT_EQ(w.events().take(), clicks(static_cast<std::size_t>(lock.values)));

        // Without the precondition flag the code opens nothing.
        std::size_t turns = 0;
        // For the handbag code 3, 5, 1 this makes 9 turns. The code can match only at the last of
        // them, since a dial with a digit above 0 is still at 0 until then or not yet at its
        // digit.
        for (std::size_t d = 0; d < lock.dials.size(); ++d)
            for (int t = 0; t < lock.code[d]; ++t, ++turns) w.press(lock.dials[d].handler);
        for (std::size_t d = 0; d < lock.dials.size(); ++d) {
            // The first dial has made its full turn above, so it has a picture even for digit 0.
            // In the stone lock, the fifth, sixth and ninth dials have digit 0 and are never
            // pressed, so they report an empty name.
            const bool turned = d == 0 || lock.code[d] > 0;  // untouched dials show the authored picture
            EXPECT_EQ(w.dialPicture(lock.dials[d].object), turned ? picture(lock.dials[d], lock.code[d]) : "");
        }
        if (lock.precondition) {
            EXPECT_EQ(w.events().take(), clicks(turns));
            // Recording the flag does not open the lock by itself; the code is already set, and
            // the next turn that completes it does.
            w.save().record(lock.precondition);
        } else {
            // The opening turn's own click is the last entry of success, so only the turns before
            // it are counted: the fridge code 3, 5, 2 gives 9 clicks and then the success.
            Events expected = clicks(turns - 1);
            expected.insert(expected.end(), lock.success.begin(), lock.success.end());
            EXPECT_EQ(w.events().take(), expected);
        }

        // From the code, a full turn of any dial brings it back and opens the lock again,
        // with every effect; the click comes last.
        bool opened = !lock.precondition;
        for (const Dial& dial : lock.dials) {
            SCOPED_TRACE(dial.handler);
            w.world().wait(4.5);  // clips and the clock's timer run out
            undoSuccess(w, lock);
            w.events().clear();
            // One turn short of the full round, no position on the way may open the lock. A
            // handbag dial set to 3 passes 4, 5, 0, 1 and 2 with clicks only, and the next press
            // brings it back to 3.
            for (int t = 1; t < lock.values; ++t) w.press(dial.handler);
            EXPECT_EQ(w.events().take(), clicks(static_cast<std::size_t>(lock.values - 1)));
            w.press(dial.handler);
            EXPECT_EQ(w.events().take(), opened ? withoutFlag(lock.success) : lock.success);
            opened = true;
        }

        if (!lock.open) continue;
        w.events().clear();
        w.press(lock.open);
        EXPECT_EQ(w.events().take(), (Events{std::string("+") + lock.closeUp}));
        w.press(lock.close);
        EXPECT_EQ(w.events().take(), (Events{std::string("-") + lock.closeUp}));
    }
}

TEST(GameManagerLocks, DigitsStartAtZeroAgainAfterARestart) {
    GameManagerWorld w;
    w.start();
    for (int t = 0; t < 4; ++t) w.press("Pushhb1");
    EXPECT_EQ(w.dialPicture("HBLock_0"), "HBLockpicture_4");
    w.restart();
    EXPECT_EQ(w.dialPicture("HBLock_0"), "");  // as authored
    // A digit kept from before the restart would give picture 5 here, so picture 1 shows that the
    // count itself was reset and not just the display.
    w.press("Pushhb1");
    EXPECT_EQ(w.dialPicture("HBLock_0"), "HBLockpicture_1");
}

// The clock lock's success hides the clock's back; each success brings it back 4 s later.
TEST(GameManagerLocks, EveryClockOpeningShowsTheClocksBackAgainFourSecondsAfterIt) {
    GameManagerWorld w;
    w.start();
    w.save().record("Gotdomino");
    // Works only while all three digits are 0, as after the start, because it presses the code 1,
    // 3, 5 as plain numbers of turns.
    const auto openClock = [&] {
        w.press("Pushclo1");  // 0 → 1
        for (int t = 0; t < 3; ++t) w.press("Pushclo2");
        for (int t = 0; t < 5; ++t) w.press("Pushclo3");  // the opening turn
    };
    // Six turns are one full round of the last dial: it leaves 5, and the sixth press brings it
    // back and opens the lock again.
    const auto reopenClock = [&] {
        for (int t = 0; t < 6; ++t) w.press("Pushclo3");
    };
    openClock();
    EXPECT_FALSE(w.visible("clockback"));
    EXPECT_TRUE(w.visible("circleya"));
    w.world().wait(2.0);
    reopenClock();
    w.world().wait(1.9);
    // This is 3.9 s after the first opening, just before its timer ends.
    EXPECT_FALSE(w.visible("clockback"));
    w.world().wait(0.2);  // 4.1 s after the first
    EXPECT_TRUE(w.visible("clockback"));
    // Hidden by hand so that the second timer has something to show; without this the last check
    // would pass on the first timer alone.
    w.object("clockback").setActive(false);
    w.world().wait(1.8);
    EXPECT_FALSE(w.visible("clockback"));
    w.world().wait(0.2);  // 4.1 s after the second
    EXPECT_TRUE(w.visible("clockback"));
}

}  // namespace
