/*
 * Builds the overlay objects of the house ads and switches a rewarded ad from countdown to close
 * button. The language picks a text table and the format picks a colour and headline; the parts
 * are then added under one root object on the caller's layer. The returned view holds plain
 * pointers into that tree, so it must not be used once the root is destroyed. No time is kept
 * here: the caller passes the seconds left to showCountdown().
 */
#include "platform/ads/HouseAdViews.h"

#include <cmath>
#include <string>

#include "platform/ads/OverlayParts.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Label.h"
#include "platform/ui/Text.h"

namespace sv {

namespace {

// Both tables below are filled by position, so a new field must go into each at the same place.
struct Texts {
    const char* badge;
    const char* interstitial;
    const char* rewarded;
    const char* appOpen;
    const char* banner;
    const char* learnMore;
    const char* countdown;  // followed by the whole seconds left
};

constexpr Texts kEnglish{"AD", "A word from our sponsor", "Watch to earn your reward", "Welcome back!",
                         "Sponsored", "Learn more", "Reward in "};
// The headlines break where a Japanese reader would: the box holds eleven characters a line.
constexpr Texts kJapanese{"広告", "スポンサーからの\nお知らせ", "最後まで見て\n報酬を受け取ろう", "おかえりなさい！",
                          "スポンサー", "詳しく見る", "報酬まで "};

const Texts& textsFor(bool japanese) { return japanese ? kJapanese : kEnglish; }

// The headline is a pointer to a member of Texts, so a format can name its headline without
// knowing the language; `t.*look.headline` joins the two.
struct Look {
    Color background;
    const char* Texts::*headline;
};

// The default also takes in Banner, which has its own colours in addBannerAdView() and does not
// come through here.
Look lookOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return {{0.11f, 0.42f, 0.30f, 1}, &Texts::rewarded};
        case AdFormat::AppOpen: return {{0.85f, 0.45f, 0.18f, 1}, &Texts::appOpen};
        default: return {{0.13f, 0.22f, 0.47f, 1}, &Texts::interstitial};
    }
}

const char* viewName(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "AdRewarded";
        case AdFormat::AppOpen: return "AdAppOpen";
        case AdFormat::Banner: return "AdBanner";
        default: return "AdInterstitial";
    }
}

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBadge{0.98f, 0.80f, 0.18f, 1};
constexpr Color kInk{0.10f, 0.10f, 0.12f, 1};
// Centre and size: x runs from 370 to 510 and y from 790 to 930. The badge sits at the same height
// on the opposite side.
constexpr Box kCloseBox{{440, 860}, {140, 140}};
constexpr Box kBadgeBox{{-440, 860}, {140, 80}};

}  // namespace

FullScreenAdView addFullScreenAdView(const OverlayParts& parts, SceneObject& layer, AdFormat format, bool japanese,
                                     HouseAdActions actions) {
    const Texts& t = textsFor(japanese);
    const Look look = lookOf(format);
    FullScreenAdView view;
    view.root = &parts.panel(layer, viewName(format), {{0, 0}, {kCanvasWidth, kCanvasHeight}}, look.background);
    parts.panel(*view.root, "AdBadge", kBadgeBox, kBadge);
    parts.label(*view.root, "AdBadgeText", kBadgeBox, t.badge, {40, kInk, true});
    parts.label(*view.root, "AdHeadline", {{0, 200}, {900, 400}}, t.*look.headline, {80, kWhite, true});
    parts.button(*view.root, "AdCallToAction", {{0, -300}, {640, 150}}, {kWhite, t.learnMore, {56, kInk, true}, "ads.click"},
                 std::move(actions.click));
    view.close = &parts.button(*view.root, "AdClose", kCloseBox, {{0, 0, 0, 0.55f}, "×", {80, kWhite, true}, "ads.close"},
                               std::move(actions.close));
    // The × reads as nothing aloud; Escape closes the ad as its button does.
    Label& closeLabel = view.close->add<Label>();
    closeLabel.en = "Close the ad";
    closeLabel.ja = "広告を閉じる";
    view.close->add<KeyShortcut>().key = "Escape";
    // The countdown spans x 160 to 520 and so covers the close button's place; only one of the two
    // may be active. Its text stays empty until the first showCountdown().
    if (format == AdFormat::Rewarded) {
        view.countdown = &parts.label(*view.root, "AdCountdown", {{340, 860}, {360, 140}}, "", {48, kWhite, true});
        view.close->setActive(false);
    }
    return view;
}

// Can be called for each format: without a countdown it returns at once and leaves the close
// button as it is.
void showCountdown(const FullScreenAdView& view, double secondsLeft, bool japanese) {
    if (!view.countdown) return;
    const bool done = secondsLeft <= 0;
    view.countdown->object().setActive(!done);
    view.close->setActive(done);
    // Rounded up, so 4.2 seconds reads 5 and 0.3 reads 1; 0 is never shown, because at that point
    // the close button takes over.
    if (!done) view.countdown->text = textsFor(japanese).countdown + std::to_string(static_cast<int>(std::ceil(secondsLeft)));
}

SceneObject& addBannerAdView(const OverlayParts& parts, SceneObject& layer, AdSize size, AdPosition position, bool japanese,
                             std::function<void()> click) {
    const Texts& t = textsFor(japanese);
    // Distance from the canvas centre to the strip's centre that puts its outer side flush with
    // the canvas edge. On a canvas 1920 high, a strip of 100 gives 910, and 910 + 50 = 960, half
    // the canvas.
    const float edge = (kCanvasHeight - size.height) / 2;
    const Box box{{0, position == AdPosition::Bottom ? -edge : edge}, {size.width, size.height}};
    SceneObject& banner = parts.panel(layer, viewName(AdFormat::Banner), box, {0.95f, 0.95f, 0.93f, 1});
    // The strip itself is the button, so it needs no separate call to action.
    banner.add<Button>().onClick.addListener(std::move(click), "ads.click");
    parts.label(banner, "AdHeadline", {{0, 0}, box.size}, t.banner, {44, kInk, false});
    // Placed from the strip's left side: the centre is 60 in and half the badge is 45, which
    // leaves a gap of 15 at any width.
    const Box badge{{-size.width / 2 + 60, 0}, {90, 56}};
    parts.panel(banner, "AdBadge", badge, kBadge);
    parts.label(banner, "AdBadgeText", badge, t.badge, {32, kInk, true});
    banner.setActive(false);
    return banner;
}

}  // namespace sv
