#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
/// Renames a file or a folder, replacing a file of the new name. 0 or an errno.
int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// Removes a file. 0 or an errno; a missing one is ENOENT.
int Unlink(const std::filesystem::path& path);
/// Opens the folder and takes its lock, which ends with the process or at `close` of the descriptor that it gives.
/// -1 with `error` set when it fails; EWOULDBLOCK when another process holds the lock.
int LockFolder(const std::filesystem::path& folder, int& error);
/// The folder that an environment variable names, or else `belowHome` in the user's home folder.
std::filesystem::path UserFolder(const char* variable, std::string_view belowHome);

/// False for an errno of a read that no second try can change: the file is missing, too large or no plain file.
/// Anything else, a refused permission too, may be a moment of the disk and is tried again.
bool isPassing(int error);

/// The file layer's fault seam, for tests.
namespace Faults {
/// A read or a write of a whole file, or the folder's lock: the n-th from now fails with an errno.
enum class Operation { eRead, eWrite, eLock };
/// `nth` 1 is the next one; `times` is how many in a row then fail.
void Fail(Operation operation, int nth, int error, int times = 1);

/// Each call to the system by which the layer touches a file.
enum class Call { eOpen, eRead, eWrite, eFsync, eRename, eClose, eUnlink, eLock };
inline constexpr int kCalls = 8;
std::string_view NameOf(Call call);
/// From now on counts the calls on the paths below `folder`. The `nth` of them (1 is the next one) fails with
/// `error`; with `error` 0 the process is killed at it instead, as a power cut would end it. `nth` 0 only counts.
void Sweep(const std::filesystem::path& folder, int nth, int error);
struct Counted {
    Call call;
    std::string path;
};
/// The calls counted since `Sweep`, in their order.
const std::vector<Counted>& AllCounted();
void Clear();
}  // namespace Faults

}  // namespace fluffin::File
