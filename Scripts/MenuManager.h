#pragma once
// The in-game menu's buttons: back to the title, and the maker's four pages.

#include "Scripts/Common.h"
#include "Scripts/GoogleAds2.h"

namespace game {

class MenuManager : public Behaviour {
    SV_FIELD(ComponentRef<GoogleAds2>, banneradmob);

public:
    // The title loads after this frame, so the save and the banner's end happen while the
    // main scene still stands and its banner never shows over the title.
    void PushbackBtn();
    void PushwebBtn();
    void PushprivacyBtn();
    void Pushmore();
    void PushIgBtn();
};

}  // namespace game
