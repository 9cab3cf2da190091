/*
 * Loads and saves records as binary files that carry a version name and a trailer. A load tries
 * the new generation, the file itself and the last generation in turn, and resets the record when
 * none of them gives it. A save first turns the record into bytes in `m_Pending`; `i_WritePending`
 * then puts them on the disk or leaves them there for a later try. A load only notes in the sets
 * and maps of paths what is damaged, unread or from a newer version, and the write acts on those
 * notes, so a file should be loaded before it is first written.
 */
#include "frame/save/Save.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <optional>
#include <tuple>

#include "frame/NativePlugin.h"
#include "frame/save/SaveFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/files/BinaryReader.h"
#include "platform/files/BinaryWriter.h"
#include "platform/files/File.h"
#include "platform/files/Seal.h"
#include "platform/files/Storage.h"

namespace fluffin {
namespace {

/// Present once the files carry trailers: from then on a file without one has been cut.
constexpr std::string_view kSealedMark = "Sealed";
/// The last version that wrote files without trailers; a newer one without a trailer has been cut.
constexpr APK_VERSION kLastUnsealedVersion{3, 0, 48};

// `isSealedFolder` and `SealFolder` go through this list. A new save file has to be added here
// too, or an old copy of it gets no trailer when the folder is sealed.
constexpr std::array kFiles = {Save::kGlobal,       Save::kHighScore,   Save::kPetModel,       Save::kHistoryData,
                               Save::kConnectLogin, Save::kCharageData, Save::kTimeDifference, Save::kVideoAdsTracking};

bool isSealed(const std::string& path) {
    int error = 0;
    const std::optional<std::string> bytes = Storage::Read(path, error, Save::kMostBytes);
    std::string_view contents;
    return bytes && Seal::Open(*bytes, contents) == Seal::State::eSound;
}

/// The mark may be lost on its own; then a file of the folder with its trailer still tells.
bool isSealedFolder() {
    if (Storage::Exists(SaveFolder::PathOf(kSealedMark))) return true;
    return std::ranges::any_of(kFiles, [](std::string_view name) {
        const std::string path = SaveFolder::PathOf(name);
        return isSealed(path) || isSealed(Storage::LastGenerationOf(path));
    });
}

// A true ordering, part by part, which the operators of `APK_VERSION` do not give: 3.1.0 is newer
// than 3.0.48 here, while 3.0.48 < 3.1.0 is false there.
bool isNewerThan(APK_VERSION version, APK_VERSION other) {
    return std::tuple(version.Major, version.Minor, version.Micro) > std::tuple(other.Major, other.Minor, other.Micro);
}

/// The version in a name such as "Global.bin.3.1.0" beside `path`, or none for any other name.
std::optional<APK_VERSION> KeptVersionOf(const std::string& path, const std::string& file) {
    const std::string prefix = std::filesystem::path(path).filename().string() + ".";
    if (!file.starts_with(prefix)) return std::nullopt;
    const std::string_view text = std::string_view(file).substr(prefix.size());
    const std::vector<std::string> parts = Strings::Split(text, '.');
    const auto isPart = [](const std::string& part) {
        const std::optional<int> number = Strings::ParseInt(part);
        return number && *number >= 0 && *number <= UINT8_MAX;
    };
    if (parts.size() != 3 || !std::ranges::all_of(parts, isPart)) return std::nullopt;
    // The three parts have been checked, so this does not throw. A leading zero is lost on the way
    // back to text: "03.1.0" would become "3.1.0" and is refused below.
    const APK_VERSION version = APK_VERSION::Parse(text);
    // Only the name that a version gives itself: not "Global.bin.last", nor "Global.bin.3.1.0.damaged".
    if (version.ToString() != text) return std::nullopt;
    return version;
}

/// Keeps the newest `Storage::kKeptAside` copies that newer versions left of the file, as with those set aside.
void RemoveOlderKeptVersions(const std::string& path) {
    std::vector<std::pair<APK_VERSION, std::string>> kept;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception, and nothing is removed.
    for (const auto& entry : std::filesystem::directory_iterator(Storage::PathOf(path).parent_path(), error)) {
        const std::string file = entry.path().filename();
        if (const std::optional<APK_VERSION> version = KeptVersionOf(path, file))
            kept.emplace_back(*version, (folder / file).string());
    }
    // Newest first, so that the copies past the limit are the oldest: 3.0.50, 3.2.0 and 3.1.0
    // become 3.2.0, 3.1.0, 3.0.50.
    std::ranges::sort(kept, [](const auto& one, const auto& other) { return isNewerThan(one.first, other.first); });
    for (size_t at = Storage::kKeptAside; at < kept.size(); ++at) {
        Log::Line(fmt::format("{} is removed: newer copies of {} are kept", kept[at].second, path));
        Storage::Remove(kept[at].second);
    }
}

/// Gives every file from before trailers its trailer, and then marks the folder, which it makes private too. Throws
/// when a write fails.
void SealFolder() {
    Storage::MakePrivate(SaveFolder::kName);
    for (const std::string_view name : kFiles) {
        const std::string path = SaveFolder::PathOf(name);
        const std::optional<std::string> bytes = Storage::Read(path);
        std::string_view contents;
        // A file that is missing, damaged or already sealed is passed over. Sealing a damaged one
        // would give it a matching checksum and hide the damage from the next load.
        if (bytes && Seal::Open(*bytes, contents) == Seal::State::eUnsealed) Storage::Write(path, Seal::Sealed(*bytes));
    }
    Storage::Write(SaveFolder::PathOf(kSealedMark), "");
}

/// Reads the record and gives the version that wrote it.
APK_VERSION ReadRecord(std::string_view contents, IBinarySaveAble& record, bool isUnsealed = false) {
    BinaryReader reader{std::string(contents)};
    const FileHeader header(reader.ReadString(), NativePlugin::GetVersionName());
    // Refused before the record is touched: without a trailer 3.0.48 still passes, but 3.0.49 does
    // not. `ReadWhatIsLeft` leaves `isUnsealed` false, so this check does not stop it.
    if (isUnsealed && isNewerThan(header.SavedVersion, kLastUnsealedVersion))
        throw std::runtime_error("it has been cut short");
    record.ReadBinary(reader, header);
    return header.SavedVersion;
}

/// What a damaged file still holds, for the fields that a new game leaves as they are.
void ReadWhatIsLeft(const std::string& path, IBinarySaveAble& record) {
    if (!Storage::Exists(path)) return;
    int error = 0;
    const std::optional<std::string> bytes = Storage::Read(path, error, Save::kMostBytes);
    if (!bytes) return;
    std::string_view contents = *bytes;
    // The verdict does not matter here, since the file is already known to be bad; the call is
    // only for the contents without their trailer.
    Seal::Open(*bytes, contents);
    try {
        ReadRecord(contents, record);
    } catch (const std::exception& fault) {
        // What was read before the fault stays.
        Log::Line(fmt::format("{} holds a part of its record: {}", path, fault.what()));
    }
}

}  // namespace

Save::Reading Save::i_TryRead(const std::string& path, IBinarySaveAble& record, bool isSealRequired, int& error) {
    const std::optional<std::string> bytes = Storage::Read(path, error, kMostBytes);
    if (!bytes && error == ENOENT) return Reading::eMissing;
    // Too large or not a plain file is no passing failure of the disk: it goes on into the try
    // block and ends as `eDamaged`, like a bad checksum.
    if (!bytes && error != EFBIG && error != File::kNotAFile) return Reading::eFailed;
    try {
        if (!bytes) throw std::runtime_error(error == EFBIG ? "it is too large" : "it is not a plain file");
        std::string_view contents = *bytes;
        const Seal::State state = Seal::Open(*bytes, contents);
        if (state == Seal::State::eDamaged) throw std::runtime_error("its checksum does not match");
        if (state == Seal::State::eUnsealed && isSealRequired) throw std::runtime_error("it has been cut short");
        // A reader that throws midway leaves the record half filled, so the callers reset it after
        // any result but `eRead`.
        const APK_VERSION version = ReadRecord(contents, record, state == Seal::State::eUnsealed);
        // The bytes are kept as they were read, so that `i_KeepNewer` can write the copy later
        // without reading the file again.
        if (isNewerThan(version, APK_VERSION::Parse(NativePlugin::GetVersionName())))
            m_NewerFiles[path] = {version.ToString(), *bytes};
        return Reading::eRead;
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("{} cannot be read: {}", path, error.what()));
        return Reading::eDamaged;
    }
}

