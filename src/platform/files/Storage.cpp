#include "platform/files/Storage.h"

#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <thread>

#include "platform/core/Log.h"
#include "platform/files/File.h"

namespace fluffin::Storage {
namespace {

namespace fs = std::filesystem;

fs::path g_Folder;
int g_Lock = -1;
/// The folder can be written, but its lock could not be taken yet: each write tries again first.
bool g_isLockDue = false;
/// Why the lock could not be taken the last time, as an errno; 0 once it is taken.
int g_LockError = 0;

constexpr int kLockAttempts = 4;
constexpr std::chrono::milliseconds kFirstLockRetryDelay{5};

constexpr auto kPrivate = fs::perms::owner_all;

/// Makes the folders below the storage's own that are missing, each private.
void CreatePrivateFolders(const fs::path& folder) {
    if (folder.empty() || fs::is_directory(folder)) return;
    CreatePrivateFolders(folder.parent_path());
    fs::create_directory(folder);
    fs::permissions(folder, kPrivate);
}

/// 0 once the folder is locked, or the errno of the last attempt. Another game's lock (EWOULDBLOCK) is not waited for.
int TakeLock(int attempts) {
    int error = 0;
    auto delay = kFirstLockRetryDelay;
    for (int attempt = 1; attempt <= attempts; ++attempt, delay *= 2) {
        g_Lock = File::LockFolder(g_Folder, error);
        if (g_Lock >= 0 || error == EWOULDBLOCK) break;
        if (attempt < attempts) std::this_thread::sleep_for(delay);
    }
    g_LockError = g_Lock >= 0 ? 0 : error;
    return g_LockError;
}

/// Whether this game may change the folder now: it holds the lock, or has just taken the one that was due.
bool isLocked() {
    if (g_Lock >= 0 || !g_isLockDue) return g_Lock >= 0;
    const int error = TakeLock(1);
    // Another game that started meanwhile has the folder now, and what it saves is newer than this game's.
    if (error == 0 || error == EWOULDBLOCK) g_isLockDue = false;
    if (error == EWOULDBLOCK)
        Log::Warning(fmt::format("Another game has taken {}, so nothing more is saved.", g_Folder.string()));
    return g_Lock >= 0;
}

/// Thrown where the folder may not be changed now, with the lock's own failure (an I/O error, say) if it had one.
[[noreturn]] void RefuseWrite() {
    const int error = g_isLockDue && g_LockError != 0 && g_LockError != EWOULDBLOCK ? g_LockError : EACCES;
    throw std::system_error(error, std::generic_category(), "the data folder cannot be written");
}

/// Moves the file to its last generation, if it has one to move, and its whole new generation to its name.
void Replace(std::string_view name, bool isKeepingLast) {
    const fs::path path = PathOf(name);
    std::error_code missing;
    if (isKeepingLast && fs::is_regular_file(fs::symlink_status(path, missing))) {
        const fs::path last = PathOf(LastGenerationOf(name));
        if (const int error = File::Rename(path, last)) throw std::system_error(error, std::generic_category(), last);
    }
    if (const int error = File::Rename(PathOf(NewGenerationOf(name)), path))
        throw std::system_error(error, std::generic_category(), path);
    File::SyncFolder(path.parent_path());
}

/// The copies of the file set aside for a reason, by their numbers: "NAME.damaged" is 1, "NAME.damaged2" 2.
std::map<int, std::string> CopiesAside(std::string_view name, std::string_view reason) {
    std::map<int, std::string> copies;
    const fs::path path = PathOf(name);
    const std::string prefix = fmt::format("{}.{}", path.filename().string(), reason);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(path.parent_path(), error)) {
        const std::string file = entry.path().filename();
        if (!file.starts_with(prefix)) continue;
        const std::string digits = file.substr(prefix.size());
        if (!std::ranges::all_of(digits, [](char letter) { return letter >= '0' && letter <= '9'; })) continue;
        if (digits.size() > 6) continue;
        const std::string relative =
            fs::path(name).parent_path().empty() ? file : (fs::path(name).parent_path() / file).string();
        copies[digits.empty() ? 1 : std::stoi(digits)] = relative;
    }
    return copies;
}

}  // namespace

