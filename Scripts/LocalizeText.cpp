/*
 * Checks at binding that an object's image and its text each have both language forms, so the
 * later switch can take either form without testing it.
 */
#include "Scripts/LocalizeText.h"

#include "platform/device/Device.h"

namespace game {

void LocalizeText::onBound() {
    const bool hasImage = object().get<Image>() != nullptr;
    const bool hasText = object().get<Text>() != nullptr;
    if (!hasImage && !hasText) throw BindError("its object has neither an image nor a text");
    // An object with both an image and a text must pass this test and the next, so it needs all
    // four values.
    if (hasImage && !(m_image_jp.isBound() && m_image_en.isBound()))
        throw BindError("its object has an image: m_image_jp and m_image_en are both needed");
    if (hasText && !(m_text_jp.isBound() && m_text_en.isBound()))
        throw BindError("its object has a text: m_text_jp and m_text_en are both needed");
}

void LocalizeText::SetLanguageUI() {
    Image* const image = object().get<Image>();
    Text* const text = object().get<Text>();
    const bool japanese = services().device.isJapanese();
    if (image) image->sprite.assign(japanese ? m_image_jp : m_image_en);
    if (text) text->text = japanese ? m_text_jp.value() : m_text_en.value();
}

}  // namespace game