void Save::i_ReadBinaryFile(std::string_view name, IBinarySaveAble& record) {
    const std::string path = SaveFolder::PathOf(name);
    m_ResetFiles.erase(std::string(name));
    if (i_ReadNewGeneration(path, record)) return;
    int error = 0;
    const Reading current = i_TryRead(path, record, isSealedFolder(), error);
    if (current == Reading::eRead) return;

    // The generation before.
    record.FirstGameInit();
    // The last generation needs a trailer whatever the state of the folder, because
    // `i_WritePending` seals the folder before its write makes a file the last generation.
    int lastError = 0;
    const Reading last = i_TryRead(Storage::LastGenerationOf(path), record, true, lastError);
    if (last == Reading::eRead) {
        if (current == Reading::eFailed) return i_SaveBesideUnread(name, error);
        Log::Warning(fmt::format("{} is restored from its last good generation", path));
        if (current == Reading::eDamaged) i_SetAside(path);
        // The last generation is the only good copy at this point, so the write is told not to
        // replace it.
        return i_Write(name, record, false);
    }
    if (current == Reading::eFailed) i_LeaveUnread(name, error);
    if (last == Reading::eFailed && current != Reading::eFailed) i_LeaveUnread(name, lastError);
    // Nothing is written on this path, as `i_LeaveUnread` has barred the file. If the file is
    // damaged and its last generation gives EIO, both stay where they are and the run plays a new
    // game.
    if (current == Reading::eFailed || last == Reading::eFailed) return record.FirstGameInit();
    i_Reset(name, record, current == Reading::eDamaged, last == Reading::eDamaged);
}

