#pragma once
// Where F12 puts a screenshot: the user's pictures folder as the XDG user directories name
// it (XDG_PICTURES_DIR in $XDG_CONFIG_HOME/user-dirs.dirs), else ~/Pictures.

#include <ctime>
#include <filesystem>

namespace sv {

std::filesystem::path picturesFolder();
// "sunnyvilla-20260102-153000.png" in `folder`, with "-2", "-3", … where that is taken.
std::filesystem::path screenshotFileIn(const std::filesystem::path& folder, std::time_t when);

}  // namespace sv
