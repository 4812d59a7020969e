/*
 * Logs each play before any backend is tried, so the record reads the same with or without one.
 */
#include "platform/audio/Audio.h"

namespace sv {

void Audio::prepare(const SoundLibrary& library) {
    if (backend_) backend_->prepare(library);
}

void Audio::playOnce(const std::string& clip, bool muted) {
    record_.push_back({clip, muted, false});
    if (backend_ && !muted) backend_->playOnce(clip);
}

int Audio::startLoop(const std::string& clip) {
    record_.push_back({clip, false, true});
    // Silent handles count up from 1, so each loop started without a backend has its own.
    return backend_ ? backend_->startLoop(clip) : nextSilentHandle_++;
}

void Audio::stopLoop(int handle) {
    if (backend_) backend_->stopLoop(handle);
}

bool Audio::playedSince(std::size_t position, const std::string& clip) const {
    for (std::size_t i = position; i < record_.size(); ++i)
        if (record_[i].clip == clip && !record_[i].muted && !record_[i].looped) return true;
    return false;
}

}  // namespace sv
