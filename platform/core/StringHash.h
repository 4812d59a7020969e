#pragma once
// For unordered containers keyed by std::string that are looked up by std::string_view
// (with std::equal_to<>), so that no lookup makes a string of the name it is given.

#include <cstddef>
#include <functional>
#include <string_view>

namespace sv {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace sv
