#include "frame/save/Save.h"

#include <cstring>

#include "frame/NativePlugin.h"
#include "frame/save/SaveFolder.h"
#include "platform/core/Log.h"
#include "platform/files/BinaryReader.h"
#include "platform/files/BinaryWriter.h"
#include "platform/files/Seal.h"
#include "platform/files/Storage.h"

namespace fluffin {
namespace {

/// Present once the files carry trailers: from then on a file without one has been cut.
constexpr std::string_view kSealedMark = "Sealed";

bool isSealedFolder() {
    return Storage::Exists(SaveFolder::PathOf(kSealedMark));
}

/// Gives every file from before trailers its trailer, and then marks the folder, which it makes private too. Throws
/// when a write fails.
void SealFolder() {
    Storage::MakePrivate(SaveFolder::kName);
    for (const std::string_view name :
         {Save::kGlobal, Save::kPetModel, Save::kHistoryData, Save::kHighScore, Save::kConnectLogin, Save::kCharageData,
          Save::kTimeDifference, Save::kVideoAdsTracking}) {
        const std::string path = SaveFolder::PathOf(name);
        const std::optional<std::string> bytes = Storage::Read(path);
        std::string_view contents;
        if (bytes && Seal::Open(*bytes, contents) == Seal::State::eUnsealed) Storage::Write(path, Seal::Sealed(*bytes));
    }
    Storage::Write(SaveFolder::PathOf(kSealedMark), "");
}

void ReadRecord(std::string_view contents, IBinarySaveAble& record) {
    BinaryReader reader{std::string(contents)};
    const FileHeader header(reader.ReadString(), NativePlugin::GetVersionName());
    record.ReadBinary(reader, header);
}

/// What a damaged file still holds, for the fields that a new game leaves as they are.
void ReadWhatIsLeft(const std::string& path, IBinarySaveAble& record) {
    int error = 0;
    const std::optional<std::string> bytes = Storage::Read(path, error, Save::kMostBytes);
    if (!bytes) return;
    std::string_view contents = *bytes;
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
    if (!bytes && error != EFBIG) return Reading::eFailed;
    try {
        if (!bytes) throw std::runtime_error("it is too large");
        std::string_view contents = *bytes;
        const Seal::State state = Seal::Open(*bytes, contents);
        if (state == Seal::State::eDamaged) throw std::runtime_error("its checksum does not match");
        if (state == Seal::State::eUnsealed && isSealRequired) throw std::runtime_error("it has been cut short");
        ReadRecord(contents, record);
        return Reading::eRead;
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("{} cannot be read: {}", path, error.what()));
        return Reading::eDamaged;
    }
}

void Save::i_ReadBinaryFile(std::string_view name, IBinarySaveAble& record) {
    const std::string path = SaveFolder::PathOf(name);
    m_ResetFiles.erase(std::string(name));
    int error = 0;
    const Reading current = i_TryRead(path, record, isSealedFolder(), error);
    if (current == Reading::eRead) return;
    if (current == Reading::eFailed) i_LeaveUnread(name, error);

    // The generation before.
    record.FirstGameInit();
    int lastError = 0;
    const Reading last = i_TryRead(Storage::LastGenerationOf(path), record, true, lastError);
    if (last == Reading::eRead) {
        if (current == Reading::eFailed) return;
        Log::Warning(fmt::format("{} is restored from its last good generation", path));
        if (current == Reading::eDamaged && !Storage::SetAside(path)) m_FilesToSetAside.insert(path);
        return i_Write(name, record, false);
    }
    if (last == Reading::eFailed && current != Reading::eFailed) i_LeaveUnread(name, lastError);
    if (current == Reading::eFailed || last == Reading::eFailed) return record.FirstGameInit();
    i_Reset(name, record, current == Reading::eDamaged || last == Reading::eDamaged);
}

void Save::i_LeaveUnread(std::string_view name, int error) {
    const std::string path = SaveFolder::PathOf(name);
    Log::Warning(fmt::format("{} cannot be read now ({}); it is kept as it is", path, std::strerror(error)));
    m_UnreadableFiles.insert(path);
    m_Notices.push_back({Notice::Kind::eUnreadable, std::string(name), {}, error});
}

void Save::i_Reset(std::string_view name, IBinarySaveAble& record, bool isDamaged) {
    const std::string path = SaveFolder::PathOf(name);
    if (isDamaged && Storage::Exists(path)) ReadWhatIsLeft(path, record);
    if (isDamaged) {
        m_ResetFiles.insert(std::string(name));
        std::string setAside;
        const std::string last = Storage::LastGenerationOf(path);
        if (Storage::Exists(path)) {
            if (!Storage::SetAside(path, &setAside)) m_FilesToSetAside.insert(path);
        } else {
            Storage::SetAside(last, &setAside);
        }
        m_Notices.push_back({Notice::Kind::eReset, std::string(name), Storage::PathOf(setAside).string(), 0});
    }
    record.FirstGameInit();
    i_Write(name, record, false);
}

void Save::i_WriteBinaryFile(std::string_view name, IBinarySaveAble& record) {
    i_Write(name, record, true);
}

void Save::i_Write(std::string_view name, IBinarySaveAble& record, bool isKeepingLast) {
    const std::string path = SaveFolder::PathOf(name);
    if (m_UnreadableFiles.contains(path)) return Log::Line(fmt::format("{} is not saved in this run", path));
    try {
        if (m_FilesToSetAside.contains(path)) {
            if (!Storage::SetAside(path)) throw std::runtime_error("The damaged file cannot be set aside");
            m_FilesToSetAside.erase(path);
            isKeepingLast = false;
        }
        BinaryWriter writer;
        writer.WriteString(NativePlugin::GetVersionName());
        record.WriteBinary(writer);
        if (!isSealedFolder()) SealFolder();
        Storage::Write(path, Seal::Sealed(writer.Bytes()),
                       isKeepingLast ? Storage::Keep::eLastGeneration : Storage::Keep::eNothing);
    } catch (const std::exception& error) {
        SaveFolder::LogWriteFailure(name, error);
        if (std::exchange(m_HasWriteFailed, true)) return;
        const auto* failure = dynamic_cast<const std::system_error*>(&error);
        m_Notices.push_back({Notice::Kind::eWriteFailed, std::string(name), {}, failure ? failure->code().value() : 0});
    }
}

void Save::DestroyDataFile(std::string_view name) {
    Storage::Remove(SaveFolder::PathOf(name));
}

void Save::AllDelete() {
    Storage::Remove(SaveFolder::kName);
}

}  // namespace fluffin
