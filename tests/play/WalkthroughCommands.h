#pragma once
// The walkthrough as tests/play/walkthrough/*.script write it down, its files in name order:
// every line with where it stands, and the commands a player without restarts plays (every
// line that is not blank or a comment).

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace sv::test {

struct WalkthroughLine {
    std::string file;  // the script's name
    int number;        // from 1
    std::string text;
};

inline std::vector<WalkthroughLine> walkthroughLines() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(SV_WALKTHROUGH_DIR))
        if (entry.path().extension() == ".script") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<WalkthroughLine> lines;
    for (const auto& file : files) {
        std::ifstream in(file);
        int number = 0;
        for (std::string line; std::getline(in, line);) lines.push_back({file.filename().string(), ++number, line});
    }
    return lines;
}

inline std::vector<std::string> walkthroughCommands() {
    std::vector<std::string> commands;
    for (const WalkthroughLine& line : walkthroughLines())
        if (!line.text.empty() && line.text.front() != '#') commands.push_back(line.text);
    return commands;
}

}  // namespace sv::test
