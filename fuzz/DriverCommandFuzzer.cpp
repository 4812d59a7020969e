// The headless driver's command parser on hostile lines: every line answers ok or an error,
// on one game that lives as long as the process. Lines that write files (screenshot) or end
// the run (quit) are left out, and so are waits longer than a minute.

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <string>

#include "app/Driver.h"
#include "fuzz/FuzzInput.h"

namespace {

sv::Driver& driver() {
    static const std::unique_ptr<sv::Driver> game = [] {
        sv::Options options;
        options.saveDir = sv::fuzz::scratchFolder() / "save";
        options.language = "en";
        return std::make_unique<sv::Driver>(options);
    }();
    return *game;
}

// A wait is a valid command that takes as long as it asks; the harness keeps each short.
bool waitsLong(std::string_view line) {
    for (const auto& [command, most] : {std::pair{std::string_view("wait"), 60.0}, {std::string_view("frames"), 3600.0}}) {
        if (!line.starts_with(command)) continue;
        const std::string count(line.substr(command.size()));
        return !(std::abs(std::strtod(count.c_str(), nullptr)) <= most);
    }
    return false;
}

// The first word as the driver splits it: at any white space (\v and \f too).
bool leftOut(std::string_view line) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
    return line.starts_with("screenshot") || line.starts_with("quit") || waitsLong(line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = sv::fuzz::asText(data, size);
    for (int lines = 0; !text.empty() && lines < 16; ++lines) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (leftOut(line)) continue;
        try {
            (void)driver().execute(line);
        } catch (const sv::DriverError&) {
            // an error answer
        }
    }
    return 0;
}
