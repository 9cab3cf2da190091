#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// Whole files anywhere on the machine, for the host's own use. The game goes through Storage and Resources.
namespace fluffin::File {

enum class IfExists { eReplace, eFail };

constexpr uint64_t kNoCap = std::numeric_limits<uint64_t>::max();
/// The errno of `Read` for something that is not a plain file: a folder, a pipe, a device or a socket.
constexpr int kNotAFile = EISDIR;

/// None when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);
/// The same, with the reason in `error` (an errno: ENOENT when missing, EFBIG when larger than `cap`, which is
/// refused before any memory is taken, kNotAFile when it is no plain file, which is never waited for). A read that
/// fails for a passing reason is tried again a few times.
std::optional<std::string> Read(const std::filesystem::path& path, int& error, uint64_t cap = kNoCap);
/// Writes the bytes through to the disk, as a new file that no link can redirect, private unless `mode` says
/// otherwise. Throws std::system_error, and then leaves no half-written file.
void WriteSynced(const std::filesystem::path& path, std::string_view bytes, IfExists ifExists, unsigned mode = 0600);
/// Syncs a folder, so that the renames in it are on the disk. Throws std::system_error.
void SyncFolder(const std::filesystem::path& folder);
/// Locks a folder for as long as the descriptor that it gives stays open, or gives -1 with the errno in `error`:
/// EWOULDBLOCK while another process holds the lock.
int LockFolder(const std::filesystem::path& folder, int& error);
/// The folder that an environment variable names, or else `belowHome` in the user's home folder.
std::filesystem::path UserFolder(const char* variable, std::string_view belowHome);

/// True for an errno that may not come again: a bad moment of the disk, or a short run out of handles.
bool isPassing(int error);

/// The file layer's fault seam, for tests: the n-th read, write or lock from now fails with an errno.
namespace Faults {
enum class Operation { eRead, eWrite, eLock };
/// `nth` 1 is the next one; `times` is how many in a row then fail.
void Fail(Operation operation, int nth, int error, int times = 1);
void Clear();
}  // namespace Faults

}  // namespace fluffin::File
