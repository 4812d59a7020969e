#include "platform/content/JsonFiles.h"

#include <algorithm>
#include <functional>

namespace sv {

namespace {

std::vector<std::filesystem::path> normalPaths(const std::vector<std::filesystem::path>& paths) {
    std::vector<std::filesystem::path> out;
    out.reserve(paths.size());
    for (const auto& path : paths) out.push_back(path.lexically_normal());
    return out;
}

std::vector<std::function<Json()>> readingJobs(const std::vector<std::filesystem::path>& paths,
                                               const std::filesystem::path& root) {
    std::vector<std::function<Json()>> jobs;
    jobs.reserve(paths.size());
    for (const auto& path : paths) jobs.emplace_back([&path, &root] { return readJsonFile(path, displayName(path, root)); });
    return jobs;
}

}  // namespace

JsonFiles::JsonFiles(const std::vector<std::filesystem::path>& paths, std::filesystem::path root, unsigned threads)
    : root_(std::move(root)),
      paths_(normalPaths(paths)),
      handedOut_(paths_.size(), false),
      reading_(readingJobs(paths_, root_), threads) {}

Json JsonFiles::take(const std::filesystem::path& path) {
    const std::filesystem::path wanted = path.lexically_normal();
    std::size_t index = paths_.size();
    {
        const std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < paths_.size() && index == paths_.size(); ++i)
            if (!handedOut_[i] && paths_[i] == wanted) index = i;
        if (index < paths_.size()) handedOut_[index] = true;
    }
    if (index < paths_.size()) return reading_.take(index);
    return readJsonFile(path, displayName(path, root_));
}

}  // namespace sv
