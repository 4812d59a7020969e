#pragma once
// The title scene: new game or continue, a warning before a new game replaces the one that
// exists, a six-second loading bar with its percentage, the interstitial at 5.5 seconds,
// then the main scene. Four buttons open the maker's pages.

#include "Scripts/Common.h"
#include "Scripts/GoogleAds1.h"

namespace game {

class TitleManager2 : public Behaviour {
    SV_FIELD(ObjectRef, Slider_ob);
    SV_FIELD(ObjectRef, Load_text_ob);
    SV_FIELD(ComponentRef<Text>, Load_text);
    SV_FIELD(ComponentRef<Slider>, Slider_sl);
    SV_FIELD(ComponentRef<GoogleAds1>, interstitial_admob);
    float LoadValue = 0;

public:
    SV_FIELD(ObjectRef, keymes);
    SV_FIELD(ObjectRef, Contbutton);
    SV_FIELD(ObjectRef, AttentionPanel);

    void PushStartButton();
    void PushYesbtn();
    void PushAttentionclose();
    void PushContinueButton();
    void PushwebBtn();
    void PushprivacyBtn();
    void PushappBtn();
    void PushIgBtn();

protected:
    void onStart() override;
    void onUpdate() override;
    bool wantsUpdate() const override { return true; }

private:
    Task StartButton();
    Task ContinueButton();
    // What both sequences share: the bar fills over six seconds and the interstitial is
    // asked for half a second before the end; then `enter` decides on the main scene.
    Task Loading(void (TitleManager2::*enter)());
    void EnterNewGame();
    void EnterSavedGame();
};

}  // namespace game