bool Save::i_ReadNewGeneration(const std::string& path, IBinarySaveAble& record) {
    const std::string fresh = Storage::NewGenerationOf(path);
    if (!Storage::Exists(fresh)) return false;
    int error = 0;
    const std::optional<std::string> bytes = Storage::Read(fresh, error, kMostBytes);
    std::string_view contents;
    // One that is cut was being written at a kill, and the file is older but whole.
    if (!bytes || Seal::Open(*bytes, contents) != Seal::State::eSound) return false;
    // A sound trailer does not mean that the reader accepts the contents. If it refuses them, the
    // record is cleared again before the older files are tried.
    if (i_TryRead(fresh, record, true, error) != Reading::eRead) {
        record.FirstGameInit();
        return false;
    }
    // `i_TryRead` noted the bytes under the name of the new generation, but `i_KeepNewer` looks
    // them up under the file's own path.
    if (const auto newer = m_NewerFiles.extract(fresh)) m_NewerFiles[path] = newer.mapped();
    Log::Warning(fmt::format("{} is read from its new generation, which a failed rename kept from its place", path));
    try {
        Storage::Promote(path);
    } catch (const std::exception& failure) {
        // The next write replaces it, with newer bytes.
        SaveFolder::LogWriteFailure(path, failure);
    }
    return true;
}

void Save::i_LeaveUnread(std::string_view name, int error) {
    const std::string path = SaveFolder::PathOf(name);
    SaveFolder::Warn(fmt::format("{} cannot be read now ({}); it is kept as it is", path, std::strerror(error)));
    m_UnreadableFiles.insert(path);
    m_Notices.push_back({Notice::Kind::eUnreadable, std::string(name), {}, error});
}

void Save::i_SaveBesideUnread(std::string_view name, int error) {
    const std::string path = SaveFolder::PathOf(name);
    Log::Warning(
        fmt::format("{} cannot be read ({}); play goes on from its last generation, and the file is moved "
                    "aside at the next save",
                    path, std::strerror(error)));
    m_FilesToMoveAside.insert(path);
    m_Notices.push_back({Notice::Kind::eReadFromLast, std::string(name), {}, error});
}

std::string Save::i_SetAside(const std::string& path) {
    std::string setAside;
    // A file that cannot be moved now is noted, and `i_WritePending` tries again before it writes.
    if (!Storage::SetAside(path, &setAside)) m_FilesToSetAside.insert(path);
    return setAside;
}

