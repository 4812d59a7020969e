#pragma once
// What is seen with a sound that tells the player something, so that nothing is told by sound
// alone, also with the effects muted: when `clip` plays, `mark` (if given) shows for `seconds`
// just above where the last tap landed (a refusal, a locked door), and while captions are on
// (Runtime::captions) the caption in the device's language shows in `captionLine`, an object
// with a Text, for as long. Put the cues on an object that stays shown; their marks and the
// caption line start hidden.
//
//   "soundCue": [{"clip": "Locked", "mark": "lockedMark", "captionLine": "captionLine",
//                 "en": "[Locked]", "ja": "［鍵がかかっている］"}, …]
//
// A cue without a clip shows only when code calls show().

#include <cstddef>

#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace sv {

class SoundCue : public Component {
public:
    SV_FIELD(SoundClipName, clip, false);
    SV_FIELD(ObjectRef, mark, false, false);
    SV_FIELD(ObjectRef, captionLine, false, false);
    SV_FIELD(TextField, en, "");
    SV_FIELD(TextField, ja, "");
    SV_FIELD(Number, seconds, 1.2f);

    // The caption in the device's language.
    const std::string& caption() const;
    // Shows what the sound's playing shows, without the sound: a tap turned away where the
    // game stays silent.
    void show();

protected:
    void onStart() override;
    void onUpdate() override;
    bool wantsUpdate() const override { return true; }

private:
    void showMark();
    void showCaption();
    void hideWhenDue();

    std::size_t heard_ = 0;  // plays of the audio record already looked at
    double markUntil_ = -1;
    double captionUntil_ = -1;
};

}  // namespace sv
