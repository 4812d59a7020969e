// The settings menu: the effect-sound switch (passed on to the chapter-two controller, which
// owns the muting), the music switch and the how-to-play panel. Nothing of it is stored.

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
    }, .methods = {GAME_HANDLER(MuteSFX), GAME_HANDLER(UnmuteSFX)}};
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

}  // namespace game
