// The headless driver's command parser on hostile lines: every line answers ok or an error,
// on one game that lives as long as the process. Lines that write files (screenshot) or end
// the run (quit) are left out.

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
        return std::make_unique<sv::Driver>(options);
    }();
    return *game;
}

bool leftOut(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    line.remove_prefix(first);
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
