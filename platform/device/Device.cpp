/*
 * Answers the game's questions about its host and passes its requests on. A fixed reachability
 * answer wins over a probe of the network interfaces, whose result the Device caches. An address
 * must pass isOpenableUrl before it is recorded and handed to the opener, and app state changes go
 * out to the registered listeners. The system calls and the locale parsing sit in free functions
 * that use no Device state.
 */
#include "platform/device/Device.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/core/Log.h"

extern char** environ;

namespace sv {

const char* appStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

Device::Device(Log& log, std::string languageCode, UrlOpener opener)
    : log_(log), language_(std::move(languageCode)), opener_(std::move(opener)) {}

Reachability Device::reachability() const {
    if (fixed_) return *fixed_;
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    // A negative probedAt_ means never probed. The steady clock does not jump when the system time
    // is set, so the age holds: a probe at 10.0 still answers at 10.9 and is redone at 11.0.
    if (probedAt_ < 0 || now - probedAt_ >= 1.0) {
        probed_ = probeInterfaces();
        probedAt_ = now;
    }
    return probed_;
}

bool Device::openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        log_.error("Refused to open \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    // Recorded before the opener runs, and even when none is set: openedUrls() lists accepted
    // addresses, not pages known to have opened.
    opened_.push_back(url);
    if (opener_) opener_(url);
    return true;
}

int Device::addStateListener(StateListener listener) {
    const int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Device::removeStateListener(int id) {
    std::erase_if(listeners_, [&](const auto& entry) { return entry.first == id; });
}

void Device::reportAppState(AppState state) {
    const auto listeners = listeners_;  // a listener may remove itself
    // The copy also fixes who hears this round: a listener added by another one first hears the
    // next report.
    for (const auto& [id, listener] : listeners) listener(state);
}

std::string languageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        // "ja_JP.UTF-8" -> "ja"; the C locale ("C", "C.UTF-8", "POSIX") speaks English.
        std::string code(value);
        // Without a separator find_first_of gives npos, which min cuts to the full length, so "fr"
        // stays "fr".
        code = code.substr(0, std::min(code.find_first_of("_.@"), code.size()));
        std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
        return code.empty() || code == "c" || code == "posix" ? "en" : code;
    }
    return "en";
}

bool isOpenableUrl(const std::string& url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool scheme = lower.starts_with("https://") || lower.starts_with("http://");
    const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return scheme && clean && url.size() > 8;
}

void openWithXdgOpen(const std::string& url) {
#ifdef __EMSCRIPTEN__
    // In a web page: a new tab, which gets no hold on the game's.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    return;
#endif
    std::string program = "xdg-open";
    // The address is one argv element, so characters such as & or ; in it reach xdg-open
    // unchanged.
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) return;
    // Reaped off the main thread so that a slow browser start never holds up a frame.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

Reachability probeInterfaces() {
#ifdef __EMSCRIPTEN__
    // In a web page the browser's online state stands for the interfaces.
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) ? Reachability::ReachableViaLocalAreaNetwork
                                                            : Reachability::NotReachable;
#endif
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return Reachability::NotReachable;
    Reachability result = Reachability::NotReachable;
    for (ifaddrs* i = list; i; i = i->ifa_next) {
        // An interface can be listed without an address, so the pointer is tested before its
        // family is read.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP)) continue;
        const int family = i->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6) {
            result = Reachability::ReachableViaLocalAreaNetwork;
            // One match settles the answer; break rather than return, so that the list is still
            // freed.
            break;
        }
    }
    freeifaddrs(list);
    return result;
}

}  // namespace sv
