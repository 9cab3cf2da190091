#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The read-only store: resources/ and the baked content, seen as one tree.
namespace fluffin::Resources {

/// The file or folder with that path, its ending included.
std::optional<std::filesystem::path> Find(std::string_view path);
/// The bytes of that file.
std::optional<std::string> Read(std::string_view path);
/// The paths of the files below `folder` whose names end in `ending`, sorted and without that ending.
std::vector<std::string> List(std::string_view folder, std::string_view ending);

/// Searches `folder` before the game's own files.
void AddRoot(const std::filesystem::path& folder);
/// The files that the built-in server publishes.
std::filesystem::path WebFolder();

}  // namespace fluffin::Resources
