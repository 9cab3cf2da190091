#include "platform/files/SettingsFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/files/File.h"
#include "platform/files/Seal.h"
#include "platform/files/Storage.h"

namespace fluffin::SettingsFile {
namespace {

constexpr std::string_view kFile = "Settings.txt";
constexpr std::string_view kChecksumKey = "checksum";
constexpr std::string_view kPasswordKey = "backend-password";
/// Where a file lies that held the password when it was damaged; while it is set, no password is made anew.
constexpr std::string_view kPasswordLostKey = "backend-password-lost";
/// The real file holds a few lines.
constexpr uint64_t kMostBytes = 1 << 20;
constexpr size_t kPasswordLength = 24;
constexpr std::string_view kPasswordLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

using Lines = std::vector<std::string>;

/// On stderr, but where the folder cannot be written: the start has said so once, and the rest follows from it.
void Warn(std::string_view text) {
    if (Storage::isWritable()) return Log::Warning(text);
    Log::Line(text);
}

bool isLineOf(std::string_view line, std::string_view key) {
    return line.starts_with(key) && line.substr(key.size()).starts_with('=');
}

std::string ChecksumLine(std::string_view text) {
    return fmt::format("{}={:08x}\n", kChecksumKey, Seal::Crc32c(text));
}

/// The text without what an editor or a copy may add: a byte order mark, and a carriage return at each line's end.
std::string Plain(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::string plain;
    plain.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' || (at + 1 < text.size() && text[at + 1] != '\n')) plain += text[at];
    }
    return plain;
}

/// The lines with only the first, or the last, of those that set one key.
Lines OneOfEachKey(Lines lines, bool isFirstKept) {
    if (!isFirstKept) std::ranges::reverse(lines);
    Lines kept;
    for (const std::string& line : lines) {
        const std::string key = line.substr(0, line.find('='));
        const bool isRepeat = line.find('=') != line.npos && std::ranges::any_of(kept, [&](const std::string& earlier) {
                                  return isLineOf(earlier, key);
                              });
        if (!isRepeat) kept.push_back(line);
    }
    if (!isFirstKept) std::ranges::reverse(kept);
    return kept;
}

/// The lines of a file, or none when its checksum does not match, or when it has none and `isChecksumRequired`.
/// `isSealed` tells whether it had one. A file that differs from what the game wrote only by a byte order mark, by
/// its line ends or by a key set twice is read: the checksum, over the password line too, tells which of the
/// repeated lines the game wrote.
std::optional<Lines> Parse(std::string_view written, bool isChecksumRequired, bool* isSealed = nullptr) {
    const std::string text = Plain(written);
    Lines lines = Strings::Split(text, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (isSealed) *isSealed = !lines.empty() && isLineOf(lines.back(), kChecksumKey);
    if (lines.empty() || !isLineOf(lines.back(), kChecksumKey)) {
        if (isChecksumRequired) return std::nullopt;
        return lines;
    }
    const std::string checksum = lines.back() + "\n";
    lines.pop_back();
    for (const Lines& candidate : {lines, OneOfEachKey(lines, true), OneOfEachKey(lines, false)}) {
        std::string body;
        for (const std::string& line : candidate) body += line + "\n";
        if (ChecksumLine(body) == checksum) return candidate;
    }
    return std::nullopt;
}

/// The lines of a damaged file that still look like settings.
Lines Salvage(std::string_view text) {
    Lines lines = Strings::Split(text, '\n');
    std::erase_if(lines, [](const std::string& line) {
        const bool isPrintable = std::ranges::all_of(line, [](char letter) { return letter >= ' ' && letter < 127; });
        return !isPrintable || line.find('=') == 0 || line.find('=') == line.npos || isLineOf(line, kChecksumKey);
    });
    return lines;
}

/// What the file gives now.
struct Reading {
    Lines lines;
    /// The file could not be read, so nothing is written over it.
    bool isUnreadable = false;
    /// The file was lost or damaged, and `lines` come from its last copy or from what it still held.
    bool isRestored = false;
    /// The file was damaged or unreadable: what it held may be missing from `lines`.
    bool mayHaveLost = false;
};

bool isDamage(int error) {
    return error == EFBIG || error == File::kNotAFile;
}

std::optional<std::string> Find(const Lines& lines, std::string_view key);
bool Write(const Lines& lines);

std::string Text(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text + ChecksumLine(text);
}

void RemakeCopy(const Lines& lines) {
    try {
        Storage::Write(Storage::LastGenerationOf(kFile), Text(lines));
        Log::Line("{} was missing; it is made again", Storage::LastGenerationOf(kFile));
    } catch (const std::exception& error) {
        Warn(fmt::format("{} cannot be made again now: {}", Storage::LastGenerationOf(kFile), error.what()));
    }
}

Reading Read() {
    Reading reading;
    if (Storage::Folder().empty()) return reading;
    const std::string last = Storage::LastGenerationOf(kFile);
    int error = 0, lastError = 0;
    const std::optional<std::string> bytes = Storage::Read(kFile, error, kMostBytes);
    const std::optional<std::string> lastBytes = Storage::Read(last, lastError, kMostBytes);
    const std::optional<Lines> lastLines = lastBytes ? Parse(*lastBytes, true) : std::nullopt;
    // A damaged copy is never written over by the next write's copy.
    if ((lastBytes && !lastLines) || (!lastBytes && isDamage(lastError))) {
        Warn(fmt::format("{} is damaged; it is set aside", last));
        if (!Storage::SetAside(last)) reading.isUnreadable = true;
    }
    // Older games wrote no checksum, but once a copy has one, a file without it has been cut.
    bool isSealed = false;
    if (const std::optional<Lines> lines = bytes ? Parse(*bytes, lastLines.has_value(), &isSealed) : std::nullopt) {
        reading.lines = *lines;
        // A kill between the two writes of the first file, or a hand, may have taken the copy.
        if (isSealed && !lastBytes && lastError == ENOENT && Storage::isWritable()) RemakeCopy(reading.lines);
        return reading;
    }
    if (!bytes && error == ENOENT) {
        reading.isRestored = lastLines.has_value();
        reading.lines = lastLines.value_or(Lines());
        if (reading.isRestored) Warn(fmt::format("{} is lost; its last copy is read", kFile));
        return reading;
    }
    reading.mayHaveLost = true;
    if (!bytes && !isDamage(error)) {
        Warn(fmt::format("{} cannot be read now ({}); it is kept as it is", kFile, std::strerror(error)));
        reading.isUnreadable = true;
        reading.isRestored = lastLines.has_value();
        reading.lines = lastLines.value_or(Lines());
        return reading;
    }
    Warn(fmt::format("{} is damaged; it is set aside", kFile));
    std::string setAside;
    if (!Storage::SetAside(kFile, &setAside)) reading.isUnreadable = true;
    reading.isRestored = true;
    reading.lines = lastLines.value_or(Lines());
    // A line that the copy lacks is taken from the damaged file, but for the password: a flipped letter of it would
    // look as sane as the others, and fail every sign-in from then on.
    for (const std::string& line : bytes ? Salvage(*bytes) : Lines()) {
        const std::string key = line.substr(0, line.find('='));
        const bool isKnown = std::ranges::any_of(reading.lines, [&](const auto& kept) { return isLineOf(kept, key); });
        if (!isKnown && key != kPasswordKey) reading.lines.push_back(line);
    }
    // So that every later read, in this run or the next, finds the password lost rather than never made.
    if (!Find(reading.lines, kPasswordKey) && !Find(reading.lines, kPasswordLostKey)) {
        reading.lines.push_back(fmt::format("{}={}", kPasswordLostKey, setAside));
        if (!reading.isUnreadable) Write(reading.lines);
    }
    return reading;
}

/// False, with a log line, when the file cannot be written.
bool Write(const Lines& lines) {
    const std::string text = Text(lines);
    try {
        Storage::Write(kFile, text, Storage::Keep::eLastGeneration);
        // The first file has its copy at once: it holds the password, which is never written again.
        if (!Storage::Exists(Storage::LastGenerationOf(kFile))) Storage::Write(Storage::LastGenerationOf(kFile), text);
        // It holds the player's secret for the backend too.
        std::filesystem::permissions(Storage::PathOf(kFile),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        return true;
    } catch (const std::exception& error) {
        Warn(std::string("The settings cannot be saved: ") + error.what());
        return false;
    }
}

std::optional<std::string> Find(const Lines& lines, std::string_view key) {
    for (const std::string& line : lines) {
        if (isLineOf(line, key)) return line.substr(key.size() + 1);
    }
    return std::nullopt;
}

/// Replaces the key's line, or adds one.
bool Set(Reading& reading, std::string_view key, std::string_view value) {
    if (reading.isUnreadable) {
        Warn(fmt::format("{} is not written while it cannot be read", kFile));
        return false;
    }
    std::erase_if(reading.lines, [&](const std::string& line) { return isLineOf(line, key); });
    reading.lines.push_back(fmt::format("{}={}", key, value));
    return Write(reading.lines);
}

std::string NewPassword() {
    std::random_device source;
    std::uniform_int_distribution<size_t> letter(0, kPasswordLetters.size() - 1);
    std::string password;
    for (size_t count = 0; count < kPasswordLength; ++count) password += kPasswordLetters[letter(source)];
    return password;
}

}  // namespace

std::optional<std::string> Get(std::string_view key) {
    return Find(Read().lines, key);
}

bool Set(std::string_view key, std::string_view value) {
    if (key.empty() || key.find_first_of("=\n") != key.npos || value.find('\n') != value.npos || key == kChecksumKey)
        throw std::invalid_argument("not a setting: " + std::string(key));
    Reading reading = Read();
    return Set(reading, key, value);
}

Password BackendPassword() {
    using enum Password::State;
    if (Storage::Folder().empty()) return {};
    Reading reading = Read();
    if (const std::optional<std::string> kept = Find(reading.lines, kPasswordKey); kept && !kept->empty()) {
        // A restored file is written again, so that the next start reads it as it is.
        if (reading.isRestored && !reading.isUnreadable) Write(reading.lines);
        return {*kept, reading.isRestored ? eRestored : eKept};
    }
    if (const std::optional<std::string> lostIn = Find(reading.lines, kPasswordLostKey);
        lostIn || reading.mayHaveLost) {
        Warn(fmt::format("The game's own backend password is lost{}; none is made in its place",
                         lostIn ? " with " + *lostIn : ""));
        return {"", eLost};
    }
    std::string made = NewPassword();
    const bool isKept = Storage::isWritable() && Set(reading, kPasswordKey, made);
    if (!isKept) Warn("The game's own backend password cannot be kept");
    return {std::move(made), isKept ? eKept : eNotKept};
}

}  // namespace fluffin::SettingsFile
