#pragma once
// The page's sound made ready after its first frame, not before: synthesising every clip takes
// the page about a tenth of a second, which would hold back the title, and a browser lets no
// sound be heard before the player's first tap or key anyway. Until then, one-shots are let go
// and loops wait, to start once the clips are made.

#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace sv {

class SoundAfterFirstFrame final : public AudioBackend {
public:
    explicit SoundAfterFirstFrame(std::unique_ptr<AudioBackend> inner) : inner_(std::move(inner)) {}

    // Makes the clips and starts the loops asked for so far; later calls do nothing.
    void makeReady();

    void prepare(const SoundLibrary& library) override;
    void finishPreparing() override;
    void playOnce(const std::string& clip) override;
    int startLoop(const std::string& clip) override;
    void stopLoop(int handle) override;

private:
    std::unique_ptr<AudioBackend> inner_;
    const SoundLibrary* library_ = nullptr;
    bool ready_ = false;
    std::map<int, std::string> waiting_;  // loops asked for before makeReady
    std::map<int, int> started_;          // handle -> the inner backend's
    int nextHandle_ = 1;
};

}  // namespace sv
