#pragma once

#include <string_view>

/// The game in a desktop window, in real time.
namespace fluffin::Window {

/// Throws with a sentence for the player when it cannot.
void Open(const char* title);
/// Starts the scene and returns when the game has quit.
void Play(std::string_view scene);

}  // namespace fluffin::Window
