#include "platform/files/File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <utility>

namespace fluffin::File {
namespace {

namespace fs = std::filesystem;

constexpr int kReadAttempts = 4;
constexpr std::chrono::milliseconds kFirstRetryDelay{5};

struct Fault {
    int countdown = 0;
    int error = 0;
    int times = 0;
};

std::array<Fault, 3> g_Faults;

/// The errno that the seam puts in place of this operation's outcome, or 0.
int InjectedError(Faults::Operation operation) {
    Fault& fault = g_Faults.at(static_cast<size_t>(operation));
    if (fault.times == 0 || --fault.countdown > 0) return 0;
    --fault.times;
    return fault.error;
}

struct Sweep {
    std::string folder;
    int nth = 0;
    int error = 0;
    std::vector<Faults::Counted> counted;
};

Sweep g_Sweep;

/// Whether the seam fails this call: then errno is set, or the process killed.
bool isFailed(Faults::Call call, const fs::path& path) {
    if (g_Sweep.folder.empty() || !path.native().starts_with(g_Sweep.folder)) return false;
    g_Sweep.counted.push_back({call, path.native().substr(g_Sweep.folder.size())});
    if (std::ssize(g_Sweep.counted) != g_Sweep.nth) return false;
    if (g_Sweep.error == 0) {
        std::fflush(nullptr);
        std::raise(SIGKILL);
    }
    errno = g_Sweep.error;
    return true;
}

class Descriptor {
public:
    Descriptor(int descriptor, fs::path path) : m_Descriptor(descriptor), m_Path(std::move(path)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_Descriptor >= 0) Close();
    }

    int get() const { return m_Descriptor; }
    /// Gives the descriptor up to the caller, who closes it.
    int Release() { return std::exchange(m_Descriptor, -1); }
    /// Closes it and says whether that went well: a delayed write error shows here.
    bool Close() {
        const int descriptor = std::exchange(m_Descriptor, -1);
        // A failed close still frees the descriptor, so it is never closed twice.
        if (isFailed(Faults::Call::eClose, m_Path)) {
            ::close(descriptor);
            return false;
        }
        return ::close(descriptor) == 0;
    }

private:
    int m_Descriptor;
    fs::path m_Path;
};

int Open(const fs::path& path, int flags, unsigned mode = 0) {
    if (isFailed(Faults::Call::eOpen, path)) return -1;
    return ::open(path.c_str(), flags, mode);
}

/// One attempt; 0 or an errno.
int ReadOnce(const fs::path& path, uint64_t cap, std::string& bytes) {
    if (const int injected = InjectedError(Faults::Operation::eRead)) return injected;
    // A pipe or a device in place of the file would hold the open, or every read, for as long as it likes.
    Descriptor file(Open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY), path);
    if (file.get() < 0) return errno == ENXIO ? kNotAFile : errno;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return errno;
    if (!S_ISREG(status.st_mode)) return kNotAFile;
    if (static_cast<uint64_t>(status.st_size) > cap) return EFBIG;
    bytes.assign(static_cast<size_t>(status.st_size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count =
            isFailed(Faults::Call::eRead, path) ? -1 : ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno;
        if (count == 0) break;
        done += static_cast<size_t>(count);
    }
    bytes.resize(done);
    return 0;
}

int WriteAll(int descriptor, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const ssize_t count =
            isFailed(Faults::Call::eWrite, path) ? -1 : ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno;
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return 0;
}

int Fsync(int descriptor, const fs::path& path) {
    if (isFailed(Faults::Call::eFsync, path)) return -1;
    return ::fsync(descriptor);
}

[[noreturn]] void Fail(int error, const fs::path& path) {
    throw std::system_error(error, std::generic_category(), path);
}

}  // namespace

bool isPassing(int error) {
    return error != 0 && error != ENOENT && error != ENOTDIR && error != EFBIG && error != kNotAFile;
}

std::optional<std::string> Read(const fs::path& path) {
    int ignored = 0;
    return Read(path, ignored);
}

std::optional<std::string> Read(const fs::path& path, int& error, uint64_t cap) {
    std::string bytes;
    auto delay = kFirstRetryDelay;
    for (int attempt = 1;; ++attempt, delay *= 2) {
        error = ReadOnce(path, cap, bytes);
        if (error == 0) return bytes;
        if (!isPassing(error) || attempt == kReadAttempts) return {};
        std::this_thread::sleep_for(delay);
    }
}

void WriteSynced(const fs::path& path, std::string_view bytes, IfExists ifExists, unsigned mode) {
    fs::create_directories(path.parent_path());
    if (const int injected = InjectedError(Faults::Operation::eWrite)) Fail(injected, path);
    // A file that is left over, or a link planted in its place, is removed rather than followed.
    if (ifExists == IfExists::eReplace) {
        if (const int error = Unlink(path); error != 0 && error != ENOENT) Fail(error, path);
    }
    Descriptor file(Open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode), path);
    if (file.get() < 0) Fail(errno, path);
    int error = WriteAll(file.get(), bytes, path);
    if (error == 0 && Fsync(file.get(), path) != 0) error = errno;
    if (error == 0 && !file.Close()) error = errno;
    if (error == 0) return;
    // What was written may be cut: it goes, or else the reader's check tells it from a whole file.
    Unlink(path);
    Fail(error, path);
}

void SyncFolder(const fs::path& folder) {
    const Descriptor descriptor(Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder);
    if (descriptor.get() < 0) Fail(errno, folder);
    // Some file systems cannot sync a folder at all; that is no failure of the write.
    if (Fsync(descriptor.get(), folder) != 0 && errno != EINVAL && errno != ENOTSUP) Fail(errno, folder);
}

int Rename(const fs::path& from, const fs::path& to) {
    if (isFailed(Faults::Call::eRename, to)) return errno;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int Unlink(const fs::path& path) {
    if (isFailed(Faults::Call::eUnlink, path)) return errno;
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

int LockFolder(const fs::path& folder, int& error) {
    error = InjectedError(Faults::Operation::eLock);
    if (error != 0) return -1;
    // The folder itself: a lock file could be deleted, or replaced by a pipe that holds its open.
    Descriptor descriptor(Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder);
    if (descriptor.get() < 0) {
        error = errno;
        return -1;
    }
    if (isFailed(Faults::Call::eLock, folder) || ::flock(descriptor.get(), LOCK_EX | LOCK_NB) != 0) {
        error = errno;
        return -1;
    }
    error = 0;
    return descriptor.Release();
}

fs::path UserFolder(const char* variable, std::string_view belowHome) {
    if (const char* named = std::getenv(variable); named && fs::path(named).is_absolute()) return named;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome;
}

namespace Faults {

void Fail(Operation operation, int nth, int error, int times) {
    g_Faults.at(static_cast<size_t>(operation)) = {nth, error, times};
}

std::string_view NameOf(Call call) {
    constexpr std::array<std::string_view, kCalls> kNames = {"open",   "read",  "write",  "fsync",
                                                             "rename", "close", "unlink", "lock"};
    return kNames.at(static_cast<size_t>(call));
}

void Sweep(const fs::path& folder, int nth, int error) {
    g_Sweep.folder = folder.native();
    g_Sweep.nth = nth;
    g_Sweep.error = error;
    g_Sweep.counted.clear();
}

const std::vector<Counted>& AllCounted() {
    return g_Sweep.counted;
}

void Clear() {
    g_Faults = {};
    g_Sweep = {};
}

}  // namespace Faults

}  // namespace fluffin::File
