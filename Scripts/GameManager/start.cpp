// Construction, the scene start and the sound slots.

#include <algorithm>
#include <string>

#include "Scripts/GameManager/GameManager.h"

namespace game {

GameManager::GameManager() { zeroDigitArrays(); }

// The order of the sound sources on the controller's object. The cloth sound is the 13th
// and the gulp the 14th, the other way round from their fields.
const std::vector<SoundSource* GameManager::*>& GameManager::soundSlots() {
    static const std::vector<SoundSource* GameManager::*> slots = {
        &GameManager::Locked, &GameManager::Click,   &GameManager::Item,  &GameManager::Unlock, &GameManager::Door,
        &GameManager::Slide,  &GameManager::Swish,   &GameManager::Paper, &GameManager::Cabi,   &GameManager::Drop,
        &GameManager::Bite1,  &GameManager::Water,   &GameManager::Cloth, &GameManager::Gulp,   &GameManager::Lever,
        &GameManager::Soft,   &GameManager::Cutlery, &GameManager::Wax,   &GameManager::Oyster, &GameManager::Lighter,
        &GameManager::Keyboard};
    return slots;
}

void GameManager::onBound() {
    const std::size_t sources = object().getAll<SoundSource>().size();
    if (sources < soundSlots().size())
        throw BindError("the object carries " + std::to_string(sources) + " sound sources; the " +
                        std::to_string(soundSlots().size()) + " sound slots need one each, in slot order");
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
    bindSoundSlots();
}

void GameManager::bindSoundSlots() {
    const std::vector<SoundSource*> sources = object().getAll<SoundSource>();
    const auto& slots = soundSlots();
    for (std::size_t slot = 0; slot < std::min(slots.size(), sources.size()); ++slot)
        this->*slots[slot] = sources[slot];
}

}  // namespace game
