#pragma once
// What the two driver harnesses share: one game that lives as long as the process, with short
// waits, and the lines they leave out.

#include <string_view>

#include "app/Driver.h"

namespace sv::fuzz {

Driver& driver();

// Lines that write files (screenshot) or end the run (quit), by the first word as the driver
// splits it: at any white space (\v and \f too).
bool leftOut(std::string_view line);

}  // namespace sv::fuzz
