// Construction, the scene start and the sound slots.

#include <algorithm>
#include <string>

#include "Scripts/GameManager/GameManager.h"

namespace game {

GameManager::GameManager() { zeroDigitArrays(); }

// The order of the sound sources on the controller's object, each slot named after the clip
// its source must carry. The cloth sound is the 13th and the gulp the 14th, the other way
// round from their fields.
const std::vector<GameManager::SoundSlot>& GameManager::soundSlots() {
    using G = GameManager;
    static const std::vector<SoundSlot> slots = {
        {"Locked", &G::Locked}, {"Click", &G::Click},     {"Item", &G::Item},   {"Unlock", &G::Unlock},
        {"Door", &G::Door},     {"Slide", &G::Slide},     {"Swish", &G::Swish}, {"Paper", &G::Paper},
        {"Cabi", &G::Cabi},     {"Drop", &G::Drop},       {"Bite1", &G::Bite1}, {"Water", &G::Water},
        {"Cloth", &G::Cloth},   {"Gulp", &G::Gulp},       {"Lever", &G::Lever}, {"Soft", &G::Soft},
        {"Cutlery", &G::Cutlery}, {"Wax", &G::Wax},       {"Oyster", &G::Oyster}, {"Lighter", &G::Lighter},
        {"Keyboard", &G::Keyboard}};
    return slots;
}

void GameManager::onBound() {
    const std::vector<SoundSource*> sources = object().getAll<SoundSource>();
    if (sources.size() < soundSlots().size())
        throw BindError("the object carries " + std::to_string(sources.size()) + " sound sources; the " +
                        std::to_string(soundSlots().size()) + " sound slots need one each, in slot order");
    // Slots bind by position, so a source out of place would make every later handler play
    // the wrong sound without a word.
    for (std::size_t slot = 0; slot < soundSlots().size(); ++slot) {
        const std::string& clip = sources[slot]->clip.value();
        const char* name = soundSlots()[slot].name;
        if (clip != name)
            throw BindError("sound slot " + std::to_string(slot + 1) + " (" + name + ") receives the source of clip '" +
                            clip + "'; the sources must follow the slot order");
    }
    checkLockArrays();
}

void GameManager::onStart() {
    zeroDigitArrays();
    puzzleState_.reset();
    SaveStore& save = services().save;
    save.record("Gotlemongamestart");
    openPanel->setActive(!save.has("Gotlemonopening"));
    if (save.has("Gotsetice")) iceset = true;
    if (save.has("Gotsetfire")) fireset = true;
    if (save.has("Gotducklove")) {
        yeslove = true;
        duckfam->setActive(true);
        duckfammini->setActive(true);
        winduck->setActive(false);
        winduckmini->setActive(false);
    }
    if (save.has("Gotmaindoor")) showSecondHintSet();
    redrawOpenings();
    showCaptionsSwitch();
    bindSoundSlots();
}

void GameManager::bindSoundSlots() {
    const std::vector<SoundSource*> sources = object().getAll<SoundSource>();
    const auto& slots = soundSlots();
    for (std::size_t slot = 0; slot < std::min(slots.size(), sources.size()); ++slot)
        this->*slots[slot].source = sources[slot];
}

}  // namespace game
