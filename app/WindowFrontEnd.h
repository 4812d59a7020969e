#pragma once
// The window front end: runs the game in a resizable window until it is closed.

#include "app/Options.h"

namespace sv {

// Returns the process exit status.
int runWindow(const Options& options);

}  // namespace sv
