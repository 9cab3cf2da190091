#pragma once

#include <exception>
#include <string>
#include <string_view>

/// The game in a desktop window, in real time.
namespace fluffin::Window {

/// Throws with a sentence for the player when there is no display to open a window on. It touches no file, so that
/// a start that fails for want of a display leaves nothing behind.
void RequireDisplay();
/// Begins to open the window, on a thread of its own, while `Play` loads the first scene.
void Open(const char* title);
/// Starts the scene and returns when the game has quit. Throws with a sentence for the player when the window cannot
/// be opened.
void Play(std::string_view scene);
/// Tells the player in a message box of its own why the game cannot start, for a game started from a menu has no
/// terminal. The box is drawn in the game's typeface; without it, the desktop's own box says it in English, which
/// that box can always draw. Returns when the player has closed it, or at once where there is no desktop.
void ShowStartError(const std::exception& error, bool isJapanese);

}  // namespace fluffin::Window
