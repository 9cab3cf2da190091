#pragma once

#include <string>

namespace fluffin {

class Driver;

/// One JSON line about the game and all that it shows.
std::string Dump(Driver& driver);

/// Runs and draws so many frames, and gives their cost as one JSON line.
std::string Bench(Driver& driver, int frames);

/// Draws the current frame, as a window would, and gives its cost as one JSON line.
std::string Draw();

}  // namespace fluffin
