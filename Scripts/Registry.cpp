/*
 * Ties the names of the game's behaviour classes and of their tap handlers to the C++ types and
 * member functions behind them. One function fills the registry it is given, class by class. Small
 * classes are listed here with a chain of handlers, while those that keep handler tables register
 * themselves through their own static registerClass. A method needs an entry only to be reached by
 * name; direct C++ calls and lifecycle hooks such as onStart work without one.
 */
#include "Scripts/Registry.h"

#include "Scripts/ATTPermissionManager.h"
#include "Scripts/AppOpenAdController.h"
#include "Scripts/ContentCheck.h"
#include "Scripts/DemoManager.h"
#include "Scripts/DoubleClickButton.h"
#include "Scripts/ItemButton.h"
#include "Scripts/Endfade.h"
#include "Scripts/GDPR.h"
#include "Scripts/GDPR2.h"
#include "Scripts/GameManager/GameManager.h"
#include "Scripts/GoogleAds1.h"
#include "Scripts/GoogleAds2.h"
#include "Scripts/GoogleAds3.h"
#include "Scripts/Juice.h"
#include "Scripts/LocalizeText.h"
#include "Scripts/MenuManager.h"
#include "Scripts/NetworkManager.h"
#include "Scripts/OpenBtn.h"
#include "Scripts/OpenText.h"
#include "Scripts/SecManager.h"
#include "Scripts/TitleManager2.h"
#include "platform/content/ClassRegistry.h"

namespace game {

void registerGameClasses(sv::ClassRegistry& registry) {
    // Each name in a chain must be unique within its class: a second handler under the same name
    // would silently replace the first, and these chains do not check for it.
    registry.add<DemoManager>("DemoManager")
        .handler("PushopenCloseup", &DemoManager::PushopenCloseup)
        .handler("PushcloseCloseup", &DemoManager::PushcloseCloseup)
        .handler("Pushdial", &DemoManager::Pushdial)
        .handler("Pushlamp", &DemoManager::Pushlamp)
        .handler("Pushbounce", &DemoManager::Pushbounce)
        .handler("PushtoScene", &DemoManager::PushtoScene);

    // Chapter one's controller, the double-tap button and the bar's item button, chapter two's
    // controller.
    GameManager::registerClass(registry);
    registry.add<DoubleClickButton>("DoubleClickButton");
    registry.add<ItemButton>("ItemButton");
    // Adds its table rows first, then its methods with logic, and throws std::logic_error if a
    // name comes twice. A new handler belongs in those tables rather than here, because
    // forEachShownBy walks the same ones to report what a tap may show.
    SecManager::registerClass(registry);
    // Refuses a scene whose content strands the player (see ContentCheck.h).
    registry.add<ContentCheck>("ContentCheck");

    // The dressing recipe of chapter one.
    Juice::registerClass(registry);

    // Ads and consent
    registry.add<GDPR>("GDPR").handler("LoadAndShowConsentForm", &GDPR::LoadAndShowConsentForm);
    // The same handler name as in GDPR does not clash, since names are looked up per class;
    // PushwebBtn is likewise shared by TitleManager2 and MenuManager.
    registry.add<GDPR2>("GDPR2").handler("LoadAndShowConsentForm", &GDPR2::LoadAndShowConsentForm);
    registry.add<ATTPermissionManager>("ATTPermissionManager");
    registry.add<GoogleAds1>("GoogleAds1").handler("ShowAdMobInterstitial", &GoogleAds1::ShowAdMobInterstitial);
    // MenuManager also calls BannerDestroy directly through its component reference, so a change
    // to that method affects the way back to the title as well as calls by name.
    registry.add<GoogleAds2>("GoogleAds2")
        .handler("BannerStart", &GoogleAds2::BannerStart)
        .handler("BannerDestroy", &GoogleAds2::BannerDestroy);
    registry.add<GoogleAds3>("GoogleAds3")
        .handler("LoadRewardedAd", &GoogleAds3::LoadRewardedAd)
        .handler("ShowAdMobReward", &GoogleAds3::ShowAdMobReward);
    registry.add<AppOpenAdController>("AppOpenAdController")
        .handler("LoadAd", &AppOpenAdController::LoadAd)
        .handler("ShowAd", &AppOpenAdController::ShowAd)
        .handler("DestroyAd", &AppOpenAdController::DestroyAd)
        .handler("LogResponseInfo", &AppOpenAdController::LogResponseInfo);

    // Title, opening, ending, menus, language and the network notice.
    registry.add<TitleManager2>("TitleManager2")
        .handler("PushStartButton", &TitleManager2::PushStartButton)
        .handler("PushYesbtn", &TitleManager2::PushYesbtn)
        .handler("PushAttentionclose", &TitleManager2::PushAttentionclose)
        .handler("PushContinueButton", &TitleManager2::PushContinueButton)
        .handler("PushwebBtn", &TitleManager2::PushwebBtn)
        .handler("PushprivacyBtn", &TitleManager2::PushprivacyBtn)
        .handler("PushappBtn", &TitleManager2::PushappBtn)
        .handler("PushIgBtn", &TitleManager2::PushIgBtn);
    registry.add<OpenBtn>("OpenBtn")
        .handler("PushopenBtn", &OpenBtn::PushopenBtn)
        .handler("PushopenBtn2", &OpenBtn::PushopenBtn2);
    registry.add<OpenText>("OpenText");
    registry.add<Endfade>("Endfade");
    // No handlers: it does its work in onAwake, as NetworkManager does in onUpdate.
    registry.add<LocalizeText>("LocalizeText");
    registry.add<NetworkManager>("NetworkManager");
    registry.add<MenuManager>("MenuManager")
        .handler("PushbackBtn", &MenuManager::PushbackBtn)
        .handler("PushwebBtn", &MenuManager::PushwebBtn)
        .handler("PushprivacyBtn", &MenuManager::PushprivacyBtn)
        .handler("Pushmore", &MenuManager::Pushmore)
        .handler("PushIgBtn", &MenuManager::PushIgBtn);
}

}  // namespace game
