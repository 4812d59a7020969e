#include "app/Game.h"

#include "Scripts/Registry.h"

namespace sv {

std::filesystem::path saveDirectoryFor(const Options& options) {
    return options.saveDir.empty() ? defaultSaveDirectory() : options.saveDir;
}

std::filesystem::path contentDirectoryFor(const Options& options) {
    return options.contentDir.empty() ? std::filesystem::path(SV_CONTENT_DIR) : options.contentDir;
}

namespace {

// The log holds a whole headless run for `expect log`; a window keeps a shorter tail.
constexpr std::size_t kHeadlessLogLines = 1 << 18;
constexpr std::size_t kWindowLogLines = 1 << 12;

Log makeLog(const Options& options, FrontEnd frontEnd) {
    Log log(frontEnd == FrontEnd::Headless ? kHeadlessLogLines : kWindowLogLines);
    log.addSink(Log::stderrSink());
    if (options.logFile) log.addSink(Log::fileSink(options.logFile->string()));
    return log;
}

}  // namespace

Game::Game(const Options& options, FrontEnd frontEnd, const AudioBackendFactory& audioBackend)
    : options_(options),
      log_(makeLog(options, frontEnd)),
      save_(saveDirectoryFor(options), log_),
      audio_(audioBackend ? audioBackend(log_) : nullptr),
      device_(log_, options.language.empty() ? languageFromEnvironment() : options.language,
              frontEnd == FrontEnd::Window ? Device::UrlOpener(openWithXdgOpen) : Device::UrlOpener()),
      ads_(device_, options.ads),
      consent_(log_, device_, saveDirectoryFor(options), options.consentRegion, options.consentFailure),
      services_{log_, save_, audio_, device_, ads_, consent_} {
    // Headless runs never look at the machine's network: the driver decides.
    if (options.offline) device_.setReachability(Reachability::NotReachable);
    else if (frontEnd == FrontEnd::Headless) device_.setReachability(Reachability::ReachableViaLocalAreaNetwork);

    registerEngineComponents(registry_);
    game::registerGameClasses(registry_);
    content_ = std::make_unique<ContentLibrary>(contentDirectoryFor(options), registry_);
    audio_.prepare(content_->sounds());
    runtime_ = std::make_unique<Runtime>(services_, *content_);
    // The consent form goes above the ads.
    const OverlaySprites sprites = findOverlaySprites(content_->pictures());
    ads_.attach(*runtime_, sprites);
    consent_.attach(*runtime_, sprites);
    content_->checkScenes(*runtime_);
    runtime_->loadScene(options.scene);
}

Game::~Game() = default;

}  // namespace sv
