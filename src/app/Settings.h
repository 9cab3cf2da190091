#pragma once

#include <filesystem>
#include <string>

#include "platform/graphics/Screen.h"

namespace CLI {
class App;
}

namespace fluffin {

/// What both the game and its driver can be told.
struct Settings {
    /// Empty for the user's XDG data folder.
    std::filesystem::path dataFolder;
    /// "en", "ja", or empty for the system's.
    std::string language;
    /// Empty for the built-in server.
    std::string server;
    bool isOffline = false;
    Vec2 screenSize = kVirtualSize;
    std::string scene = "Scenes/Main";
    bool isVerbose = false;
    /// A failed start is told on stderr alone, with no message box to wait for.
    bool isErrorBoxless = false;
};

/// Adds a flag and a FLUFFIN_* variable for each setting, and for those of the online services.
void AddFlags(CLI::App& app, Settings& settings);

/// Reads the command line. Prints the help or one sentence about a bad flag, and then exits.
void ParseOrExit(CLI::App& app, int argc, char** argv);

}  // namespace fluffin
