#pragma once
// A game world for tests and benchmarks: the services, a content folder of its own in a
// fresh temporary directory (the base fixture content plus the files a case writes), and a
// runtime stepped exactly like the headless driver, 60 frames per second of game time.

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/GameServices.h"
#include "platform/content/ClassRegistry.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace sv {

// Readable values in test failures.
inline void PrintTo(const Vec2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }

}  // namespace sv

namespace sv::test {

// Files of a content folder: a path relative to its root, and the text.
using Files = std::vector<std::pair<std::string, std::string>>;

// A directory under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path path_;
};

// {"scene": NAME, "objects": [OBJECTS]}: the usual root file of a fixture scene.
std::string sceneFile(const std::string& name, const std::string& objects);

class World {
public:
    using Classes = std::function<void(ClassRegistry&)>;

    // Writes the base fixture content (a few sprites and sounds) and `files`, then reads the
    // content; throws ContentError as the game would. `classes` adds test behaviours.
    explicit World(const Files& files, const Classes& classes = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // Builds and starts a scene at once (throws when it cannot be built).
    void load(const std::string& scene) { runtime_->loadScene(scene); }
    // Runs the next frame, or `count` frames. frameIndex() is the frame that runs next.
    void frame();
    void frames(int count);
    std::uint64_t frameIndex() const { return runtime_->frame(); }
    // Queues a tap at the centre of an object (or a point of the canvas) and runs a frame.
    void tap(std::string_view nameOrPath);
    void click(Vec2 screenPoint);

    SceneObject& object(std::string_view nameOrPath) const;
    template <class T>
    T& get(std::string_view nameOrPath) const {
        T* component = object(nameOrPath).get<T>();
        if (!component) throw std::runtime_error("no such component on '" + std::string(nameOrPath) + "'");
        return *component;
    }

    // The log's texts from `position` on (see Log::count()).
    std::vector<std::string> logSince(std::size_t position = 0) const;

    Runtime& runtime() { return *runtime_; }
    Scene& scene() const { return *runtime_->scene(); }
    Services& services() { return services_.services; }
    const ClassRegistry& registry() const { return registry_; }
    Log& log() { return services_.log; }
    Audio& audio() { return services_.audio; }
    SaveStore& save() { return services_.save; }
    const std::filesystem::path& contentRoot() const { return content_->root(); }

private:
    TempDir dir_;
    GameServices services_;
    ClassRegistry registry_;
    std::unique_ptr<ContentLibrary> content_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace sv::test
