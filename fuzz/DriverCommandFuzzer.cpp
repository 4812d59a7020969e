// The headless driver's command parser on hostile lines: every line answers ok or an error,
// on one game that lives as long as the process. Lines that write files (screenshot) or end
// the run (quit) are left out, and waits are kept short, so the time goes into parsing.

#include <cctype>
#include <memory>
#include <string>

#include "app/Driver.h"
#include "fuzz/FuzzInput.h"

namespace {

sv::Driver& driver() {
    static const std::unique_ptr<sv::Driver> game = [] {
        sv::Options options;
        options.saveDir = sv::fuzz::scratchFolder() / "save";
        options.language = "en";
        auto made = std::make_unique<sv::Driver>(options);
        made->limitWaits(sv::fuzz::kLongestWait);
        return made;
    }();
    return *game;
}

// The first word as the driver splits it: at any white space (\v and \f too).
bool leftOut(std::string_view line) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
    return line.starts_with("screenshot") || line.starts_with("quit");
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