void Save::i_SetAsideDamagedLast(const std::string& path, bool isSealRequired) {
    const std::string last = Storage::LastGenerationOf(path);
    // The disk is read for this only once for each file; later writes of the run stop here.
    if (m_CheckedLasts.contains(last)) return;
    int error = 0;
    const std::optional<std::string> bytes = Storage::Read(last, error, kMostBytes);
    // Nothing that could not be read is written over: it goes aside as it is.
    if (!bytes && File::isPassing(error)) {
        Log::Warning(fmt::format("{} cannot be read ({}); it is set aside before the save takes its place", last,
                                 std::strerror(error)));
        // The throw is caught in `i_WritePending`: the new bytes stay pending and the last
        // generation is not replaced.
        if (!Storage::SetAside(last, nullptr, Storage::Why::eUnreadable))
            throw std::runtime_error(last + " cannot be read and cannot be set aside");
        m_CheckedLasts.insert(last);
        return;
    }
    std::string_view contents;
    const Seal::State state = bytes ? Seal::Open(*bytes, contents) : Seal::State::eSound;
    // A missing trailer counts as damage only if the folder was sealed before this write. In a
    // folder from 3.0.48 or earlier it is normal.
    const bool isDamaged = bytes ? state == Seal::State::eDamaged || (state == Seal::State::eUnsealed && isSealRequired)
                                 : error == EFBIG || error == File::kNotAFile;
    if (isDamaged) {
        Log::Warning(fmt::format("{} is damaged; it is set aside before the save takes its place", last));
        if (!Storage::SetAside(last)) throw std::runtime_error(last + " is damaged and cannot be set aside");
    }
    m_CheckedLasts.insert(last);
}

void Save::i_Reset(std::string_view name, IBinarySaveAble& record, bool isCurrentDamaged, bool isLastDamaged) {
    const std::string path = SaveFolder::PathOf(name);
    const std::string last = Storage::LastGenerationOf(path);
    // Neither generation was there, so this is a new game and not a loss: the player gets no
    // notice and `isReset` stays false.
    if (!isCurrentDamaged && !isLastDamaged) {
        record.FirstGameInit();
        return i_Write(name, record, false);
    }
    // What the damaged file still holds stays where it is sane; the bytes themselves are kept aside, both
    // generations, and never written over.
    ReadWhatIsLeft(isCurrentDamaged ? path : last, record);
    record.ResetAfterDamage();
    m_ResetFiles.insert(std::string(name));
    std::string setAside;
    // The files are moved only now, because `ReadWhatIsLeft` had to find them under their own
    // names.
    if (isCurrentDamaged && Storage::Exists(path)) setAside = i_SetAside(path);
    if (isLastDamaged && Storage::Exists(last)) {
        const std::string lastSetAside = i_SetAside(last);
        // The notice has room for one path: that of the current file, or of the last generation
        // when the current one was not moved.
        if (setAside.empty()) setAside = lastSetAside;
    }
    m_Notices.push_back({Notice::Kind::eReset, std::string(name), Storage::PathOf(setAside).string(), 0});
    i_Write(name, record, false);
}

void Save::i_WriteBinaryFile(std::string_view name, IBinarySaveAble& record) {
    i_Write(name, record, true);
}

void Save::i_Write(std::string_view name, IBinarySaveAble& record, bool isKeepingLast) {
    const std::string path = SaveFolder::PathOf(name);
    // What failed before goes first, so that a moment of a bad disk costs no file for the rest of the run.
    i_RetryPending(path);
    // This comes before the record is turned into bytes, so a barred file gets no pending entry
    // and is not retried.
    if (m_UnreadableFiles.contains(path)) return Log::Line(fmt::format("{} is not saved in this run", path));
    BinaryWriter writer;
    writer.WriteString(NativePlugin::GetVersionName());
    record.WriteBinary(writer);
    // An entry that is still waiting is used again: the newer bytes replace the old ones, while
    // `hasFailed` stays, so a second failure in a row is noticed.
    Pending& pending = m_Pending[path];
    pending.bytes = Seal::Sealed(writer.Bytes());
    pending.isKeepingLast = isKeepingLast;
    i_WritePending(path);
}