fs::path DefaultFolder() {
    return File::UserFolder("XDG_DATA_HOME", ".local/share") / "fluffin";
}

Access Open(const fs::path& folder) {
    Close();
    std::error_code ignored;
    // The folder holds the player's saves and nobody else's business.
    if (!fs::exists(folder, ignored) && fs::create_directories(folder, ignored))
        fs::permissions(folder, kPrivate, ignored);
    g_Folder = fs::absolute(folder, ignored);
    if (access(folder.c_str(), W_OK) != 0) return Access::eReadOnly;
    // A lock that fails for any other reason than another game is tried again before each write, rather than
    // costing the run its saves.
    const int error = TakeLock(kLockAttempts);
    if (error == EWOULDBLOCK) {
        g_Folder.clear();
        return Access::eInUse;
    }
    g_isLockDue = error != 0;
    if (g_isLockDue)
        Log::Line("The lock of {} is tried again before the first save: {}", g_Folder.string(), std::strerror(error));
    return Access::eWritable;
}

void Close() {
    if (g_Lock >= 0) close(g_Lock);
    g_Lock = -1;
    g_isLockDue = false;
    g_LockError = 0;
    g_Folder.clear();
}

bool isWritable() {
    return g_Lock >= 0 || g_isLockDue;
}

const fs::path& Folder() {
    return g_Folder;
}

fs::path PathOf(std::string_view name) {
    return g_Folder.empty() ? fs::path() : g_Folder / name;
}

bool Exists(std::string_view name) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(PathOf(name), ignored));
}

std::optional<std::string> Read(std::string_view name) {
    return File::Read(PathOf(name));
}

std::optional<std::string> Read(std::string_view name, int& error, uint64_t cap) {
    return File::Read(PathOf(name), error, cap);
}

void Write(std::string_view name, std::string_view bytes, Keep keep) {
    if (!isLocked()) RefuseWrite();
    CreatePrivateFolders(PathOf(name).parent_path());
    // A new generation that is left over from a failed write is replaced: these bytes are newer.
    File::WriteSynced(PathOf(NewGenerationOf(name)), bytes, File::IfExists::eReplace);
    if (keep != Keep::eBeside) Replace(name, keep == Keep::eLastGeneration);
}

void Promote(std::string_view name) {
    if (!isLocked()) RefuseWrite();
    Replace(name, true);
}

std::string LastGenerationOf(std::string_view name) {
    return fmt::format("{}.last", name);
}

std::string NewGenerationOf(std::string_view name) {
    return fmt::format("{}.new", name);
}

void MakePrivate(std::string_view name) {
    std::error_code ignored;
    if (isLocked()) fs::permissions(PathOf(name), kPrivate, ignored);
}

bool Rename(std::string_view name, std::string_view newName) {
    if (!isLocked() || Exists(newName)) return false;
    return File::Rename(PathOf(name), PathOf(newName)) == 0;
}

bool SetAside(std::string_view name, std::string* newName, Why why) {
    const std::string_view reason = why == Why::eDamaged ? "damaged" : "unreadable";
    std::map<int, std::string> copies = CopiesAside(name, reason);
    // Numbers only grow, so that the lowest is the oldest.
    int number = copies.empty() ? 1 : copies.rbegin()->first + 1;
    const auto nameOf = [&](int at) {
        return at == 1 ? fmt::format("{}.{}", name, reason) : fmt::format("{}.{}{}", name, reason, at);
    };
    while (Exists(nameOf(number))) ++number;
    if (newName) *newName = nameOf(number);
    if (!Rename(name, nameOf(number))) return false;
    copies[number] = nameOf(number);
    while (copies.size() > static_cast<size_t>(kKeptAside)) {
        Remove(copies.begin()->second);
        copies.erase(copies.begin());
    }
    return true;
}

bool Remove(std::string_view name) {
    if (!isLocked() || name.empty()) return false;
    std::error_code error;
    const fs::path path = PathOf(name);
    if (fs::is_directory(fs::symlink_status(path, error))) return fs::remove_all(path, error) > 0 && !error;
    return File::Unlink(path) == 0;
}

}  // namespace fluffin::Storage
