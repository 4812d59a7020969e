// A recorded session as a replay reads it: line by line with the driver's own reader (long
// lines cut), run until the first error, as `--headless --script` runs a recording. One game
// lives as long as the process. Lines that write files (screenshot) or end the run (quit)
// are left out, and waits are kept short.

#include <sstream>
#include <string>

#include "fuzz/FuzzDriver.h"
#include "fuzz/FuzzInput.h"

using sv::fuzz::driver;
using sv::fuzz::leftOut;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(sv::fuzz::asText(data, size))};
    sv::Driver& d = driver();
    std::string line;
    bool tooLong = false;
    for (int lines = 0; lines < 32 && sv::readScriptLine(in, line, tooLong); ++lines) {
        if (tooLong) break;
        if (leftOut(line)) continue;
        if (d.execute(line).starts_with("error:")) break;
    }
    return 0;
}
