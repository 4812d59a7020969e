/*
 * Builds the consent form from overlay parts: a dimmed panel over the whole canvas, and on it a
 * card with title, text and two buttons. The view keeps no state and does not close itself; the
 * handlers passed in must record the choice and take it down.
 */
#include "platform/ads/ConsentFormView.h"

#include "platform/ads/OverlayParts.h"
#include "platform/core/Geometry.h"
#include "platform/core/SceneObject.h"

namespace sv {

namespace {

// Points at string literals, which last for the whole run, so nothing here needs freeing.
struct Texts {
    const char* title;
    const char* body;
    const char* accept;
    const char* reject;
};

constexpr Texts kEnglish{"Your privacy",
                         "This game shows ads. May they be chosen using data from this device? "
                         "You can change your choice later in the settings.",
                         "Consent", "Do not consent"};
constexpr Texts kJapanese{"プライバシーについて",
                          "このゲームには広告が表示されます。この端末のデータをもとに広告を選んでもよろしいですか?"
                          "選択はあとから設定で変更できます。",
                          "同意する", "同意しない"};

constexpr Color kInk{0.12f, 0.12f, 0.14f, 1};
constexpr Color kWhite{1, 1, 1, 1};

}  // namespace

SceneObject& addConsentFormView(const OverlayParts& parts, SceneObject& layer, bool japanese, std::function<void()> accept,
                                std::function<void()> reject) {
    const Texts& t = japanese ? kJapanese : kEnglish;
    SceneObject& form = parts.panel(layer, "ConsentForm", {{0, 0}, {kCanvasWidth, kCanvasHeight}}, {0, 0, 0, 0.6f});
    // Title, text and buttons hang under the card and the card under the form, so the returned
    // object stands for the whole view.
    SceneObject& card = parts.panel(form, "ConsentCard", {{0, 0}, {920, 1160}}, kWhite);
    parts.label(card, "ConsentTitle", {{0, 440}, {820, 120}}, t.title, {72, kInk, true});
    parts.label(card, "ConsentBody", {{0, 120}, {800, 480}}, t.body, {44, kInk, false});
    parts.button(card, "ConsentAccept", {{0, -250}, {720, 150}}, {{0.16f, 0.40f, 0.85f, 1}, t.accept, {56, kWhite, true}, "consent.accept"},
                 std::move(accept));
    // The buttons sit 190 apart and are 150 high, leaving a gap of 40.
    parts.button(card, "ConsentReject", {{0, -440}, {720, 150}}, {{0.88f, 0.88f, 0.90f, 1}, t.reject, {56, kInk, true}, "consent.reject"},
                 std::move(reject));
    return form;
}

}  // namespace sv
