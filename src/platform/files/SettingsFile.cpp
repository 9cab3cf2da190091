#include "platform/files/SettingsFile.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/files/Storage.h"

namespace fluffin::SettingsFile {
namespace {

constexpr std::string_view kFile = "Settings.txt";

std::vector<std::string> Lines() {
    std::vector<std::string> lines = Strings::Split(Storage::Read(kFile).value_or(""), '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

bool isLineOf(std::string_view line, std::string_view key) {
    return line.starts_with(key) && line.substr(key.size()).starts_with('=');
}

}  // namespace

std::optional<std::string> Get(std::string_view key) {
    for (const std::string& line : Lines()) {
        if (isLineOf(line, key)) return line.substr(key.size() + 1);
    }
    return std::nullopt;
}

bool Set(std::string_view key, std::string_view value) {
    if (key.empty() || key.find_first_of("=\n") != key.npos || value.find('\n') != value.npos)
        throw std::invalid_argument("not a setting: " + std::string(key));
    std::vector<std::string> lines = Lines();
    std::erase_if(lines, [&](const std::string& line) { return isLineOf(line, key); });
    lines.push_back(std::string(key) + "=" + std::string(value));
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    try {
        Storage::Write(kFile, text);
        // It holds the player's secret for the backend too.
        std::filesystem::permissions(Storage::PathOf(kFile),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        return true;
    } catch (const std::exception& error) {
        Log::Warning(std::string("The settings cannot be saved: ") + error.what());
        return false;
    }
}

}  // namespace fluffin::SettingsFile
