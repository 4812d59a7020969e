#pragma once
// Gives the picture and/or the text of its own object the Japanese form on a Japanese device
// and the English form on every other one, once: when the scene starts, or for an object
// that starts hidden, the moment it is first shown, so that it never draws unlocalised.

#include "Scripts/Common.h"

namespace game {

class LocalizeText : public Behaviour {
public:
    // An object with an image needs both pictures, one with a text both strings.
    void onBound() override;
    LocalizedText localizedText() const override { return {m_text_en, m_text_jp}; }
    Sprite japanesePicture() const { return m_image_jp; }

protected:
    void onAwake() override { SetLanguageUI(); }

private:
    void SetLanguageUI();

    SV_FIELD(SpriteRef, m_image_jp, false);
    SV_FIELD(SpriteRef, m_image_en, false);
    SV_FIELD(TextField, m_text_jp);
    SV_FIELD(TextField, m_text_en);
};

}  // namespace game
