#pragma once
// Where the window was and how big, and whether it was full screen, kept between runs in a
// small file beside the save file ("Window.json"). It is written whole or not at all (see
// SafeFile.h); a file that cannot be read is ignored with one line in the log, and the
// window opens as it does on a first run.

#include <filesystem>
#include <optional>

namespace sv {

class Log;

struct WindowPlacement {
    int x = 0, y = 0;           // the windowed position and size, also while full screen
    int width = 0, height = 0;
    bool fullScreen = false;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

inline constexpr const char* kWindowPlacementFile = "Window.json";

struct WindowSize {
    int width = 0, height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The size a window of `wanted` takes on a screen whose usable area is `room`: as wanted
// where it fits with room to spare for the frame the window manager adds, else scaled
// down to fit, keeping its shape (a tall window on a laptop's short screen).
WindowSize fitOnScreen(WindowSize wanted, WindowSize room);

// Nothing when there is no file yet, or it is unreadable (then logged).
std::optional<WindowPlacement> loadWindowPlacement(const std::filesystem::path& file, Log& log);
// Logs and goes on when the file cannot be written: the next run opens as on a first one.
void saveWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement, Log& log);

}  // namespace sv
