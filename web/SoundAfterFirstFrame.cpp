/*
 * Stands in front of another audio backend and passes sound calls on only once prepare has
 * supplied a library and makeReady has run. Loops asked for earlier wait under handles numbered
 * here, which stay valid when the inner backend later gives its own.
 */
#include "web/SoundAfterFirstFrame.h"

namespace sv {

void SoundAfterFirstFrame::prepare(const SoundLibrary& library) {
    // Only the address is kept, so the library must still exist when makeReady reads it.
    library_ = &library;
    if (ready_) inner_->prepare(library);
}

void SoundAfterFirstFrame::makeReady() {
    if (ready_ || !library_) return;
    ready_ = true;
    inner_->prepare(*library_);
    for (const auto& [handle, clip] : waiting_) started_[handle] = inner_->startLoop(clip);
    waiting_.clear();
}

void SoundAfterFirstFrame::finishPreparing() {
    makeReady();
    inner_->finishPreparing();
}

void SoundAfterFirstFrame::playOnce(const std::string& clip) {
    if (ready_) inner_->playOnce(clip);
}

int SoundAfterFirstFrame::startLoop(const std::string& clip) {
    const int handle = nextHandle_++;
    if (ready_) started_[handle] = inner_->startLoop(clip);
    else waiting_[handle] = clip;
    return handle;
}

void SoundAfterFirstFrame::stopLoop(int handle) {
    // A loop stopped while it still waits is dropped here, so makeReady does not start it.
    waiting_.erase(handle);
    if (const auto found = started_.find(handle); found != started_.end()) {
        inner_->stopLoop(found->second);
        started_.erase(found);
    }
}

}  // namespace sv
