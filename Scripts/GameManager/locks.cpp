// The eight combination locks. A tap turns one dial to its next picture; after every turn
// the lock compares all its dials with its code and, on a match (and once its precondition
// flag is present), applies its success effects. A lock never closes again: every later
// match repeats the effects.

#include <algorithm>
#include <string>

#include "Scripts/GameManager/GameManager.h"

namespace game {

const std::vector<GameManager::CombinationLock>& GameManager::combinationLocks() {
    using G = GameManager;
    static const std::vector<CombinationLock> locks = {
        // The handbag lock; the napkin gives its code.
        {.wheels = {{&G::HBNumbers, &G::HBLock, &G::HBLockpicture, &G::HBBNumbers, {"Pushhb1", "Pushhb2", "Pushhb3"}}},
         .values = 6,
         .code = {3, 5, 1},
         .precondition = "Gotnapkin",
         .success = {opened("Gotbaglock", look(show(&G::unlock2), hide(&G::baglock)), play(&G::Unlock))},
         .closeUp = LockCloseUp{"Pushbaglock", "Pushbaglockclose", &G::baglockBig}},
        // The fridge lock: three wheels, each of which can complete the code.
        {.wheels = {{&G::FRNumbers, &G::FRLock, &G::FRLockpicture, &G::FRRNumbers, {"Pushf1"}},
                    {&G::FRBNumbers, &G::FRBLock, &G::FRBLockpicture, &G::FRBBNumbers, {"Pushf2"}},
                    {&G::FRCNumbers, &G::FRCLock, &G::FRCLockpicture, &G::FRCCNumbers, {"Pushf3"}}},
         .values = 9,
         .code = {3, 5, 2},
         .precondition = nullptr,
         .success = {opened("Gotfridgelock", look(show(&G::unlock1), hide(&G::fridgelock)), play(&G::Unlock))},
         .closeUp = LockCloseUp{"Pushfridgelock", "Pushfridgelockclose", &G::fridgelockBig}},
        // The purple lock: a wheel of 26 letters each.
        {.wheels = {{&G::PUNumbers, &G::PULock, &G::PULockpicture, &G::PUUNumbers, {"Pushp1", "Pushp2", "Pushp3"}}},
         .values = 26,
         .code = {7, 4, 19},
         .precondition = "Gotmelt",
         .success = {opened("Gotpurplock", look(show(&G::unlock3), hide(&G::purplock)), play(&G::Unlock))},
         .closeUp = LockCloseUp{"Pushpurplock", "Pushpurplockclose", &G::purplockBig}},
        // The tile lock sits in its view; opening it slides the tiles away (the wax key behind).
        {.wheels = {{&G::TLNumbers, &G::TLLock, &G::TLLockpicture, &G::TLLNumbers, {"Pushtl1"}},
                    {&G::TLBNumbers, &G::TLBLock, &G::TLBLockpicture, &G::TLBBNumbers, {"Pushtl2"}},
                    {&G::TLCNumbers, &G::TLCLock, &G::TLCLockpicture, &G::TLCCNumbers, {"Pushtl3"}}},
         .values = 7,
         .code = {6, 1, 5},
         .precondition = "Gotseepot",
         .success = {show(&G::unlock5), play(&G::Unlock), clip(&G::tileAnim, "tileAnim")},
         .closeUp = std::nullopt},
        // The love lock takes the love paper out of the bar.
        {.wheels = {{&G::LOVNumbers, &G::LOVLock, &G::LOVLockpicture, &G::LOVVNumbers,
                     {"Pushlov1", "Pushlov2", "Pushlov3", "Pushlov4", "Pushlov5"}}},
         .values = 8,
         .code = {4, 1, 5, 2, 6},
         .precondition = "Gotlovepaper",
         .success = {opened("Gotlovelock", look(show(&G::unlock8), hide(&G::lovelock)), hide(&G::lovepaper_item),
                             play(&G::Unlock))},
         .closeUp = LockCloseUp{"Pushlovelock", "Pushlovelockclose", &G::lovelockBig}},
        // The stone lock: nine on/off cells; its code is the pattern of the screen view.
        {.wheels = {{&G::STNumbers, &G::STLock, &G::STLockpicture, &G::STTNumbers,
                     {"Pushst1", "Pushst2", "Pushst3", "Pushst4", "Pushst5", "Pushst6", "Pushst7", "Pushst8",
                      "Pushst9"}}},
         .values = 2,
         .code = {1, 1, 1, 1, 0, 0, 1, 1, 0},
         .precondition = "Gotseestone",
         .success = {show(&G::unlock9), hide(&G::stonelock), clip(&G::midcardAnim, "midcardAnim"), play(&G::Unlock)},
         .closeUp = LockCloseUp{"Pushstonelock", "Pushstonelockclose", &G::stonelockBig}},
        // The locker lock takes the empty cup out of the bar.
        {.wheels = {{&G::LKNumbers, &G::LKLock, &G::LKLockpicture, &G::LKKNumbers,
                     {"Pushlk1", "Pushlk2", "Pushlk3", "Pushlk4"}}},
         .values = 9,
         .code = {7, 8, 2, 6},
         .precondition = "Gotemptycup",
         .success = {opened("Gotm1locker", look(show(&G::unlock10), hide(&G::lockerlock)), hide(&G::emptyramen_item),
                             play(&G::Unlock))},
         .closeUp = LockCloseUp{"Pushlockerlock", "Pushlockerlockclose", &G::lockerlockBig}},
        // The clock lock turns the hands and hides the clock's back for a while.
        {.wheels = {{&G::CLONumbers, &G::CLOLock, &G::CLOLockpicture, &G::CLOONumbers, {"Pushclo1"}},
                    {&G::CLOBNumbers, &G::CLOBLock, &G::CLOBLockpicture, &G::CLOBBNumbers, {"Pushclo2"}},
                    {&G::CLOCNumbers, &G::CLOCLock, &G::CLOCLockpicture, &G::CLOCCNumbers, {"Pushclo3"}}},
         .values = 6,
         .code = {1, 3, 5},
         .precondition = "Gotdomino",
         .success = {show(&G::unlock12), clip(&G::clockAnim, "hariAnim"), sequence(&G::ClockTimer),
                     hide(&G::clockback), show(&G::circleya), play(&G::Unlock)},
         .closeUp = std::nullopt},
    };
    return locks;
}

// One 0 per dial: at construction and again at every scene start.
void GameManager::zeroDigitArrays() {
    for (const CombinationLock& lock : combinationLocks())
        for (const LockWheel& wheel : lock.wheels) (this->*wheel.numbers).assign(wheel.dialHandlers.size(), 0);
}

void GameManager::visitLiveState(sv::LiveState& state) {
    Behaviour::visitLiveState(state);
    puzzleState_.visit(state);
    // Each wheel's digits under the name of its first dial's handler.
    for (const CombinationLock& lock : combinationLocks())
        for (const LockWheel& wheel : lock.wheels)
            state.value(std::string("digits of ") + wheel.dialHandlers.front(), this->*wheel.numbers);
}

// A dial turn indexes these arrays without looking, so the scene must fit the table.
void GameManager::checkLockArrays() const {
    for (const CombinationLock& lock : combinationLocks()) {
        for (const LockWheel& wheel : lock.wheels) {
            const ObjectArray& dials = this->*wheel.dials;
            const SpriteArray& pictures = this->*wheel.pictures;
            if (dials.size() != wheel.dialHandlers.size())
                throw BindError(std::string(dials.name()) + " lists " + std::to_string(dials.size()) +
                                " objects; the lock has " + std::to_string(wheel.dialHandlers.size()) + " dials");
            if (pictures.size() != static_cast<std::size_t>(lock.values))
                throw BindError(std::string(pictures.name()) + " lists " + std::to_string(pictures.size()) +
                                " sprites; the dials have " + std::to_string(lock.values) + " values");
            for (std::size_t i = 0; i < dials.size(); ++i) {
                const SceneObject* dial = dials.items()[i];
                if (!dial->get<Image>())
                    throw BindError(std::string(dials.name()) + ": '" + dial->path() + "' has no image");
                // A dial listed out of place would turn under another dial's button.
                const Button* button = dial->get<Button>();
                if (!button) continue;
                const std::string wanted = std::string("GameManager.") + wheel.dialHandlers[i];
                const std::vector<std::string> calls = button->onClick.names();
                if (std::find(calls.begin(), calls.end(), wanted) == calls.end())
                    throw BindError(std::string(dials.name()) + "[" + std::to_string(i) + "] '" + dial->name() +
                                    "' does not call " + wanted + "; the dials must follow the order of their buttons");
            }
        }
    }
}

std::pair<const GameManager::CombinationLock*, const GameManager::LockWheel*> GameManager::wheelOf(
    Digits GameManager::* numbers) {
    for (const CombinationLock& lock : combinationLocks())
        for (const LockWheel& wheel : lock.wheels)
            if (wheel.numbers == numbers) return {&lock, &wheel};
    return {nullptr, nullptr};
}

// The click sounds on every turn, after the check (after Unlock on the opening turn).
void GameManager::pushDial(const LockWheel& wheel, int dial) {
    (this->*wheel.check)(dial);
    Click->play();
}

void GameManager::turnDial(Digits GameManager::* numbers, int buttonNo) {
    const auto [lock, wheel] = wheelOf(numbers);
    const auto dial = static_cast<std::size_t>(buttonNo);
    std::int32_t& value = (this->*numbers)[dial];
    value = value + 1 >= lock->values ? 0 : value + 1;
    (this->*wheel->dials)[dial]->get<Image>()->sprite.assign((this->*wheel->pictures)[static_cast<std::size_t>(value)]);
    if (lock->precondition && !services().save.has(lock->precondition)) return;
    if (codeMatches(*lock)) lock->success.apply(*this);
}

bool GameManager::codeMatches(const CombinationLock& lock) const {
    auto expected = lock.code.begin();
    for (const LockWheel& wheel : lock.wheels)
        for (const std::int32_t value : this->*wheel.numbers)
            if (value != *expected++) return false;
    return true;
}

// Every opening of the clock lock starts one; each shows the clock's back again 4 s after
// its own start.
Task GameManager::ClockTimer() {
    co_await wait(4.0);
    clockback->setActive(true);
}

// The dial checks, one per digit array.
void GameManager::HBBNumbers(int buttonNo) { turnDial(&GameManager::HBNumbers, buttonNo); }
void GameManager::FRRNumbers(int buttonNo) { turnDial(&GameManager::FRNumbers, buttonNo); }
void GameManager::FRBBNumbers(int buttonNo) { turnDial(&GameManager::FRBNumbers, buttonNo); }
void GameManager::FRCCNumbers(int buttonNo) { turnDial(&GameManager::FRCNumbers, buttonNo); }
void GameManager::PUUNumbers(int buttonNo) { turnDial(&GameManager::PUNumbers, buttonNo); }
void GameManager::TLLNumbers(int buttonNo) { turnDial(&GameManager::TLNumbers, buttonNo); }
void GameManager::TLBBNumbers(int buttonNo) { turnDial(&GameManager::TLBNumbers, buttonNo); }
void GameManager::TLCCNumbers(int buttonNo) { turnDial(&GameManager::TLCNumbers, buttonNo); }
void GameManager::LOVVNumbers(int buttonNo) { turnDial(&GameManager::LOVNumbers, buttonNo); }
void GameManager::STTNumbers(int buttonNo) { turnDial(&GameManager::STNumbers, buttonNo); }
void GameManager::LKKNumbers(int buttonNo) { turnDial(&GameManager::LKNumbers, buttonNo); }
void GameManager::CLOONumbers(int buttonNo) { turnDial(&GameManager::CLONumbers, buttonNo); }
void GameManager::CLOBBNumbers(int buttonNo) { turnDial(&GameManager::CLOBNumbers, buttonNo); }
void GameManager::CLOCCNumbers(int buttonNo) { turnDial(&GameManager::CLOCNumbers, buttonNo); }

}  // namespace game
