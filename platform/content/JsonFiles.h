#pragma once
// Content files read and parsed ahead, several at a time: parsing is most of what reading the
// content costs, and the files do not depend on each other. Each file read ahead is handed out
// once; a file asked for again, or never named ahead, is read when asked.

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <future>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/content/JsonFile.h"

namespace sv {

class JsonFiles {
public:
    // Starts reading `paths` in their order on up to `threads` threads (0: one per core, at
    // most eight). `root` is what messages name the files relative to.
    JsonFiles(const std::vector<std::filesystem::path>& paths, std::filesystem::path root, unsigned threads = 0);
    JsonFiles(const JsonFiles&) = delete;
    JsonFiles& operator=(const JsonFiles&) = delete;

    // The parsed file, or the ContentError its reading threw (as readJsonFile). Threads may
    // take different files at once.
    Json take(const std::filesystem::path& path);

private:
    void readAhead(std::stop_token stop);

    struct Ahead {
        std::filesystem::path path;
        std::promise<Json> promise;
        std::future<Json> parsed;
    };
    std::filesystem::path root_;
    std::vector<Ahead> files_;
    std::atomic<std::size_t> next_{0};
    // Last, so they stop (leaving files not yet begun unread) and end before the files go.
    std::vector<std::jthread> readers_;
};

}  // namespace sv
