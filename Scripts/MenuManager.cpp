/*
 * Turns each menu tap into one call on a shared service, except the way back to the title, which
 * requests the load, saves, then ends the banner.
 */
#include "Scripts/MenuManager.h"

#include "BuildSettings.h"
#include "platform/device/Device.h"

namespace game {

void MenuManager::PushbackBtn() {
    runtime().requestSceneLoad("TitleScene");
    services().save.autoSave();
    banneradmob->BannerDestroy();
}

void MenuManager::PushwebBtn() { services().device.openUrl(sv::build::kUrlHome); }
void MenuManager::PushprivacyBtn() { services().device.openUrl(sv::build::kUrlPrivacy); }
void MenuManager::Pushmore() { services().device.openUrl(sv::build::kUrlStore); }
void MenuManager::PushIgBtn() { services().device.openUrl(sv::build::kUrlSocial); }

}  // namespace game
