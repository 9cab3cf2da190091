#pragma once

#include <string>
#include <string_view>

#include "frame/save/ISaveAble.h"

namespace fluffin {

/// Files in "SaveData" that a person can read. A write that fails is logged, and leaves the file as it was.
struct SaveText {
    /// Empty when the file cannot be read.
    static std::string Read(std::string_view name);
    static void AppendLine(std::string_view name, std::string_view line);

    /// A missing or unreadable file resets the record; the latter is set aside.
    static void ReadXml(std::string_view name, ISaveAble& record);
    static void WriteXml(std::string_view name, const ISaveAble& record);
};

}  // namespace fluffin
