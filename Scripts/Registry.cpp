#include "Scripts/Registry.h"

#include "Scripts/DemoManager.h"
#include "platform/content/ClassRegistry.h"

namespace game {

void registerGameClasses(sv::ClassRegistry& registry) {
    registry.add<DemoManager>("DemoManager")
        .handler("PushopenCloseup", &DemoManager::PushopenCloseup)
        .handler("PushcloseCloseup", &DemoManager::PushcloseCloseup)
        .handler("Pushdial", &DemoManager::Pushdial)
        .handler("Pushbounce", &DemoManager::Pushbounce)
        .handler("PushtoScene", &DemoManager::PushtoScene);
}

}  // namespace game
