#include "Scripts/SecManager.h"

namespace game {

void SecManager::onAwake() {
    for (SoundSource* source : scene().componentsOnActiveObjects<SoundSource>())
        if (source->object().compareTag("SFX")) sfxSources.push_back(source);
}

void SecManager::SetMuteSFX(bool state) {
    muteSFX = state;
    for (SoundSource* source : sfxSources) source->setMute(muteSFX);
}

}  // namespace game
