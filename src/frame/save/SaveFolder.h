#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace fluffin {

/// Where the save files lie in the storage.
struct SaveFolder {
    static constexpr std::string_view kName = "SaveData";

    static std::string PathOf(std::string_view file) { return fmt::format("{}/{}", kName, file); }
    static void LogWriteFailure(std::string_view file, const std::exception& error) {
        Log::Warning(fmt::format("File access Error! this {}File\n{}", file, error.what()));
    }
};

}  // namespace fluffin
