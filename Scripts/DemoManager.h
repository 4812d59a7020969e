#pragma once
// The demo scenes' behaviour: a close-up, a dial that opens a door, a lamp that fades in, a
// timed bounce and a scene change, the mechanisms the game is built from, on a small scene
// of their own.

#include "Scripts/Common.h"

namespace game {

class DemoManager : public Component {
public:
    SV_FIELD(OptionalObjectRef, closeup);
    SV_FIELD(OptionalObjectRef, ball);
    SV_FIELD(OptionalRef<ClipAnimation>, ballHop);
    SV_FIELD(OptionalRef<Image>, dial);
    SV_FIELD(SpriteArray, dialPictures, false);
    SV_FIELD(OptionalRef<Slider>, dialProgress);
    SV_FIELD(OptionalRef<Button>, door);
    SV_FIELD(TextField, doorFlag);  // recorded when the dial opens the door
    SV_FIELD(OptionalRef<ClipAnimation>, glow);
    SV_FIELD(OptionalRef<SoundSource>, chime);
    SV_FIELD(TextField, nextScene);

    void PushopenCloseup();
    void PushcloseCloseup();
    void Pushdial();
    void Pushlamp();
    void Pushbounce();
    void PushtoScene();

protected:
    void onStart() override;

private:
    Task Bounce();
    void openDoor();
    int dialValue_ = 0;
};

}  // namespace game
