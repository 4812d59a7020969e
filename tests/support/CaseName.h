#pragma once
// A parameterised case's name from any text, in the letters, digits and underscores a test
// name may hold, so that a failure names its case.

#include <cctype>
#include <string>
#include <string_view>

namespace sv::test {

inline std::string caseName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        else if (!name.empty() && name.back() != '_') name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "root" : name;
}

}  // namespace sv::test
