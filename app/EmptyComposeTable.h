#pragma once

namespace sv {

// While it lives, libX11 reads an empty Compose table instead of the locale's own, unless
// the player named one in XCOMPOSEFILE. SDL's video start opens an input method, and that
// parses the locale's table (half a megabyte, about a tenth of the start-up) for typing the
// game never asks for: no part of it takes text. Made before any thread starts, since the
// environment is not safe to change beside readers; the variable is gone again afterwards,
// so programs the game opens later see the player's own environment.
class EmptyComposeTable {
public:
    EmptyComposeTable();
    ~EmptyComposeTable();
    EmptyComposeTable(const EmptyComposeTable&) = delete;
    EmptyComposeTable& operator=(const EmptyComposeTable&) = delete;

private:
    bool set_ = false;
};

}  // namespace sv
