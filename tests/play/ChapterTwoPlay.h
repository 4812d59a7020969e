#pragma once
// What the chapter-two play tests share: a fresh player standing in the sweets area. The way
// in from the street is chapter one's; here the first wall is shown directly, as that
// handler leaves it.

#include <string>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "tests/play/MainScenePlay.h"

namespace sv::play {

class ChapterTwoPlay : public MainScenePlay {
protected:
    ChapterTwoPlay() { enterChapterTwo(); }

    void enterChapterTwo() {
        driver().object("Room1").setActive(false);
        driver().object("Roomsec1").setActive(true);
    }

    // The effect sources the mute switch governs, and whether each is muted now.
    std::vector<bool> sweetsSoundsMuted() const {
        std::vector<bool> muted;
        for (const char* name : {"Item", "Gulp", "Bite1", "Slurp", "Oyster", "Soft", "Gacha", "Click"})
            muted.push_back(driver().object(name).get<SoundSource>()->isMuted());
        return muted;
    }

    // Builds a donut through the station's three panels and waits for it to be made.
    void buildDonut(const std::vector<std::string>& choices) {
        play(choices);
        driver().wait(3.1);
    }
};

}  // namespace sv::play
