#pragma once
// One run of the game: the services, the content and the runtime, put together from the
// options. The window and the headless driver each own one; the driver's `restart` makes
// a new one on the same save directory.

#include <functional>
#include <memory>
#include <stdexcept>

#include "app/GameServices.h"
#include "app/SaveNotice.h"
#include "app/Options.h"
#include "platform/content/ClassRegistry.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Runtime.h"
#include "platform/save/SessionKeeper.h"

namespace sv {

enum class FrontEnd { Window, Headless };

// The content could not be read for a fault not its own (out of memory, the file system's);
// the message says so and names the fault.
class ContentUnreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Game {
public:
    // Throws ContentError when the content is malformed, ContentUnreadable when reading it
    // failed otherwise (whichever thread it failed on), and std::runtime_error when the start
    // scene cannot be built; nothing is left running then. The content is read on a thread
    // of its own while `meanwhile` runs on this one (what the window sets up for itself);
    // what `meanwhile` throws comes first.
    Game(const Options& options, FrontEnd frontEnd, const AudioBackendFactory& audioBackend = {},
         const std::function<void()>& meanwhile = {});
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Runs one frame at game time `now` (seconds since the start of the run).
    void frame(double now) { runtime_->runFrame(now); }
    // The player is closing the game (the window's close, Ctrl+Q, the desktop ending the
    // session): what is under way finishes, then the scene is kept for the next start
    // (see SessionKeeper.h). Leaving the scene for another keeps it the same way. A game
    // that is killed keeps nothing but its flags.
    void keepSession();

    Runtime& runtime() { return *runtime_; }
    Log& log() { return services_.log; }
    SaveStore& save() { return services_.save; }
    Audio& audio() { return services_.audio; }
    Device& device() { return services_.device; }
    AdNetwork& ads() { return services_.ads; }
    ConsentService& consent() { return services_.consent; }
    ContentLibrary& content() { return *content_; }
    const Options& options() const { return options_; }

private:
    void keepSessionOf(Scene& scene);

    Options options_;
    GameServices services_;
    ClassRegistry registry_;
    std::unique_ptr<ContentLibrary> content_;
    // Before the runtime, which keeps its overlay: it goes after the runtime.
    std::unique_ptr<SaveNotice> saveNotice_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<SessionKeeper> session_;
};

// The game's folder under the user's data directory.
inline constexpr const char* kDataFolderName = "sunnyvilla";
// The save directory the options name, else the default one.
std::filesystem::path saveDirectoryFor(const Options& options);
// The language the options name, else the locale environment's.
std::string languageFor(const Options& options);
// The content folder the options name, else the one installed beside the program (or in its
// build tree, through share/). Throws std::runtime_error when there is none.
std::filesystem::path contentDirectoryFor(const Options& options);

}  // namespace sv
