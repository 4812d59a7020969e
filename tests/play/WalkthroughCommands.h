#pragma once
// The walkthrough's commands in order, as a player without restarts plays them: every line
// of tests/play/walkthrough/*.script in name order that is not blank or a comment.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace sv::test {

inline std::vector<std::string> walkthroughCommands() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(SV_WALKTHROUGH_DIR))
        if (entry.path().extension() == ".script") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> commands;
    for (const auto& file : files) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line.front() != '#') commands.push_back(line);
    }
    return commands;
}

}  // namespace sv::test
