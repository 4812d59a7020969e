#pragma once
// The first-run opening of the main scene: two buttons step through three pictures, and the
// end of the opening records "Gotlemonopening", which keeps the panel hidden from then on.

#include "Scripts/Common.h"

namespace game {

class OpenBtn : public Behaviour {
public:
    SV_FIELD(Flag, openingdone, false);
    SV_FIELD(ObjectRef, openPanel);
    SV_FIELD(ObjectRef, Opentext);
    SV_FIELD(ObjectRef, openBtn);
    SV_FIELD(ObjectRef, openBtn2);
    SV_FIELD(ObjectRef, open1);  // with an image, blanked by the first button
    SV_FIELD(ObjectRef, open2);
    SV_FIELD(ObjectRef, open3);  // with a clip animation "palmcircle"

    void PushopenBtn();
    void PushopenBtn2();

    void onBound() override;

protected:
    void onStart() override;

private:
    Task Closing();
};

}  // namespace game
