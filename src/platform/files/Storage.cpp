#include "platform/files/Storage.h"

#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <cstring>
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
    return g_Lock >= 0 ? 0 : error;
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
    if (!isLocked()) throw std::system_error(EACCES, std::generic_category(), "the data folder cannot be written");
    const fs::path path = PathOf(name);
    CreatePrivateFolders(path.parent_path());
    const fs::path temporary = path.string() + ".new";
    File::WriteSynced(temporary, bytes, File::IfExists::eReplace);
    std::error_code error, missing;
    // The failure names the file that refused the rename.
    fs::path failed = path;
    if (keep == Keep::eLastGeneration && fs::is_regular_file(fs::symlink_status(path, missing))) {
        failed = LastGenerationOf(path.string());
        fs::rename(path, failed, error);
    }
    if (!error) {
        failed = path;
        fs::rename(temporary, path, error);
    }
    if (error) {
        fs::remove(temporary);
        throw std::system_error(error, failed.string());
    }
    File::SyncFolder(path.parent_path());
}

std::string LastGenerationOf(std::string_view name) {
    return fmt::format("{}.last", name);
}

void MakePrivate(std::string_view name) {
    std::error_code ignored;
    if (isLocked()) fs::permissions(PathOf(name), kPrivate, ignored);
}

bool Rename(std::string_view name, std::string_view newName) {
    if (!isLocked() || Exists(newName)) return false;
    std::error_code error;
    fs::rename(PathOf(name), PathOf(newName), error);
    return !error;
}

bool SetAside(std::string_view name, std::string* newName) {
    std::string free = fmt::format("{}.damaged", name);
    for (int number = 2; Exists(free); ++number) free = fmt::format("{}.damaged{}", name, number);
    if (newName) *newName = free;
    return Rename(name, free);
}

bool Remove(std::string_view name) {
    if (!isLocked() || name.empty()) return false;
    std::error_code error;
    return fs::remove_all(PathOf(name), error) > 0 && !error;
}

}  // namespace fluffin::Storage
