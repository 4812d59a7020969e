/*
 * Keeps the window's position, size and full-screen state as a small JSON file, and scales a
 * wished size to the screen. Loading accepts the file only when every field has the right type and
 * range, so callers get a complete placement or none. Neither a bad file nor a failed write is
 * reported to the caller other than through the log.
 */
#include "app/WindowPlacement.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/save/SafeFile.h"

namespace sv {
namespace {

// A window smaller than this or larger than any display is no window anyone left behind.
constexpr int kSmallest = 100;
constexpr int kLargest = 1 << 15;
constexpr std::size_t kLargestFile = 4096;  // a few numbers; anything bigger is no such file
constexpr int kFrameShare = 16;             // of the screen's height, kept for a title bar

bool isWholeNumberIn(const nlohmann::json& j, const char* key, int lowest, int highest) {
    // Compared as long long, before any narrowing: 4294967396 would become 100 as a 32-bit int and
    // pass. A number written as 100.0 is not an integer here and is refused.
    return j.contains(key) && j[key].is_number_integer() && j[key].get<long long>() >= lowest && j[key].get<long long>() <= highest;
}

}  // namespace

std::optional<WindowPlacement> loadWindowPlacement(const std::filesystem::path& file, Log& log) {
    const FileRead read = readWholeFile(file, kLargestFile);
    // No file is the normal first run, so it is not logged.
    if (!read.exists) return std::nullopt;
    auto ignore = [&](const std::string& why) -> std::optional<WindowPlacement> {
        log.info("Window settings " + file.string() + " ignored: " + why);
        return std::nullopt;
    };
    if (!read.error.empty()) return ignore(read.error);
    // The last argument turns exceptions off; broken JSON comes back as a discarded value, tested
    // next.
    const nlohmann::json j = nlohmann::json::parse(read.contents, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return ignore("not a JSON object");
    const bool placed = isWholeNumberIn(j, "x", -kLargest, kLargest) && isWholeNumberIn(j, "y", -kLargest, kLargest) &&
                        isWholeNumberIn(j, "width", kSmallest, kLargest) && isWholeNumberIn(j, "height", kSmallest, kLargest);
    if (!placed || !j.contains("fullScreen") || !j["fullScreen"].is_boolean())
        return ignore("it needs whole numbers x, y, width, height and a boolean fullScreen");
    return WindowPlacement{j["x"].get<int>(), j["y"].get<int>(), j["width"].get<int>(), j["height"].get<int>(),
                           j["fullScreen"].get<bool>()};
}

WindowSize fitOnScreen(WindowSize wanted, WindowSize room) {
    // With no usable size on either side there is no ratio to take, and a zero would be divided
    // by.
    if (wanted.width <= 0 || wanted.height <= 0 || room.width <= 0 || room.height <= 0) return wanted;
    const double roomHeight = room.height - room.height / kFrameShare;
    // The 1.0 keeps a small window from growing. For 500 x 1000 in a room of 1600 x 800, 50 is
    // kept for the frame, the scale is 750 / 1000 and the result 375 x 750.
    const double scale = std::min({1.0, room.width / double(wanted.width), roomHeight / wanted.height});
    return {int(wanted.width * scale), int(wanted.height * scale)};
}

void saveWindowPlacement(const std::filesystem::path& file, const WindowPlacement& p, Log& log) {
    const nlohmann::json j = {{"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}, {"fullScreen", p.fullScreen}};
    if (const std::string error = replaceFile(file, j.dump(2) + "\n"); !error.empty())
        log.error("Window settings not kept: " + error);
}

}  // namespace sv
