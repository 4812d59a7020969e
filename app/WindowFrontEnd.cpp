#include "app/WindowFrontEnd.h"

#include <cstdio>

namespace sv {

int runWindow(const Options&) {
    std::fprintf(stderr, "sunnyvilla: the window is not built yet; run with --headless\n");
    return 2;
}

}  // namespace sv
