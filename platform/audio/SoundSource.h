#pragma once
// A sound source with one clip of the sound library. play() plays it once; a muted source's
// plays stay silent (they are still recorded). A looping source is background music: it
// plays while its object is effectively active and stops when it is hidden; mute does not
// reach it (the game silences music by hiding its object).

#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace sv {

class SoundSource : public Component {
public:
    SV_FIELD(SoundClipName, clip);
    SV_FIELD(Flag, mute, false);
    SV_FIELD(Flag, loop, false);

    void play();
    bool isMuted() const { return mute; }
    void setMute(bool value) { mute = value; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    int loopHandle_ = 0;
};

}  // namespace sv
