#pragma once
// A behaviour whose handlers show scene objects tells which, so the content check can follow
// the taps a player may make. Each class walks the same tables it registers its handlers
// from: a handler added there is declared here with it.

#include <functional>
#include <string_view>

#include "Scripts/Common.h"

namespace game {

class RevealsObjects {
public:
    using ShownVisitor = std::function<void(std::string_view handler, SceneObject& shown)>;

    // Calls `visit` with each handler of the class and each object it may show.
    virtual void forEachShownBy(const ShownVisitor& visit) const = 0;

protected:
    ~RevealsObjects() = default;
};

}  // namespace game
