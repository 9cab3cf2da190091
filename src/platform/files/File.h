#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files anywhere on the machine, for the host's own use. The game goes through Storage and Resources.
namespace fluffin::File {

enum class IfExists { eReplace, eFail };

/// None when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);
/// Writes the bytes through to the disk. Throws std::system_error, and then leaves no half-written file.
void WriteSynced(const std::filesystem::path& path, std::string_view bytes, IfExists ifExists);
/// The folder that an environment variable names, or else `belowHome` in the user's home folder.
std::filesystem::path UserFolder(const char* variable, std::string_view belowHome);

}  // namespace fluffin::File
