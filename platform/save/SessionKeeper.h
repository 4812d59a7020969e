#pragma once
// The session a quit leaves behind: what a scene shows and holds when the game is closed
// (views, the bar and its selection, what was placed, dials, puzzle state, open covers),
// kept in Session.json beside the save and brought back the next time that scene starts.
//
// The progress flags stay the record of progress. A session is written only by a quit or
// by leaving the scene (the menu's way back to the title), and taken (read and removed) at the next start of its scene, so a game killed later starts
// from the flags alone. It comes back only where it agrees with the save: the same flags,
// the same language and the same content; otherwise it is dropped with a line in the log.
// New game drops it with the save (SaveStore::deleteAll). A file that cannot be read as a
// session is moved aside (Session.json.corrupt-N) with a notice. It is written atomically
// and only under the save folder's lock, as the save is.
//
// What is kept is generic: every object's shown flag and place, every component's values
// (LiveState), written as the changes from what content authored.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sv {

class Log;
class SaveStore;
class Scene;
struct Picture;

class SessionKeeper {
public:
    static constexpr const char* kFileName = "Session.json";
    static constexpr std::size_t kMaxFileBytes = 16 << 20;
    using PictureLookup = std::function<const Picture*(std::string_view name)>;

    // Sessions are kept for every scene but `startScene`, where every run begins anyway.
    SessionKeeper(SaveStore& save, Log& log, std::string language, std::string startScene, PictureLookup pictures);
    ~SessionKeeper();
    SessionKeeper(const SessionKeeper&) = delete;
    SessionKeeper& operator=(const SessionKeeper&) = delete;

    // A scene just built, before it wakes: what its content authored.
    void sceneBuilt(Scene& scene);
    // Its first frame's starts have run: the kept session comes back if it agrees; the file
    // goes either way. Answers whether it came back.
    bool sceneStarted(Scene& scene);
    // Whether `scene` is one a session is kept for (built here, not the start scene).
    bool keeps(const Scene& scene) const;
    // The game is being closed on `scene`, or `scene` left for another: keeps what it shows now.
    void keep(Scene& scene);

    std::filesystem::path filePath() const;

private:
    struct Authored;
    std::string discardReason(const Scene& scene, const nlohmann::json& doc) const;

    SaveStore& save_;
    Log& log_;
    std::string language_;
    std::string startScene_;
    PictureLookup pictures_;
    std::unique_ptr<Authored> authored_;
};

}  // namespace sv
