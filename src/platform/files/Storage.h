#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The game's private folder (mode 0700). Names are relative to it, such as "SaveData/Global.bin".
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
/// Creates the folder, private, when it is missing, and locks it until `Close` or the end of the process. A lock
/// that fails for a reason other than another game is tried again before each change to the folder.
Access Open(const std::filesystem::path& folder);
void Close();

/// True unless the folder cannot be written, or another game has it.
bool isWritable();
const std::filesystem::path& Folder();
std::filesystem::path PathOf(std::string_view name);

bool Exists(std::string_view name);
enum class Keep {
    eNothing,
    eLastGeneration,
    /// Writes only `NewGenerationOf(name)` and leaves the file as it is, for one that cannot be read and cannot be
    /// moved: the reader takes a sound new generation before the file.
    eBeside,
};

/// The whole file, or none when it is missing or cannot be read.
std::optional<std::string> Read(std::string_view name);
/// The same with the reason, as `File::Read` gives it.
std::optional<std::string> Read(std::string_view name, int& error, uint64_t cap);
/// Replaces the file and syncs it and its folder, so that a crash leaves the old bytes or the new ones. The file is
/// private, and so are the folders that it creates. The bytes go whole to `NewGenerationOf(name)` first; with
/// `eLastGeneration` the file then becomes `LastGenerationOf(name)`, and the new generation takes its name. A
/// failure at any step leaves that new generation in place for the reader, once it is whole. Throws
/// std::system_error when it fails.
void Write(std::string_view name, std::string_view bytes, Keep keep = Keep::eNothing);
/// Gives a whole new generation that a failed rename left the file's name, as `Write` would have, keeping the file
/// before as the last generation. Throws std::system_error when it fails.
void Promote(std::string_view name);
/// Where `Write` keeps the file before the last.
std::string LastGenerationOf(std::string_view name);
/// Where `Write` puts the new bytes before they take the file's name.
std::string NewGenerationOf(std::string_view name);
/// Lets only the player read and write a folder of the storage, such as one made before folders were private.
void MakePrivate(std::string_view name);
/// Never replaces an existing file. False when nothing was renamed.
bool Rename(std::string_view name, std::string_view newName);

enum class Why { eDamaged, eUnreadable };
/// How many set-aside copies of a file are kept for each reason: the newest ones.
constexpr int kKeptAside = 3;
/// Renames the file to "NAME.damaged", then "NAME.damaged2" and so on (or "NAME.unreadable"), which it gives in
/// `newName`, and removes the oldest such copies beyond `kKeptAside`. False when it could not rename it.
bool SetAside(std::string_view name, std::string* newName = nullptr, Why why = Why::eDamaged);
/// Deletes a file, or a folder with all that is in it. False when nothing was deleted.
bool Remove(std::string_view name);

}  // namespace fluffin::Storage
