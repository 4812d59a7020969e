/*
 * Parses listed files ahead on worker threads and hands out each result once. The constructor
 * makes one job per path; take() claims a matching job or, when none is left, reads on the calling
 * thread. Both ways run read(), so they share one byte count.
 */
#include "platform/content/JsonFiles.h"

#include <algorithm>
#include <functional>

#include "platform/content/ContentError.h"

namespace sv {

namespace {

std::vector<std::filesystem::path> normalPaths(const std::vector<std::filesystem::path>& paths) {
    std::vector<std::filesystem::path> out;
    out.reserve(paths.size());
    for (const auto& path : paths) out.push_back(path.lexically_normal());
    return out;
}

}  // namespace

JsonFiles::JsonFiles(const std::vector<std::filesystem::path>& paths, std::filesystem::path root, unsigned threads)
    : root_(std::move(root)), paths_(normalPaths(paths)), handedOut_(paths_.size(), false), reading_(readingJobs(), threads) {}

std::vector<std::function<Json()>> JsonFiles::readingJobs() {
    std::vector<std::function<Json()>> jobs;
    jobs.reserve(paths_.size());
    // Jobs hold references into paths_, so it must not change while they run.
    for (const auto& path : paths_) jobs.emplace_back([this, &path] { return read(path); });
    return jobs;
}

Json JsonFiles::read(const std::filesystem::path& path) {
    const std::string file = displayName(path, root_);
    const std::string text = readContentFile(path, file);
    // fetch_add returns the total before this file: 14 MiB plus 3 MiB passes 16 MiB and throws
    // before parsing.
    if (bytesRead_.fetch_add(text.size()) + text.size() > kMaxContentLoadBytes)
        throw ContentError(file, "", "the content read passes the " + std::to_string(kMaxContentLoadBytes) +
                                          " bytes one load may read (is a file included many times?)");
    return parseContentJson(text, file);
}

Json JsonFiles::take(const std::filesystem::path& path) {
    const std::filesystem::path wanted = path.lexically_normal();
    std::size_t index = paths_.size();
    {
        const std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < paths_.size() && index == paths_.size(); ++i)
            if (!handedOut_[i] && paths_[i] == wanted) index = i;
        // Claimed under the lock, so no two threads take one index; the result is fetched after
        // unlocking, so other callers needn't wait.
        if (index < paths_.size()) handedOut_[index] = true;
    }
    if (index < paths_.size()) return reading_.take(index);
    return read(path);
}

}  // namespace sv
