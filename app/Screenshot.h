#pragma once
// Draws the current frame of a game at reference size into a PNG file.

#include <string>

namespace sv {

class Game;

// Throws std::runtime_error when the file cannot be written.
void saveScreenshot(Game& game, const std::string& file);

}  // namespace sv
