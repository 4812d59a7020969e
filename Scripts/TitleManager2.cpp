#include "Scripts/TitleManager2.h"

#include <cmath>
#include <string>

#include "BuildSettings.h"
#include "platform/anim/ValueTween.h"
#include "platform/device/Device.h"

namespace game {

namespace {
constexpr const char* kGameStartFlag = "Gotlemongamestart";
constexpr const char* kOpeningFlag = "Gotlemonopening";
constexpr const char* kLockerKeyFlag = "Gotlockerkey";
constexpr const char* kMainScene = "SUNNYVILLA";
}  // namespace

void TitleManager2::onStart() {
    if (services().save.has(kGameStartFlag)) Contbutton->setActive(true);
    if (services().save.has(kLockerKeyFlag)) keymes->setActive(true);
}

void TitleManager2::onUpdate() {
    LoadValue = std::floor(Slider_sl->value());
    Load_text->text = "LOADING... " + std::to_string(static_cast<long long>(LoadValue)) + "%";
}

void TitleManager2::PushStartButton() {
    if (services().save.has(kGameStartFlag)) {
        AttentionPanel->setActive(true);
        return;
    }
    start(StartButton());
}

void TitleManager2::PushYesbtn() {
    start(StartButton());
    AttentionPanel->setActive(false);
}

void TitleManager2::PushAttentionclose() { AttentionPanel->setActive(false); }

void TitleManager2::PushContinueButton() { start(ContinueButton()); }

void TitleManager2::PushwebBtn() { services().device.openUrl(sv::build::kUrlHome); }
void TitleManager2::PushprivacyBtn() { services().device.openUrl(sv::build::kUrlPrivacy); }
void TitleManager2::PushappBtn() { services().device.openUrl(sv::build::kUrlStore); }
void TitleManager2::PushIgBtn() { services().device.openUrl(sv::build::kUrlSocial); }

Task TitleManager2::StartButton() { return Loading(&TitleManager2::EnterNewGame); }

Task TitleManager2::ContinueButton() { return Loading(&TitleManager2::EnterSavedGame); }

Task TitleManager2::Loading(void (TitleManager2::*enter)()) {
    Slider_ob->setActive(true);
    Load_text_ob->setActive(true);
    tweenSlider(*Slider_sl, 100, 6);
    co_await wait(5.5);
    interstitial_admob->ShowAdMobInterstitial();
    co_await wait(0.5);
    (this->*enter)();
}

void TitleManager2::EnterNewGame() {
    if (services().save.has(kGameStartFlag)) services().save.deleteAll();
    runtime().requestSceneLoad(kMainScene);
}

void TitleManager2::EnterSavedGame() {
    const SaveStore& save = services().save;
    if (save.has(kGameStartFlag) || save.has(kOpeningFlag)) runtime().requestSceneLoad(kMainScene);
}

}  // namespace game
