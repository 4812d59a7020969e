#pragma once
// The demo scenes' behaviour: a close-up, a dial, a timed bounce and a scene change, the
// mechanisms the game is built from, on a small scene of their own.

#include "Scripts/Common.h"

namespace game {

class DemoManager : public Component {
public:
    SV_FIELD(OptionalObjectRef, closeup);
    SV_FIELD(OptionalObjectRef, ball);
    SV_FIELD(OptionalRef<Image>, dial);
    SV_FIELD(SpriteArray, dialPictures, false);
    SV_FIELD(OptionalRef<SoundSource>, chime);
    SV_FIELD(TextField, nextScene);

    void PushopenCloseup();
    void PushcloseCloseup();
    void Pushdial();
    void Pushbounce();
    void PushtoScene();

private:
    Task Bounce();
    int dialValue_ = 0;
};

}  // namespace game
