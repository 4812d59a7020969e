#pragma once
// A sound source with one clip of the sound library. play() plays it once; a muted source
// stays silent (the play is still recorded). A looping source is background music: it
// plays while its object is effectively active and stops when it is hidden.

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
