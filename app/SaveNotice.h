#pragma once
// What the player is told when progress cannot be kept: a short notice at the top of the
// screen, in the device's language, for each problem of the save store once (a save file set
// aside, one that cannot be read or is read-only, another game on the same save folder, a
// failed save, a new game that could not delete the old save). It leaves taps to what lies
// under it and goes after kShownFor seconds; the log gets the same text.

#include <memory>
#include <string>

#include "platform/ads/OverlayParts.h"
#include "platform/save/SaveStore.h"

namespace sv {

class Device;
class Log;
class Runtime;
class Scene;
class SceneObject;
class Text;

class SaveNotice {
public:
    static constexpr double kShownFor = 6.0;

    // Watches `save` between frames from now on; the runtime keeps the overlay.
    SaveNotice(Runtime& runtime, SaveStore& save, const Device& device, Log& log, OverlaySprites sprites);
    SaveNotice(const SaveNotice&) = delete;
    SaveNotice& operator=(const SaveNotice&) = delete;
    ~SaveNotice();

    static const char* text(SaveProblem problem, bool japanese);

private:
    void update();

    Runtime& runtime_;
    SaveStore& save_;
    const Device& device_;
    Log& log_;
    std::unique_ptr<Scene> overlay_;
    SceneObject* panel_ = nullptr;
    Text* label_ = nullptr;
    std::string shown_;
    double hideAt_ = 0;
};

}  // namespace sv
