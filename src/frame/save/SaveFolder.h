#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/files/Storage.h"

namespace fluffin {

/// Where the save files lie in the storage.
struct SaveFolder {
    static constexpr std::string_view kName = "SaveData";

    static std::string PathOf(std::string_view file) { return fmt::format("{}/{}", kName, file); }
    static void LogWriteFailure(std::string_view file, const std::exception& error) {
        Warn(fmt::format("File access Error! this {}File\n{}", file, error.what()));
    }
    /// On stderr, but where the folder cannot be written: the start has said so once, and the rest follows from it.
    static void Warn(std::string_view text) {
        if (Storage::isWritable()) return Log::Warning(text);
        Log::Line(text);
    }
};

}  // namespace fluffin
