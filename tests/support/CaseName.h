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

namespace sv::test {

// Names a parameterised case by its parameter's `name` (INSTANTIATE_TEST_SUITE_P's last
// argument), never by its bytes.
struct ByName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return caseName(info.param.name);
    }
};

}  // namespace sv::test
