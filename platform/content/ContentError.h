#pragma once
// The one error content loading reports: which file, where in it, and what is wrong.
// Loading never leaves anything half-built behind when it throws this.

#include <stdexcept>
#include <string>

namespace sv {

class ContentError : public std::runtime_error {
public:
    // `location` is a line:column for syntax errors, else a JSON pointer into the file.
    ContentError(const std::string& file, const std::string& location, const std::string& reason)
        : std::runtime_error(file + ":" + (location.empty() ? std::string(" ") : " " + location + ": ") + reason) {}
};

}  // namespace sv
