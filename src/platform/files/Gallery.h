#pragma once

#include <filesystem>
#include <string_view>

/// The player's photo gallery: a folder with one subfolder for each album.
namespace fluffin::Gallery {

/// Replaces the default, which is the user's pictures folder.
void SetFolder(std::filesystem::path folder);

/// Saves a picture's file under `namePattern`, its "{0}" being the first number from 1 that no picture has taken.
/// Gives the new file. Throws std::system_error when it cannot be written.
std::filesystem::path Save(std::string_view bytes, std::string_view album, std::string_view namePattern);

}  // namespace fluffin::Gallery
