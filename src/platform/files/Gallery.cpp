#include "platform/files/Gallery.h"

#include "platform/core/Strings.h"
#include "platform/files/File.h"

namespace fluffin::Gallery {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNumberMark = "{0}";

fs::path g_Folder;

// The desktop names the folder in a line such as XDG_PICTURES_DIR="$HOME/Bilder".
fs::path UserPicturesFolder() {
    const fs::path home = File::UserFolder("HOME", "");
    const auto settings = File::Read(File::UserFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (const std::string& line : Strings::Split(settings.value_or(""), '\n')) {
        const auto parts = Strings::Split(line, '"');
        if (parts.size() == 3 && parts[0] == "XDG_PICTURES_DIR=") {
            return Strings::ReplaceAll(parts[1], "$HOME", home.string());
        }
    }
    return home / "Pictures";
}

}  // namespace

void SetFolder(fs::path folder) {
    g_Folder = std::move(folder);
}

fs::path Save(std::string_view bytes, std::string_view album, std::string_view namePattern) {
    const fs::path folder = (g_Folder.empty() ? UserPicturesFolder() : g_Folder) / album;
    const bool isNumbered = namePattern.find(kNumberMark) != std::string_view::npos;
    fs::path path;
    int number = 1;
    do {
        path = folder / Strings::ReplaceAll(namePattern, kNumberMark, std::to_string(number++));
    } while (isNumbered && fs::exists(path));
    // A photo is the player's own picture, to be shown and shared like any other.
    File::WriteSynced(path, bytes, File::IfExists::eFail, 0644);
    return path;
}

}  // namespace fluffin::Gallery
