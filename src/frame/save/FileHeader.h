#pragma once

#include <string>

#include "frame/save/APK_VERSION.h"

namespace fluffin {

/// Which version wrote a save file, and which is reading it.
struct FileHeader {
    /// Throws if either name is no version.
    FileHeader(const std::string& savedName, const std::string& currentName)
        : SavedVersionName(savedName),
          CurrentVersionName(currentName),
          SavedVersion(APK_VERSION::Parse(savedName)),
          CurrentVersion(APK_VERSION::Parse(currentName)) {}

    bool isChangedAppVersion() const { return SavedVersionName != CurrentVersionName; }

    std::string SavedVersionName;
    std::string CurrentVersionName;
    APK_VERSION SavedVersion;
    APK_VERSION CurrentVersion;
};

}  // namespace fluffin
