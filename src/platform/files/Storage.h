#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The game's private folder. Names are relative to it, such as "SaveData/Global.bin".
namespace fluffin::Storage {

enum class Access {
    eWritable,
    /// The game can be played, but every write fails.
    eReadOnly,
    /// Another game runs on the folder. Nothing was touched, and the storage stays closed.
    eInUse,
};

/// The user's XDG data folder for this game.
std::filesystem::path DefaultFolder();
/// Creates the folder when it is missing, and locks it until `Close` or the end of the process.
Access Open(const std::filesystem::path& folder);
void Close();

bool isWritable();
const std::filesystem::path& Folder();
std::filesystem::path PathOf(std::string_view name);

bool Exists(std::string_view name);
/// The whole file, or none when it is missing or cannot be read.
std::optional<std::string> Read(std::string_view name);
/// Replaces the file in one step and syncs it, so that a crash leaves the old bytes or the new ones.
/// Creates its folders. Throws std::system_error when it fails.
void Write(std::string_view name, std::string_view bytes);
/// Never replaces an existing file. False when nothing was renamed.
bool Rename(std::string_view name, std::string_view newName);
/// Renames the file to the first free one of "NAME.damaged", "NAME.damaged2" and so on. False when it could not.
bool SetAside(std::string_view name);
/// Deletes a file, or a folder with all that is in it. False when nothing was deleted.
bool Remove(std::string_view name);

}  // namespace fluffin::Storage
