// The headless driver's command parser on hostile lines: every line answers ok or an error,
// on one game that lives as long as the process. Lines that write files (screenshot) or end
// the run (quit) are left out, and waits are kept short, so the time goes into parsing.

#include <string>

#include "fuzz/FuzzDriver.h"
#include "fuzz/FuzzInput.h"

using sv::fuzz::driver;
using sv::fuzz::leftOut;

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
