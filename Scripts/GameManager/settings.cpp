// The settings menu: the effect-sound switch (passed on to the chapter-two controller, which
// owns the muting), the music switch, the captions switch and the how-to-play panel. Nothing
// of it is stored; captions stay as chosen for the rest of the run.

#include <algorithm>

#include "Scripts/GameManager/GameManager.h"

namespace game {

const GameManager::Area& GameManager::settingsArea() {
    using G = GameManager;
    static const Area area = {.rows = {
        {"PushsetBtn", show(&G::menuPanel), play(&G::Keyboard)},
        {"PushcloseBtn", hide(&G::menuPanel)},
        // The music plays while BGMPanel is shown.
        {"PushBGMoff", hide(&G::BGMPanel), show(&G::BGMonbtn), hide(&G::BGMoffbtn)},
        {"PushBGMon", show(&G::BGMPanel), hide(&G::BGMonbtn), show(&G::BGMoffbtn)},
        {"Pushhowto", hide(&G::howto)},
    }, .methods = {GAME_HANDLER(MuteSFX), GAME_HANDLER(UnmuteSFX), GAME_HANDLER(PushcaptionsOn, &G::captionsOffbtn),
                   GAME_HANDLER(PushcaptionsOff, &G::captionsOnbtn)}};
    return area;
}

void GameManager::MuteSFX() { switchSFX(true); }

void GameManager::UnmuteSFX() { switchSFX(false); }

// Without a chapter-two controller the buttons still swap; nothing is muted then.
void GameManager::switchSFX(bool muted) {
    if (secScript) secScript->SetMuteSFX(muted);
    (muted ? mutebtn : unmutebtn)->setActive(false);
    (muted ? unmutebtn : mutebtn)->setActive(true);
}

void GameManager::PushcaptionsOn() { switchCaptions(true); }

void GameManager::PushcaptionsOff() { switchCaptions(false); }

void GameManager::switchCaptions(bool on) {
    runtime().setCaptions(on);
    showCaptionsSwitch();
}

void GameManager::showCaptionsSwitch() {
    const bool on = runtime().captions();
    captionsOffbtn->setActive(on);
    captionsOnbtn->setActive(!on);
}

// Each refusal shows its mark where the tap landed (content's sound cues); only an item
// refused is heard, as elsewhere a tap turned away stays silent.
void GameManager::answerRefusal(Effects<GameManager>::Refusal refusal) {
    using Refusal = Effects<GameManager>::Refusal;
    if (refusal == Refusal::None) return;
    if (refusal == Refusal::Item && anItemIsSelected()) Refuse->play();
    else if (refusal == Refusal::Item || anItemIsSelected()) refusedCue->show();
    else shutCue->show();
}

bool GameManager::anItemIsSelected() const {
    const auto& items = inventoryItems();
    return std::any_of(items.begin(), items.end(), [this](const InventoryItem& entry) { return isSelected(*this, entry.item); });
}

}  // namespace game
