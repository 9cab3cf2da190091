#include "platform/files/Storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>

#include "platform/files/File.h"

namespace fluffin::Storage {
namespace {

namespace fs = std::filesystem;

fs::path g_Folder;
int g_Lock = -1;

constexpr auto kPrivate = fs::perms::owner_all;

/// Makes the folders below the storage's own that are missing, each private.
void CreatePrivateFolders(const fs::path& folder) {
    if (folder.empty() || fs::is_directory(folder)) return;
    CreatePrivateFolders(folder.parent_path());
    fs::create_directory(folder);
    fs::permissions(folder, kPrivate);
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
    const bool canWrite = access(folder.c_str(), W_OK) == 0;
    // The folder itself is locked: a lock file could be deleted, or replaced by a pipe that holds its open.
    const int lock = canWrite ? open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        return Access::eInUse;
    }
    g_Folder = fs::absolute(folder, ignored);
    g_Lock = lock;
    return isWritable() ? Access::eWritable : Access::eReadOnly;
}

void Close() {
    if (g_Lock >= 0) close(g_Lock);
    g_Lock = -1;
    g_Folder.clear();
}

bool isWritable() {
    return g_Lock >= 0;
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
    if (!isWritable()) throw std::system_error(EACCES, std::generic_category(), "the data folder cannot be written");
    const fs::path path = PathOf(name);
    CreatePrivateFolders(path.parent_path());
    const fs::path temporary = path.string() + ".new";
    File::WriteSynced(temporary, bytes, File::IfExists::eReplace);
    std::error_code error, missing;
    if (keep == Keep::eLastGeneration && fs::is_regular_file(fs::symlink_status(path, missing))) {
        fs::rename(path, LastGenerationOf(path.string()), error);
    }
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary);
        throw std::system_error(error, path.string());
    }
    File::SyncFolder(path.parent_path());
}

std::string LastGenerationOf(std::string_view name) {
    return fmt::format("{}.last", name);
}

void MakePrivate(std::string_view name) {
    std::error_code ignored;
    if (isWritable()) fs::permissions(PathOf(name), kPrivate, ignored);
}

bool Rename(std::string_view name, std::string_view newName) {
    if (!isWritable() || Exists(newName)) return false;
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
    if (!isWritable() || name.empty()) return false;
    std::error_code error;
    return fs::remove_all(PathOf(name), error) > 0 && !error;
}

}  // namespace fluffin::Storage
