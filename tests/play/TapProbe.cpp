#include "tests/play/TapProbe.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Scene.h"
#include "platform/render/FrameSummary.h"
#include "platform/render/SceneRenderer.h"
#include "platform/save/SafeFile.h"
#include "platform/save/SessionKeeper.h"

namespace sv::test {
namespace {

FrameSummary unpressed(const Runtime& runtime) {
    FrameSummary summary;
    SceneRenderer::summarise(runtime, summary, false);
    return summary;
}

// Longest a refusal's or a caption's mark stays, which a kept session would keep for good.
constexpr double kMarkSeconds = 1.5;
// Longest what a tap starts runs (the clock's timer).
constexpr double kSettleSeconds = 10.0;

}  // namespace

bool settled(Driver& d) {
    const Scene* scene = d.game().runtime().scene();
    return scene && scene->settled();
}

void settle(Driver& d, double seconds) {
    for (int frame = 0; frame < seconds * Driver::kFrameRate && !settled(d); ++frame) d.frames(1);
}

std::vector<std::string> sceneControls(Driver& d) {
    const Scene* scene = d.game().runtime().scene();
    std::vector<std::string> paths;
    for (const TappableControl& c : d.tappable())
        if (&c.control->object().scene() == scene) paths.push_back(c.path);
    return paths;
}

std::string Place::fingerprint() const {
    nlohmann::json print = {{"scene", scene}, {"flags", flags}, {"captions", captions}};
    if (!session.empty()) print["changed"] = nlohmann::json::parse(session)["changed"];
    return print.dump();
}

std::optional<Place> placeOf(Driver& d) {
    if (!settled(d)) return std::nullopt;
    Game& game = d.game();
    Place place{d.sceneName(), d.flags(), game.runtime().captions(), {}};
    if (place.scene == "TitleScene") return place;
    // Settled, so keeping runs no frame of the game.
    game.keepSession();
    const FileRead read = readWholeFile(game.save().directory() / SessionKeeper::kFileName, SessionKeeper::kMaxFileBytes);
    game.save().removeBeside(SessionKeeper::kFileName);
    if (!read.exists || !read.error.empty()) return std::nullopt;
    place.session = read.contents;
    return place;
}

TapProbe::TapProbe(std::string language) : language_(std::move(language)) {}

Driver& TapProbe::remake(const Place& place) {
    if (!probe_) {
        Options o;
        o.saveDir = own_.path();
        o.language = language_;
        o.scene = "TitleScene";
        o.ads = AdFill::Off;
        probe_.emplace(o);
    }
    Game& game = probe_->game();
    // Each write of the save reaches the disk: only what the last tap changed is written.
    if (game.save().keys() != place.flags) {
        game.save().deleteAll();
        for (const std::string& flag : place.flags) game.save().record(flag);
    }
    game.runtime().setCaptions(place.captions);
    // The load at the end of one frame (where the scene left is kept, as a player's way to
    // the title keeps it), the session back at the start of the next: the place's goes
    // between the two.
    game.runtime().requestSceneLoad(place.scene);
    probe_->frames(1);
    if (!place.session.empty()) std::ofstream(own_.path() / SessionKeeper::kFileName) << place.session;
    probe_->frames(1);
    return *probe_;
}

TapAnswer TapProbe::tap(const Place& place, const std::string& path, double seconds, const GoOn& goOn) {
    const int frames = static_cast<int>(seconds * Driver::kFrameRate);
    Driver& p = remake(place);
    const std::string reached = [&] {
        try {
            return p.reachedAt(p.object(path).screenRect().centre());
        } catch (const DriverError& e) {
            return std::string(e.what());
        }
    }();
    if (reached != path) return {"the place could not be made again: a tap there reaches " + reached, {}, {}};
    const Runtime& runtime = p.game().runtime();
    // Where the picture moves by itself (a fade, a text coming in), the frames a tap is
    // measured against are those of the same place left untapped.
    std::vector<FrameSummary> untapped{unpressed(runtime)};
    p.frames(1);
    if (unpressed(runtime) != untapped.front()) {
        untapped = {unpressed(runtime)};
        for (int i = 0; i < frames; ++i) {
            p.frames(1);
            untapped.push_back(unpressed(runtime));
        }
        remake(place);
        p.frames(1);
    }
    const Scene* scene = runtime.scene();
    const std::size_t addresses = p.game().device().openedUrls().size();
    const Vec2 centre = p.object(path).screenRect().centre();
    p.click(centre.x, centre.y);
    TapAnswer answer{"the frame stays as it was", {}, {}};
    int frame = 0;
    for (;; ++frame) {
        // A link answers with the browser, outside the game's frame.
        if (p.game().device().openedUrls().size() != addresses || runtime.scene() != scene ||
            unpressed(runtime) != untapped[std::min<std::size_t>(frame, untapped.size() - 1)]) {
            answer.dead.reset();
            break;
        }
        if (frame == frames) break;
        p.frames(1);
    }
    p.frames(std::max(0, static_cast<int>(kMarkSeconds * Driver::kFrameRate) - frame));
    settle(p, kSettleSeconds);
    answer.tappableAfter = sceneControls(p);
    // Keeping a place writes a file: only where the caller goes on from it.
    if (goOn(answer.tappableAfter)) answer.after = placeOf(p);
    return answer;
}

}  // namespace sv::test
