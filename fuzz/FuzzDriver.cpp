/*
 * Builds one driver on first use for every input, and tells which lines to skip.
 */
#include "fuzz/FuzzDriver.h"

#include <cctype>
#include <memory>

#include "fuzz/FuzzInput.h"

namespace sv::fuzz {

Driver& driver() {
    static const std::unique_ptr<Driver> game = [] {
        Options options;
        // This call completes the folder's static first, so at exit the driver is destroyed before
        // the folder is removed.
        options.saveDir = scratchFolder() / "save";
        options.language = "en";
        auto made = std::make_unique<Driver>(options);
        made->limitWaits(kLongestWait);
        return made;
    }();
    return *game;
}

bool leftOut(std::string_view line) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
    return line.starts_with("screenshot") || line.starts_with("quit");
}

}  // namespace sv::fuzz
