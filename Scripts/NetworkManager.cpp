/*
 * Polls the device each frame, so the notice needs no connection event.
 */
#include "Scripts/NetworkManager.h"

#include "platform/device/Device.h"

namespace game {

void NetworkManager::onUpdate() {
    networkPanel->setActive(services().device.reachability() == Reachability::NotReachable);
}

}  // namespace game
