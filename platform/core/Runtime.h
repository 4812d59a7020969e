#pragma once
// The frame loop. One frame, in this order:
//   1. onStart for components enabled since the last frame (so a scene's start runs
//      before any tap);
//   2. queued taps are delivered to their controls;
//   3. onUpdate;
//   4. timed sequences whose wait is over are resumed;
//   5. clip animations and tweens advance;
//   6. the frame is drawn (the draw hook);
//   7. a requested scene load is carried out;
//   8. between-frames work runs (services deliver their events here).
// Game time is the time at the start of the frame; the caller decides how it advances
// (exactly 1/60 s per frame headless, the real clock in the window).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/PressState.h"

namespace sv {

class Component;
class Runtime;
class Scene;
class SceneObject;
struct Services;
class PhraseBreaks;

// Builds a scene by name from content; throws (ContentError, std::runtime_error) when it
// cannot, leaving nothing behind.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual std::unique_ptr<Scene> build(const std::string& name, Runtime& runtime) = 0;
    // Where the content's texts break between phrases, if it says.
    virtual const PhraseBreaks* phraseBreaks() const { return nullptr; }
};

// What a tap at a point reaches.
struct Hit {
    SceneObject* blocker = nullptr;  // the topmost object that takes taps there
    Component* control = nullptr;    // the control the tap goes to, if any
};

class Runtime {
public:
    Runtime(Services& services, SceneSource& scenes);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    Services& services() const { return services_; }

    // Scenes
    // Builds and starts a scene at once (program start); throws when it cannot be built.
    void loadScene(const std::string& name);
    // Replaces the scene after the current frame. A later request in the same frame wins.
    void requestSceneLoad(std::string name);
    Scene* scene() const { return scene_.get(); }
    const PhraseBreaks* phraseBreaks() const { return scenes_.phraseBreaks(); }
    // Called with each scene as it is built, before it wakes, once its first frame's
    // onStart calls have run, before taps, and as a requested load is about to replace it
    // (what a kept session needs: the scene as content authored it, the moment its start is
    // done, and the moment the player leaves it).
    using SceneHook = std::function<void(Scene&)>;
    void setSceneHooks(SceneHook built, SceneHook started, SceneHook leaving = {}) {
        sceneBuilt_ = std::move(built);
        sceneStarted_ = std::move(started);
        sceneLeaving_ = std::move(leaving);
    }
    // Runs the scene's own part of frames 1/60 s apart (starts, updates, sequences, clips),
    // without taps, drawing, loads or services, until nothing is under way or `mostFrames`
    // have run; the clock is put back after. What is under way ends as the player would
    // have seen it end.
    void settleScene(int mostFrames);

    // Overlays: trees of the services (ads, consent) drawn above the scene and hit first,
    // the last added on top. They outlive scene loads; their components get no lifecycle.
    void addOverlay(Scene& overlay);
    void removeOverlay(Scene& overlay);
    const std::vector<Scene*>& overlays() const { return overlays_; }

    // Input: a tap at a point of the reference canvas (screen space), delivered next frame.
    void queueTap(Vec2 screenPoint);
    Hit hitTest(Vec2 screenPoint) const;
    // A pointer held down at a point (the control there is drawn pressed) and let go.
    void holdAt(Vec2 screenPoint);
    void releaseHold() { press_.release(); }
    const PressState& pressState() const { return press_; }
    // Where the last tap that reached a control was (a sound's mark shows there).
    Vec2 lastTap() const { return lastTap_; }

    // Whether sounds are captioned (platform/ui/SoundCue.h); kept across scene loads.
    bool captions() const { return captions_; }
    void setCaptions(bool on) { captions_ = on; }

    // Frames
    void runFrame(double now);
    double time() const { return time_; }
    std::uint64_t frame() const { return frame_; }
    void setDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }
    void addBetweenFrames(std::function<void()> work) { betweenFrames_.push_back(std::move(work)); }

private:
    void performSceneLoad(const std::string& name);
    void start(std::unique_ptr<Scene> next);
    void deliverTap(Vec2 point);

    Services& services_;
    SceneSource& scenes_;
    std::unique_ptr<Scene> scene_;
    std::vector<Scene*> overlays_;
    std::vector<Vec2> taps_;
    PressState press_;
    Vec2 lastTap_{kCanvasWidth / 2, kCanvasHeight / 2};
    bool captions_ = false;
    std::optional<std::string> pendingLoad_;
    SceneHook sceneBuilt_;
    SceneHook sceneStarted_;
    SceneHook sceneLeaving_;
    bool sceneJustStarted_ = false;
    std::function<void()> draw_;
    std::vector<std::function<void()>> betweenFrames_;
    double time_ = 0;
    std::uint64_t frame_ = 0;
};

// The topmost hit in one tree (see Component's tap rules).
Hit hitTestTree(const SceneObject& root, Vec2 screenPoint);

// Whether a tap can ever reach the object's control, whatever is shown: the object, or one
// below it without a control of its own, takes taps over a rectangle of some size. A
// zero-size toggle whose frame lets taps through is reached only by its handlers, never by
// a tap, the focus ring or the narrator.
bool canBeTapped(const SceneObject& o);

}  // namespace sv
