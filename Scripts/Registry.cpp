#include "Scripts/Registry.h"

#include "Scripts/DemoManager.h"
#include "Scripts/DoubleClickButton.h"
#include "Scripts/GameManager/GameManager.h"
#include "Scripts/SecManager.h"
#include "platform/content/ClassRegistry.h"

namespace game {

void registerGameClasses(sv::ClassRegistry& registry) {
    registry.add<DemoManager>("DemoManager")
        .handler("PushopenCloseup", &DemoManager::PushopenCloseup)
        .handler("PushcloseCloseup", &DemoManager::PushcloseCloseup)
        .handler("Pushdial", &DemoManager::Pushdial)
        .handler("Pushbounce", &DemoManager::Pushbounce)
        .handler("PushtoScene", &DemoManager::PushtoScene);

    // Chapter one's controller, the inventory's double-tap button, chapter two's controller.
    GameManager::registerClass(registry);
    registry.add<DoubleClickButton>("DoubleClickButton");
    registry.add<SecManager>("SecManager");
}

}  // namespace game
