#pragma once
// The d-pad presses that bring the focus from one control to another, fewest first, as a
// player who sees the screen steers the ring: a search over where each direction moves it
// (FocusMoves), over the controls in the order the navigation lists them.

#include <algorithm>
#include <map>
#include <optional>
#include <queue>
#include <vector>

#include "app/FocusMoves.h"
#include "app/PadButton.h"
#include "app/TappableControls.h"

namespace sv::test {

inline std::optional<std::vector<PadButton>> padRoute(const std::vector<TappableControl>& order, std::size_t from, std::size_t to) {
    constexpr std::pair<Direction, PadButton> kWays[] = {{Direction::Up, PadButton::Up},
                                                         {Direction::Down, PadButton::Down},
                                                         {Direction::Left, PadButton::Left},
                                                         {Direction::Right, PadButton::Right}};
    std::vector<ScreenRect> rects;
    for (const TappableControl& t : order) rects.push_back(t.rect);
    std::map<std::size_t, std::pair<std::size_t, PadButton>> cameFrom;  // where each was first reached from, and how
    std::queue<std::size_t> todo;
    todo.push(from);
    while (!todo.empty() && !cameFrom.contains(to) && from != to) {
        const std::size_t at = todo.front();
        todo.pop();
        for (const auto& [direction, button] : kWays) {
            const std::size_t next = moveToward(rects, at, direction);
            if (next == from || cameFrom.contains(next)) continue;
            cameFrom[next] = {at, button};
            todo.push(next);
        }
    }
    if (from != to && !cameFrom.contains(to)) return std::nullopt;
    std::vector<PadButton> presses;
    for (std::size_t at = to; at != from; at = cameFrom[at].first) presses.push_back(cameFrom[at].second);
    std::reverse(presses.begin(), presses.end());
    return presses;
}

}  // namespace sv::test
