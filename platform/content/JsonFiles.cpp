#include "platform/content/JsonFiles.h"

#include <algorithm>

namespace sv {

namespace {

// Past this, threads mostly wait for each other on the allocator.
constexpr unsigned kMaxReaders = 8;

}  // namespace

JsonFiles::JsonFiles(const std::vector<std::filesystem::path>& paths, std::filesystem::path root, unsigned threads)
    : root_(std::move(root)) {
    files_.reserve(paths.size());
    for (const auto& path : paths) {
        Ahead& ahead = files_.emplace_back();
        ahead.path = path.lexically_normal();
        ahead.parsed = ahead.promise.get_future();
    }
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxReaders);
    const auto count = std::min<std::size_t>(threads, files_.size());
    for (std::size_t i = 0; i < count; ++i) readers_.emplace_back([this](std::stop_token stop) { readAhead(stop); });
}

void JsonFiles::readAhead(std::stop_token stop) {
    while (!stop.stop_requested()) {
        const std::size_t i = next_++;
        if (i >= files_.size()) return;
        Ahead& ahead = files_[i];
        try {
            ahead.promise.set_value(readJsonFile(ahead.path, displayName(ahead.path, root_)));
        } catch (...) {
            ahead.promise.set_exception(std::current_exception());
        }
    }
}

Json JsonFiles::take(const std::filesystem::path& path) {
    const std::filesystem::path wanted = path.lexically_normal();
    for (Ahead& ahead : files_)
        if (ahead.parsed.valid() && ahead.path == wanted) return ahead.parsed.get();
    return readJsonFile(path, displayName(path, root_));
}

}  // namespace sv
