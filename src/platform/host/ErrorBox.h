#pragma once

#include <string>

namespace fluffin::ErrorBox {

/// Shows `message` under the heading `title` in a small window of its own, drawn in the game's typeface, so that
/// Japanese reads as well as English whatever fonts the desktop has. Returns once the player has closed it: by its
/// button, Enter, Escape or the title bar. False, with nothing shown, where the typeface or a desktop is missing.
bool Show(const std::string& title, const std::string& message);

}  // namespace fluffin::ErrorBox
