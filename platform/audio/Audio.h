#pragma once
// The game's sound front: records every play (tests and the driver's `expect played` read
// the record) and passes audible plays to the backend, if there is one.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace sv {

struct PlayRecord {
    std::string clip;
    bool muted;   // a muted source's play is recorded but not heard
    bool looped;  // background music started
};

class Audio {
public:
    Audio() = default;
    explicit Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

    // Once at start, with every clip the content describes (the backend readies them).
    void prepare(const SoundLibrary& library);
    // Every play is recorded; only audible ones reach the backend. A loop's handle is what
    // stopLoop() takes; without a backend it is a number of its own.
    void playOnce(const std::string& clip, bool muted);
    int startLoop(const std::string& clip);
    void stopLoop(int handle);

    // What was played, in order: the one-shots (muted or not) and the loops started.
    const std::vector<PlayRecord>& record() const { return record_; }
    // Whether an audible one-shot play of `clip` is recorded at or after `position`.
    bool playedSince(std::size_t position, const std::string& clip) const;

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<PlayRecord> record_;
    int nextSilentHandle_ = 1;
};

}  // namespace sv
