/*
 * Translates pad buttons to short names and back through one table, so the two directions cannot
 * disagree.
 */
#include "app/PadButton.h"

#include <array>
#include <utility>

namespace sv {
namespace {

constexpr std::array<std::pair<PadButton, const char*>, 9> kNames = {{
    {PadButton::A, "a"},
    {PadButton::B, "b"},
    {PadButton::Start, "start"},
    {PadButton::Up, "up"},
    {PadButton::Down, "down"},
    {PadButton::Left, "left"},
    {PadButton::Right, "right"},
    {PadButton::LeftShoulder, "lb"},
    {PadButton::RightShoulder, "rb"},
}};

}  // namespace

// The match is exact: "lb" gives LeftShoulder, while "LB" gives nothing.
std::optional<PadButton> padButtonNamed(std::string_view name) {
    for (const auto& [button, buttonName] : kNames)
        if (name == buttonName) return button;
    return std::nullopt;
}

const char* padButtonName(PadButton button) {
    for (const auto& [b, buttonName] : kNames)
        if (b == button) return buttonName;
    // Reached only by a value that has no row in the table.
    return "";
}

}  // namespace sv
