#include "Scripts/DemoManager.h"

namespace game {

void DemoManager::PushopenCloseup() { closeup->setActive(true); }

void DemoManager::PushcloseCloseup() { closeup->setActive(false); }

void DemoManager::Pushdial() {
    dialValue_ = (dialValue_ + 1) % static_cast<int>(dialPictures.size());
    dial->sprite.assign(dialPictures[static_cast<std::size_t>(dialValue_)]);
    if (chime) chime->play();
}

void DemoManager::Pushbounce() { start(Bounce()); }

Task DemoManager::Bounce() {
    ball->setActive(true);
    log().info("bounce up");
    co_await wait(1.0);
    ball->setActive(false);
    log().info("bounce down");
}

void DemoManager::PushtoScene() { runtime().requestSceneLoad(nextScene); }

}  // namespace game
