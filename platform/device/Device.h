#pragma once
// What the game asks of the device: its language, whether the internet is reachable,
// opening an address in the browser, and the app going to the background and back.
// The window front end and the headless driver each configure one Device for the run.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sv {

class Log;

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class AppState { Foreground, Background };
const char* appStateName(AppState state);

class Device {
public:
    // How addresses are opened: the desktop hands them to xdg-open; the driver records them.
    using UrlOpener = std::function<void(const std::string& url)>;

    Device(Log& log, std::string languageCode, UrlOpener opener);

    // Two-letter language code ("ja", "en", "fr", …) and whether it is Japanese.
    const std::string& language() const { return language_; }
    bool isJapanese() const { return language_ == "ja"; }

    // Reachability: a fixed answer where one is set (the driver's `network`, `--offline`),
    // else the network interfaces, looked at no more than once a second.
    Reachability reachability() const;
    void setReachability(std::optional<Reachability> fixed) { fixed_ = fixed; }

    // Hands an http or https address to the opener; anything else is refused and logged.
    bool openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return opened_; }

    // App focus: the front end reports changes, listeners hear them in order.
    using StateListener = std::function<void(AppState)>;
    int addStateListener(StateListener listener);
    void removeStateListener(int id);
    void reportAppState(AppState state);

private:
    Log& log_;
    std::string language_;
    UrlOpener opener_;
    std::optional<Reachability> fixed_;
    mutable Reachability probed_ = Reachability::NotReachable;
    mutable double probedAt_ = -1;
    std::vector<std::string> opened_;
    std::vector<std::pair<int, StateListener>> listeners_;
    int nextListener_ = 1;
};

// The language of the locale environment (LC_ALL, LC_MESSAGES, LANG), "en" when unset.
std::string languageFromEnvironment();
// Whether an address is one the game may hand to the system: http or https, no spaces or
// control characters.
bool isOpenableUrl(const std::string& url);
// Opens an address with xdg-open, without a shell.
void openWithXdgOpen(const std::string& url);
// Any non-loopback interface that is up with an address counts as the local network.
Reachability probeInterfaces();

}  // namespace sv
