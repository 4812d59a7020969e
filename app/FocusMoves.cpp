/*
 * Picks which control a directional press focuses, by comparing rectangle centres. A move scores
 * the centres lying that way and takes the lowest score, falling back to reading order when none
 * qualifies. Resuming has no direction to go by, so it takes plain distance from the last focus.
 */
#include "app/FocusMoves.h"

#include <cmath>
#include <limits>

namespace sv {
namespace {

// Centres closer than this along the way are beside each other, not that way; one further
// across the way than along it lies another way.
constexpr float kAlongAtLeast = 1.0f;
constexpr float kAcrossWeight = 2.0f;

Vec2 unitOf(Direction direction) {
    switch (direction) {
        case Direction::Up: return {0, -1};
        case Direction::Down: return {0, 1};
        case Direction::Left: return {-1, 0};
        case Direction::Right: return {1, 0};
    }
    return {};
}

bool forward(Direction direction) { return direction == Direction::Right || direction == Direction::Down; }

}  // namespace

std::size_t moveToward(const std::vector<ScreenRect>& order, std::size_t from, Direction direction) {
    const Vec2 way = unitOf(direction);
    const Vec2 here = order[from].centre();
    std::optional<std::size_t> best;
    float bestScore = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Vec2 d = order[i].centre() - here;
        const float along = d.x * way.x + d.y * way.y;
        const float across = std::abs(d.x * way.y - d.y * way.x);
        if (i == from || along < kAlongAtLeast || across > along) continue;
        // Moving right from (0, 0), a centre at (100, 0) scores 100 and one at (60, 30) scores 60
        // + 2 * 30 = 120, so the farther but straight one wins. One at (60, 70) was already
        // skipped, as 70 across exceeds 60 along.
        const float score = along + kAcrossWeight * across;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    if (best) return *best;
    const std::size_t n = order.size();
    // Adding n before subtracting keeps the unsigned index from passing below zero: with three
    // controls, left from 0 gives (0 + 3 - 1) % 3 = 2.
    return forward(direction) ? (from + 1) % n : (from + n - 1) % n;
}

std::size_t resumeFocus(const std::vector<ScreenRect>& order, std::optional<Vec2> lastFocus) {
    if (!lastFocus) return 0;
    std::size_t best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Vec2 d = order[i].centre() - *lastFocus;
        // Squared distance orders the controls as the true distance would, without a root.
        const float distance = d.x * d.x + d.y * d.y;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

}  // namespace sv