bool Save::i_WritePending(const std::string& path) {
    Pending& pending = m_Pending.at(path);
    try {
        for (const std::string& file : {path, Storage::LastGenerationOf(path)}) {
            if (!m_FilesToSetAside.contains(file)) continue;
            if (!Storage::SetAside(file)) throw std::runtime_error("The damaged file cannot be set aside");
            m_FilesToSetAside.erase(file);
            // What was damaged must not become the last generation, and a good last generation
            // must not be replaced. The flag is stored in the entry, so it also holds for a retry.
            pending.isKeepingLast = false;
        }
        i_KeepNewer(path);
        Storage::Keep keep = pending.isKeepingLast ? Storage::Keep::eLastGeneration : Storage::Keep::eNothing;
        if (m_FilesToMoveAside.contains(path)) {
            // The last generation is what the run was read from, and stays.
            if (Storage::SetAside(path, nullptr, Storage::Why::eUnreadable)) {
                m_FilesToMoveAside.erase(path);
            } else {
                // The unread file still has its name, so the bytes go beside it, where
                // `i_ReadNewGeneration` finds them at the next load. The path stays in the set,
                // and the next write tries the move again.
                keep = Storage::Keep::eBeside;
            }
        }
        // Asked before `SealFolder` runs: afterwards the answer would be true, and an old last
        // generation without a trailer would be taken for damaged.
        const bool isSealedBefore = isSealedFolder();
        if (keep == Storage::Keep::eLastGeneration) i_SetAsideDamagedLast(path, isSealedBefore);
        // The other files need their trailers before this one is written, since a single sealed
        // file is enough for `isSealedFolder`, and those without would then count as cut.
        if (!isSealedBefore) SealFolder();
        Storage::Write(path, pending.bytes, keep);
        // This is the last step because it ends the life of `pending`, which the handler below
        // still uses. Any throw before it leaves the bytes waiting.
        m_Pending.erase(path);
        return true;
    } catch (const std::exception& error) {
        SaveFolder::LogWriteFailure(path, error);
        m_LastFailure = error.what();
        const auto* failure = dynamic_cast<const std::system_error*>(&error);
        m_LastError = failure ? failure->code().value() : 0;
        // One failure is made good by the next save; the player hears of the second.
        if (!std::exchange(pending.hasFailed, true)) return false;
        // One notice serves the whole run: if Global.bin has failed twice, HighScore.bin failing
        // twice adds none.
        if (std::exchange(m_HasWriteFailed, true)) return false;
        const std::string name = std::filesystem::path(path).filename();
        m_Notices.push_back({Notice::Kind::eWriteFailed, name, {}, m_LastError});
        return false;
    }
}

void Save::i_RetryPending(const std::string& except) {
    // The paths are copied first, because `i_WritePending` erases entries from `m_Pending` and
    // would break a loop over it.
    std::vector<std::string> paths;
    for (const auto& [path, pending] : m_Pending) {
        if (path != except) paths.push_back(path);
    }
    for (const std::string& path : paths) {
        if (i_WritePending(path)) Log::Line(fmt::format("{} is saved at last", path));
    }
}

void Save::i_KeepNewer(const std::string& path) {
    const auto newer = m_NewerFiles.find(path);
    if (newer == m_NewerFiles.end()) return;
    const std::string kept = fmt::format("{}.{}", path, newer->second.version);
    // An earlier copy from the same version is not replaced. If this write throws, the save ends
    // before it touches the newer file.
    if (!Storage::Exists(kept)) Storage::Write(kept, newer->second.bytes);
    Log::Warning(fmt::format("{} was saved by the newer version {}; it is kept as {} before this one saves over it",
                             path, newer->second.version, kept));
    RemoveOlderKeptVersions(path);
    // Forgotten only once the copy exists, so a failed try is repeated at the next write, and
    // later saves make no more copies.
    m_NewerFiles.erase(newer);
}

void Save::Flush() {
    // Failures do not come out of here as exceptions; they stay in `m_Pending`, where `isSaved`
    // sees them.
    i_RetryPending({});
}

int Save::FlushAtQuit() {
    Flush();
    if (m_Pending.empty()) return 0;
    std::string files;
    for (const auto& [path, pending] : m_Pending) files += (files.empty() ? "" : ", ") + path;
    // A folder that could not be written from the start has been told of already.
    if (!Storage::isWritable()) {
        Log::Line(fmt::format("Nothing was saved as the game quit ({}): {}", files, m_LastFailure));
        return 0;
    }
    Log::Warning(fmt::format("The game could not be saved as it quit ({}): {}", files, m_LastFailure));
    // The error is that of the latest failed write. It is 0 when the exception carried no system
    // code, as when a damaged file could not be set aside, and EIO stands in for it.
    return m_LastError != 0 ? m_LastError : EIO;
}

bool Save::isSaved(std::string_view name) const {
    // Only a waiting write makes this false. A file that has not been written in this run, or that
    // `i_Write` skips as unreadable, has no entry and gives true.
    return !m_Pending.contains(SaveFolder::PathOf(name));
}

bool Save::isUnreadable(std::string_view name) const {
    return m_UnreadableFiles.contains(SaveFolder::PathOf(name));
}

void Save::DestroyDataFile(std::string_view name) {
    Storage::Remove(SaveFolder::PathOf(name));
}

void Save::AllDelete() {
    // The mark goes with the folder, so the next write finds it unsealed and runs `SealFolder`
    // again.
    Storage::Remove(SaveFolder::kName);
}

}  // namespace fluffin
