#pragma once
// Content files read and parsed ahead, several at a time: parsing is most of what reading the
// content costs, and the files do not depend on each other. Each file read ahead is handed out
// once; a file asked for again, or never named ahead, is read when asked. Every file read
// counts against what one load may read (kMaxContentLoadBytes), however often it is included.

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/content/JsonFile.h"
#include "platform/content/WorkAhead.h"

namespace sv {

// Seventeen times what the game's content holds: parsed, a byte of content takes up to ten.
inline constexpr std::size_t kMaxContentLoadBytes = 16u << 20;

class JsonFiles {
public:
    // Starts reading `paths` in their order on up to `threads` threads (0: workAheadThreads()).
    // `root` is what messages name the files relative to.
    JsonFiles(const std::vector<std::filesystem::path>& paths, std::filesystem::path root, unsigned threads = 0);

    // The parsed file, or the ContentError its reading threw (as readJsonFile). Any thread
    // may take any file, the same one too.
    Json take(const std::filesystem::path& path);

private:
    std::vector<std::function<Json()>> readingJobs();
    Json read(const std::filesystem::path& path);

    std::atomic<std::size_t> bytesRead_ = 0;
    std::filesystem::path root_;
    std::vector<std::filesystem::path> paths_;  // lexically normal
    std::mutex mutex_;
    std::vector<bool> handedOut_;
    // Last, so it ends before the paths go.
    WorkAhead<Json> reading_;
};

}  // namespace sv
