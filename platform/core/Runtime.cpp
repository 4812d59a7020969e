/*
 * Drives the one scene it owns through its frames and finds which control a tap reaches. Taps and
 * requested loads are only queued when they come in; runFrame takes them up at fixed points, so a
 * requested load does not replace a scene while its handlers are running. Both ways of loading end
 * in start, which swaps the scenes and wakes the new one. Holding and tapping share one hit test,
 * which looks through the overlays before the scene.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"

namespace sv {

Runtime::Runtime(Services& services, SceneSource& scenes) : services_(services), scenes_(scenes) {}

// The scene goes first, while its onDestroy hooks can still reach every part of the
// runtime; the overlays' owners outlive the runtime.
Runtime::~Runtime() {
    if (scene_) scene_->leave();
    scene_.reset();
}

// The build finishes before start is entered, so when it throws the current scene is untouched.
void Runtime::loadScene(const std::string& name) { start(scenes_.build(name, *this)); }

void Runtime::start(std::unique_ptr<Scene> next) {
    // The old scene gets its onDestroy calls while scene() still returns it; the assignment below
    // then frees it.
    if (scene_) scene_->leave();
    scene_ = std::move(next);
    if (sceneBuilt_) sceneBuilt_(*scene_);
    // The next runFrame clears this after the scene's first starts, so the started hook is called
    // once for each scene.
    sceneJustStarted_ = true;
    // Sequences started while the scene wakes count their waits from now.
    scene_->scheduler().setClock(time_, frame_);
    scene_->activate();
}

void Runtime::requestSceneLoad(std::string name) { pendingLoad_ = std::move(name); }

void Runtime::performSceneLoad(const std::string& name) {
    std::unique_ptr<Scene> next;
    try {
        next = scenes_.build(name, *this);
    } catch (const std::exception& e) {
        services_.log.error("Scene \"" + name + "\" could not be loaded: " + e.what());
        return;
    }
    // Only once the next one is there: a scene that stays is not left.
    if (scene_ && sceneLeaving_) sceneLeaving_(*scene_);
    start(std::move(next));
}

void Runtime::addOverlay(Scene& overlay) {
    if (std::find(overlays_.begin(), overlays_.end(), &overlay) == overlays_.end()) overlays_.push_back(&overlay);
}

void Runtime::removeOverlay(Scene& overlay) { std::erase(overlays_, &overlay); }

void Runtime::queueTap(Vec2 screenPoint) { taps_.push_back(screenPoint); }

Hit Runtime::hitTest(Vec2 screenPoint) const {
    // The last overlay lies on top and is asked first. An object that takes the tap ends the
    // search even if no control belongs to it, so the tap does not fall through to what is below.
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
        const Hit hit = hitTestTree((*it)->root(), screenPoint);
        if (hit.blocker) return hit;
    }
    return scene_ ? hitTestTree(scene_->root(), screenPoint) : Hit{};
}

void Runtime::holdAt(Vec2 screenPoint) { press_.hold(hitTest(screenPoint).control); }

void Runtime::deliverTap(Vec2 point) {
    const Hit hit = hitTest(point);
    if (!hit.control || !hit.control->interactable()) return;
    // The flash and lastTap_ are set before the handler runs, so a sound played by onTap can
    // already be placed at this tap.
    press_.tapped(*hit.control, time_);
    lastTap_ = point;
    hit.control->onTap();
}

void Runtime::runFrame(double now) {
    time_ = now;
    if (scene_) {
        scene_->scheduler().setClock(now, frame_);
        scene_->runStarts();
        if (std::exchange(sceneJustStarted_, false) && sceneStarted_) sceneStarted_(*scene_);
    }
    // A tap queued by a handler goes into the emptied taps_ and waits for the next frame. Taking
    // the list out first also keeps the loop's iterators valid.
    std::vector<Vec2> taps;
    taps.swap(taps_);
    // Each tap is tested against the scene as the tap before it left it, so a panel opened by the
    // first can block the second.
    for (Vec2 tap : taps) deliverTap(tap);
    if (scene_) {
        scene_->runUpdates();
        scene_->scheduler().resumeDue(now, frame_);
        scene_->advanceAnimations(now);
    }
    if (draw_) draw_();
    if (pendingLoad_) {
        // The request is cleared before the load, so one made while the new scene wakes stays
        // pending and is carried out at the end of the next frame. Moving the name out does not
        // empty the optional, hence the reset.
        const std::string name = std::move(*pendingLoad_);
        pendingLoad_.reset();
        performSceneLoad(name);
    }
    for (const auto& work : betweenFrames_) work();
    ++frame_;
}

void Runtime::settleScene(int mostFrames) {
    if (!scene_) return;
    const double time = time_;
    const std::uint64_t frame = frame_;
    // With mostFrames at 120, at most two seconds of scene time pass. Each round follows the order
    // of runFrame, so starts still come before updates and sequences before animations.
    for (int i = 0; i < mostFrames && !scene_->settled(); ++i) {
        time_ += 1.0 / 60.0;
        ++frame_;
        scene_->scheduler().setClock(time_, frame_);
        scene_->runStarts();
        scene_->runUpdates();
        scene_->scheduler().resumeDue(time_, frame_);
        scene_->advanceAnimations(time_);
    }
    time_ = time;
    frame_ = frame;
}

namespace {

bool takesTaps(const SceneObject& o) {
    return std::any_of(o.components().begin(), o.components().end(), [](const auto& c) { return c->blocksTaps(); });
}

bool takesTapAt(const SceneObject& o, Vec2 centre, Vec2 p) {
    return screenRectOf(centre, o.size()).contains(p) && takesTaps(o);
}

// The topmost object that takes a tap at `p` among the effectively visible objects below
// `o`, whose centre in scene space is `centre`. Centres are carried down rather than walked
// up from each object, and the rectangle is tested before the components, which few pass.
const SceneObject* topmostBelow(const SceneObject& o, Vec2 centre, Vec2 p) {
    const auto& children = o.children();
    // Later children lie on top and are tried first, and what is below a child is tried before the
    // child itself.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const SceneObject& child = **it;
        if (!child.activeSelf()) continue;
        const Vec2 childCentre = centre + child.localPosition();
        // The child's own rectangle is not consulted here, because its children may reach beyond
        // it.
        if (!child.children().empty())
            if (const SceneObject* hit = topmostBelow(child, childCentre, p)) return hit;
        if (takesTapAt(child, childCentre, p)) return &child;
    }
    return nullptr;
}

bool handlesTaps(const SceneObject& o) {
    return std::any_of(o.components().begin(), o.components().end(), [](const auto& c) { return c->handlesTap(); });
}

}  // namespace

bool canBeTapped(const SceneObject& o) {
    if (takesTaps(o) && o.size().x > 0 && o.size().y > 0) return true;
    // A child that handles taps itself is left out with all below it: hitTestTree would stop at
    // that child and never reach this object's control.
    return std::any_of(o.children().begin(), o.children().end(),
                       [](const auto& child) { return !handlesTaps(*child) && canBeTapped(*child); });
}

Hit hitTestTree(const SceneObject& root, Vec2 screenPoint) {
    if (!root.activeSelf()) return {};
    const SceneObject* blocker = topmostBelow(root, root.worldPosition(), screenPoint);
    if (!blocker) return {};
    Hit hit{const_cast<SceneObject*>(blocker), nullptr};
    // The tap goes to the nearest handler at or above the blocker, so a tap on an image inside a
    // button reaches the button. The root has no parent and is not asked.
    for (const SceneObject* o = blocker; o && o->parent(); o = o->parent()) {
        for (const auto& c : o->components())
            if (c->handlesTap()) {
                hit.control = c.get();
                return hit;
            }
    }
    return hit;
}

}  // namespace sv
