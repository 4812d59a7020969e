/*
 * Drives the demo scene's taps, with dialValue_ as the dial's position and a saved flag that lets
 * onStart restore the door's state.
 */
#include "Scripts/DemoManager.h"

namespace game {

void DemoManager::onStart() {
    const std::string& flag = doorFlag;
    // Without a flag name the door keeps the state the scene gave it.
    if (door && !flag.empty()) door->setInteractable(services().save.has(flag));
}

void DemoManager::PushopenCloseup() { closeup->setActive(true); }

void DemoManager::PushcloseCloseup() { closeup->setActive(false); }

// The dial opens the door at its last picture, for good: the flag keeps it open.
void DemoManager::Pushdial() {
    const int last = static_cast<int>(dialPictures.size()) - 1;
    // With four pictures last is 3: taps give 1, 2, 3, then 0 again. Only 3 calls openDoor, and
    // going back to 0 does not shut the door.
    dialValue_ = dialValue_ == last ? 0 : dialValue_ + 1;
    dial->sprite.assign(dialPictures[static_cast<std::size_t>(dialValue_)]);
    if (dialProgress) dialProgress->setValue(static_cast<float>(dialValue_));
    if (dialValue_ == last) openDoor();
    if (chime) chime->play();
}

void DemoManager::openDoor() {
    if (!door) return;
    door->setInteractable(true);
    if (!doorFlag.value().empty()) services().save.record(doorFlag.value());
}

void DemoManager::Pushlamp() { glow->play("demo_glow"); }

void DemoManager::Pushbounce() { start(Bounce()); }

Task DemoManager::Bounce() {
    ball->setActive(true);
    if (ballHop) ballHop->play("demo_hop");
    log().info("bounce up");
    co_await wait(1.0);
    ball->setActive(false);
    log().info("bounce down");
}

void DemoManager::PushtoScene() { runtime().requestSceneLoad(nextScene); }

}  // namespace game
