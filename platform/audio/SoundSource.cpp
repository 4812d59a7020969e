/*
 * Passes plays to the audio service and holds at most one loop; a zero handle means none, so
 * repeated enabling or disabling does nothing.
 */
#include "platform/audio/SoundSource.h"

#include "platform/audio/Audio.h"
#include "platform/core/Services.h"

namespace sv {

void SoundSource::play() { services().audio.playOnce(clip, mute); }

void SoundSource::onEnable() {
    if (loop && !loopHandle_) loopHandle_ = services().audio.startLoop(clip);
}

void SoundSource::onDisable() {
    if (!loopHandle_) return;
    services().audio.stopLoop(loopHandle_);
    loopHandle_ = 0;
}

void SoundSource::onDestroy() { onDisable(); }

}  // namespace sv
