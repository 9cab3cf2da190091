#include "platform/files/File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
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

class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_Descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_Descriptor >= 0) ::close(m_Descriptor);
    }

    int get() const { return m_Descriptor; }
    /// Gives the descriptor up to the caller, who closes it.
    int Release() { return std::exchange(m_Descriptor, -1); }
    /// Closes it and says whether that went well: a delayed write error shows here.
    bool Close() { return ::close(std::exchange(m_Descriptor, -1)) == 0; }

private:
    int m_Descriptor;
};

/// One attempt; 0 or an errno.
int ReadOnce(const fs::path& path, uint64_t cap, std::string& bytes) {
    if (const int injected = InjectedError(Faults::Operation::eRead)) return injected;
    // A pipe or a device in place of the file would hold the open, or every read, for as long as it likes.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) return errno == ENXIO ? kNotAFile : errno;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return errno;
    if (!S_ISREG(status.st_mode)) return kNotAFile;
    if (static_cast<uint64_t>(status.st_size) > cap) return EFBIG;
    bytes.assign(static_cast<size_t>(status.st_size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno;
        if (count == 0) break;
        done += static_cast<size_t>(count);
    }
    bytes.resize(done);
    return 0;
}

int WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno;
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return 0;
}

[[noreturn]] void Fail(int error, const fs::path& path) {
    throw std::system_error(error, std::generic_category(), path);
}

}  // namespace

bool isPassing(int error) {
    return error == EIO || error == EINTR || error == EAGAIN || error == EMFILE || error == ENFILE;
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
    if (ifExists == IfExists::eReplace && ::unlink(path.c_str()) != 0 && errno != ENOENT) Fail(errno, path);
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (file.get() < 0) Fail(errno, path);
    int error = WriteAll(file.get(), bytes);
    if (error == 0 && ::fsync(file.get()) != 0) error = errno;
    if (error == 0 && !file.Close()) error = errno;
    if (error == 0) return;
    ::unlink(path.c_str());
    Fail(error, path);
}

void SyncFolder(const fs::path& folder) {
    Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.get() < 0) Fail(errno, folder);
    // Some file systems cannot sync a folder at all; that is no failure of the write.
    if (::fsync(descriptor.get()) != 0 && errno != EINVAL && errno != ENOTSUP) Fail(errno, folder);
}

int LockFolder(const fs::path& folder, int& error) {
    error = InjectedError(Faults::Operation::eLock);
    if (error != 0) return -1;
    // The folder itself: a lock file could be deleted, or replaced by a pipe that holds its open.
    Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.get() < 0 || ::flock(descriptor.get(), LOCK_EX | LOCK_NB) != 0) {
        error = errno;
        return -1;
    }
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

void Clear() {
    g_Faults = {};
}

}  // namespace Faults

}  // namespace fluffin::File
