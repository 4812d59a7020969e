#pragma once
// Chapter two's controller. So far only what the settings menu needs of it: the game's list
// of effect sound sources and their mute switch.

#include <vector>

#include "Scripts/Common.h"

namespace game {

class SecManager : public Behaviour {
public:
    // The last value given to SetMuteSFX, shared by every instance for the life of the
    // process. Nothing reads it back: a new scene's sources keep their authored setting.
    static inline bool muteSFX = false;

    // Mutes or unmutes every collected effect source.
    void SetMuteSFX(bool state);

protected:
    void onAwake() override;

private:
    // The sources tagged "SFX" on objects that were active when the scene was created.
    std::vector<SoundSource*> sfxSources;
};

}  // namespace game
