#pragma once
// A short text in the game's two languages, as labels read aloud need it.

#include <string>

namespace sv {

struct LocalizedText {
    std::string en;
    std::string ja;

    bool complete() const { return !en.empty() && !ja.empty(); }
    // The Japanese form for "ja", the English one for any other language.
    const std::string& in(const std::string& language) const { return language == "ja" ? ja : en; }
};

}  // namespace sv
