#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What this installation keeps apart from the saved game, such as the window's place: "Settings.txt" in the data
/// folder, a line "key=value" for each setting, readable by the player alone. Lines that it cannot read are kept.
namespace fluffin::SettingsFile {

/// None when the key is not set, or when the storage is closed.
std::optional<std::string> Get(std::string_view key);
/// Writes the file at once. A key has no '=' and no line break, nor has a value a line break.
/// False when the file cannot be written.
bool Set(std::string_view key, std::string_view value);

}  // namespace fluffin::SettingsFile
