#include "app/Game.h"

#include <future>
#include <new>
#include <stdexcept>

#include "Scripts/Registry.h"
#include "platform/content/ContentError.h"
#include "platform/core/Beside.h"
#include "platform/core/Scene.h"

namespace sv {

std::filesystem::path saveDirectoryFor(const Options& options) {
    return options.saveDir.empty() ? defaultSaveDirectory(kDataFolderName) : options.saveDir;
}

std::string languageFor(const Options& options) {
    return options.language.empty() ? languageFromEnvironment() : options.language;
}

std::filesystem::path contentDirectoryFor(const Options& options) {
    if (!options.contentDir.empty()) return options.contentDir;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path installed = (program / SV_CONTENT_FROM_PROGRAM).lexically_normal();
    const std::filesystem::path built = program / "share" / "sunnyvilla" / "content";
    for (const auto& candidate : {installed, built})
        if (std::filesystem::is_directory(candidate / "TitleScene", error)) return candidate;
    throw std::runtime_error("no content beside the program (looked in " + installed.string() + " and " + built.string() +
                             "); name the folder with --content DIR");
}

namespace {

// The log holds a whole headless run for `expect log`; a window keeps a shorter tail.
constexpr std::size_t kHeadlessLogLines = 1 << 18;
constexpr std::size_t kWindowLogLines = 1 << 12;

ServiceSettings settingsFor(const Options& options, FrontEnd frontEnd, const AudioBackendFactory& audioBackend) {
    const bool window = frontEnd == FrontEnd::Window;
    ServiceSettings s(saveDirectoryFor(options));
    s.language = languageFor(options);
    s.logLines = window ? kWindowLogLines : kHeadlessLogLines;
    s.logToStderr = true;
    s.logFile = options.logFile;
    s.audioBackend = audioBackend;
    if (window) s.urlOpener = openWithXdgOpen;
    // Headless runs never look at the machine's network: the driver decides.
    if (options.offline) s.reachability = Reachability::NotReachable;
    else if (window) s.reachability.reset();
    s.ads = options.ads;
    s.consentRegion = options.consentRegion;
    s.consentFailure = options.consentFailure;
    return s;
}

// A content fault as it is; any other fault of the reading (out of memory, the file system's)
// as one the player can read, not as what the standard library calls it.
std::unique_ptr<ContentLibrary> readContent(const std::filesystem::path& dir, const ClassRegistry& registry) {
    constexpr const char* kUnreadable = "the content could not be read: ";
    try {
        return std::make_unique<ContentLibrary>(dir, registry);
    } catch (const ContentError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw ContentUnreadable(std::string(kUnreadable) + "out of memory");
    } catch (const std::exception& e) {
        throw ContentUnreadable(kUnreadable + std::string(e.what()));
    } catch (...) {
        throw ContentUnreadable(std::string(kUnreadable) + "an unknown fault");
    }
}

}  // namespace

Game::Game(const Options& options, FrontEnd frontEnd, const AudioBackendFactory& audioBackend,
           const std::function<void()>& meanwhile)
    : options_(options), services_(settingsFor(options, frontEnd, audioBackend)) {

    registerEngineComponents(registry_);
    game::registerGameClasses(registry_);
    const std::filesystem::path contentDir = contentDirectoryFor(options);
    if (meanwhile) {
        // Leaving early, the future waits for the reading to end; what it threw is dropped.
        auto reading = std::async(kBeside, [&] { return readContent(contentDir, registry_); });
        meanwhile();
        content_ = reading.get();
    } else {
        content_ = readContent(contentDir, registry_);
    }
    services_.audio.prepare(content_->sounds());
    runtime_ = std::make_unique<Runtime>(services_.services, *content_);
    // The consent form goes above the ads.
    const OverlaySprites sprites = findOverlaySprites(content_->pictures());
    services_.ads.attach(*runtime_, sprites);
    services_.consent.attach(*runtime_, sprites);
    saveNotice_ = std::make_unique<SaveNotice>(*runtime_, services_.save, services_.device, services_.log, sprites);
    session_ = std::make_unique<SessionKeeper>(services_.save, services_.log, services_.device.language(), options.scene,
                                               [&pictures = content_->pictures()](std::string_view name) { return pictures.find(name); });
    // Leaving a scene for another (the menu's way back to the title) keeps it as a quit does.
    runtime_->setSceneHooks([this](Scene& scene) { session_->sceneBuilt(scene); },
                            [this](Scene& scene) { session_->sceneStarted(scene); },
                            [this](Scene& scene) { keepSessionOf(scene); });
    content_->checkScenes(*runtime_, options.scene);
    runtime_->loadScene(options.scene);
}

Game::~Game() {
    // The runtime goes before the keeper its hooks call.
    runtime_.reset();
}

void Game::keepSession() {
    if (Scene* scene = runtime_->scene()) keepSessionOf(*scene);
}

void Game::keepSessionOf(Scene& scene) {
    // A sequence or clip under way ends as the player would have seen it end; one that never
    // ends is given a minute.
    constexpr int kMostFrames = 60 * 60;
    if (!session_->keeps(scene)) return;
    runtime_->settleScene(kMostFrames);
    session_->keep(scene);
}

}  // namespace sv
