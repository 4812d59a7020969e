/*
 * Runs the opening from the first tap to the saved flag: the first button gives way to the second,
 * which starts the clip and a two-second wait that closes the panel and records the flag.
 */
#include "Scripts/OpenBtn.h"

#include "Scripts/RequireComponent.h"

namespace game {

namespace {
constexpr const char* kOpeningFlag = "Gotlemonopening";
}

void OpenBtn::onBound() {
    requireComponent<Image>(*open1, "Image");
    requireComponent<ClipAnimation>(*open3, "ClipAnimation");
}

void OpenBtn::onStart() {
    openPanel->setActive(true);
    log().info(boolText(services().save.getBool(kOpeningFlag)));
    // The flag's presence decides, not its value, which is only logged.
    if (services().save.has(kOpeningFlag)) openPanel->setActive(false);
}

void OpenBtn::PushopenBtn() {
    openBtn->setActive(false);
    openBtn2->setActive(true);
    open1->get<Image>()->color = Color{0, 0, 0, 0};
    open2->setActive(true);
}

void OpenBtn::PushopenBtn2() {
    open3->setActive(true);
    open3->get<ClipAnimation>()->play("palmcircle");
    Opentext->setActive(false);
    start(Closing());
}

Task OpenBtn::Closing() {
    co_await wait(2.0);
    openPanel->setActive(false);
    openingdone = true;
    services().save.record(kOpeningFlag);
}

}  // namespace game
