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

// A rename is on the disk only once its folder is.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

fs::path DefaultFolder() {
    return File::UserFolder("XDG_DATA_HOME", ".local/share") / "fluffin";
}

Access Open(const fs::path& folder) {
    Close();
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const bool canWrite = access(folder.c_str(), W_OK) == 0;
    const int lock = canWrite ? open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600) : -1;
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

void Write(std::string_view name, std::string_view bytes) {
    if (!isWritable()) throw std::system_error(EACCES, std::generic_category(), "the data folder cannot be written");
    const fs::path path = PathOf(name);
    const fs::path temporary = path.string() + ".new";
    File::WriteSynced(temporary, bytes, File::IfExists::eReplace);
    fs::rename(temporary, path);
    SyncFolder(path.parent_path());
}

bool Rename(std::string_view name, std::string_view newName) {
    if (!isWritable() || Exists(newName)) return false;
    std::error_code error;
    fs::rename(PathOf(name), PathOf(newName), error);
    return !error;
}

bool SetAside(std::string_view name) {
    std::string newName = fmt::format("{}.damaged", name);
    for (int number = 2; Exists(newName); ++number) newName = fmt::format("{}.damaged{}", name, number);
    return Rename(name, newName);
}

bool Remove(std::string_view name) {
    if (!isWritable() || name.empty()) return false;
    std::error_code error;
    return fs::remove_all(PathOf(name), error) > 0 && !error;
}

}  // namespace fluffin::Storage
