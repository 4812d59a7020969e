#pragma once
// Registers every behaviour class of the game, with its handlers.

namespace sv {
class ClassRegistry;
}

namespace game {
void registerGameClasses(sv::ClassRegistry& registry);
}
