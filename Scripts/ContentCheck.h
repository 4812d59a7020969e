#pragma once
// What no test of a single area sees in the main scene: a view, pick-up spot, lock or door
// that no chain of taps from the first view of its chapter can show; a door pair that starts
// the wrong way round for the handlers that swap it; a text a player reads in one language
// only; a Japanese text whose phrases are not listed, which would break inside words. A
// scene that carries a ContentCheck is refused at load with the faults found.

#include <string>
#include <vector>

#include "Scripts/Common.h"

namespace game {

class ContentCheck : public Behaviour {
public:
    void onBound() override;
};

// The faults of a built scene, one line each, in tree order; empty when it passes.
std::vector<std::string> contentFaults(const Scene& scene);

}  // namespace game
