#pragma once
// Shared by the ad and consent tests: a temporary save directory, a bare runtime with the
// real services for testing them alone, and helpers for the driver on the ads fixtures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Driver.h"
#include "app/GameServices.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "tests/support/World.h"

namespace sv::testing {

namespace fs = std::filesystem;

using test::TempDir;

inline std::size_t countLines(const Log& log, std::string_view text) {
    return static_cast<std::size_t>(std::count_if(log.lines().begin(), log.lines().end(),
                                                  [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
}

inline bool loggedAt(const Log& log, std::string_view text, LogLevel level) {
    return std::any_of(log.lines().begin(), log.lines().end(),
                       [&](const LogLine& l) { return l.level == level && l.text.find(text) != std::string::npos; });
}

// The position of the first line containing `text`, or the number of lines.
inline std::size_t firstLine(const Log& log, std::string_view text) {
    const auto& lines = log.lines();
    const auto it = std::find_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
    return static_cast<std::size_t>(it - lines.begin());
}

inline std::size_t requestCount(const AdNetwork& ads, AdFormat format) {
    const auto& r = ads.requests();
    return static_cast<std::size_t>(std::count_if(r.begin(), r.end(), [&](const auto& q) { return q.format == format; }));
}

struct EmptyScenes : SceneSource {
    std::unique_ptr<Scene> build(const std::string& name, Runtime& r) override { return std::make_unique<Scene>(name, r); }
};

// The services on a runtime whose scenes are empty: the services alone, frame by frame.
class ServiceRig {
public:
    struct Setup {
        AdFill fill = AdFill::Fill;
        ConsentRegion region = ConsentRegion::Other;
        ConsentFailure failure = ConsentFailure::None;
        std::string language = "en";
        std::shared_ptr<TempDir> dir = nullptr;  // another rig's, to relaunch on its save directory
        OverlaySprites sprites = {};
        // As the consent flow would once ads are allowed; the network refuses loads before.
        bool initializeAds = true;
    };

    explicit ServiceRig(Setup setup) : ServiceRig(setup, setup.dir ? setup.dir : std::make_shared<TempDir>()) {}

    void frame() {
        runtime.runFrame(static_cast<double>(frames_) / 60.0);
        ++frames_;
    }
    void advance(double seconds) {
        const double until = runtime.time() + seconds;
        while (runtime.time() < until - 1e-9) frame();
    }
    // The controls on the overlays, by the names of their listeners, that a tap reaches now.
    std::vector<std::string> tappableHandlers() const {
        std::vector<std::string> names;
        forEachOverlayControl([&](Component& c, const std::vector<std::string>& handlers) {
            (void)c;
            names.insert(names.end(), handlers.begin(), handlers.end());
        });
        return names;
    }
    bool canTap(std::string_view handler) const {
        const auto names = tappableHandlers();
        return std::find(names.begin(), names.end(), handler) != names.end();
    }
    // Taps the overlay control whose listener has that name and runs the frame.
    void tap(std::string_view handler) {
        bool found = false;
        forEachOverlayControl([&](Component& c, const std::vector<std::string>& handlers) {
            if (found || std::find(handlers.begin(), handlers.end(), handler) == handlers.end()) return;
            runtime.queueTap(c.object().screenRect().centre());
            found = true;
        });
        if (!found) throw std::runtime_error("nothing tappable calls " + std::string(handler));
        frame();
    }
    // An effectively visible overlay object of that name.
    bool onScreen(std::string_view name) const {
        for (const Scene* overlay : runtime.overlays())
            for (const SceneObject* o : overlay->findAll(name))
                if (o->activeInHierarchy()) return true;
        return false;
    }

    const std::shared_ptr<TempDir> dir;
    GameServices core;
    Log& log = core.log;
    SaveStore& save = core.save;
    Device& device = core.device;
    AdNetwork& ads = core.ads;
    ConsentService& consent = core.consent;
    Services& services = core.services;
    EmptyScenes scenes;
    Runtime runtime;

private:
    static ServiceSettings settingsFor(const Setup& setup, const fs::path& saveDir) {
        ServiceSettings s(saveDir);
        s.language = setup.language;
        s.reachability.reset();
        s.ads = setup.fill;
        s.consentRegion = setup.region;
        s.consentFailure = setup.failure;
        return s;
    }

    ServiceRig(Setup setup, std::shared_ptr<TempDir> directory)
        : dir(std::move(directory)), core(settingsFor(setup, dir->path())), runtime(services, scenes) {
        ads.attach(runtime, setup.sprites);
        consent.attach(runtime, setup.sprites);
        runtime.loadScene("Empty");
        if (!setup.initializeAds) return;
        ads.initialize({}, [](const InitializationStatus&) {});
        advance(AdNetwork::kInitLatency + 0.05);
    }

    template <class Fn>
    void forEachOverlayControl(Fn&& fn) const {
        for (Scene* overlay : runtime.overlays())
            forEachInTree(overlay->root(), [&](SceneObject& o) {
                if (!o.parent() || !o.activeInHierarchy()) return;
                for (const auto& c : o.components()) {
                    if (!c->handlesTap() || !c->interactable()) continue;
                    if (runtime.hitTest(o.screenRect().centre()).control != c.get()) continue;
                    std::vector<std::string> handlers;
                    for (const auto& e : c->tapEvents())
                        for (auto& n : e.event->names()) handlers.push_back(std::move(n));
                    fn(*c, handlers);
                }
            });
    }

    std::uint64_t frames_ = 0;
};

// Options for the driver on the ads fixture content.
inline Options fixtureOptions(const fs::path& saveDir, std::string scene) {
    Options o;
    o.saveDir = saveDir;
    o.contentDir = fs::path(SV_FIXTURE_DIR) / "ads";
    o.scene = std::move(scene);
    o.language = "en";
    return o;
}

inline std::vector<std::string> tappableHandlers(const Driver& d) {
    std::vector<std::string> names;
    for (const auto& t : d.tappable()) names.insert(names.end(), t.handlers.begin(), t.handlers.end());
    return names;
}

inline bool canTap(const Driver& d, std::string_view handler) {
    const auto names = tappableHandlers(d);
    return std::find(names.begin(), names.end(), handler) != names.end();
}

// Whether an object of that name exists and is effectively visible (ad views come and go).
inline bool onScreen(const Driver& d, std::string_view name) {
    try {
        return d.visible(name);
    } catch (const DriverError&) {
        return false;
    }
}

inline bool interactable(const Driver& d, std::string_view button) { return d.object(button).get<Button>()->interactable(); }

}  // namespace sv::testing
