#include "frame/save/Save.h"

#include "frame/NativePlugin.h"
#include "frame/save/SaveFolder.h"
#include "platform/core/Log.h"
#include "platform/files/BinaryReader.h"
#include "platform/files/BinaryWriter.h"
#include "platform/files/Storage.h"

namespace fluffin {
namespace {

bool TryRead(const std::string& path, IBinarySaveAble& record) {
    std::optional<std::string> bytes = Storage::Read(path);
    if (!bytes) return false;
    try {
        BinaryReader reader(std::move(*bytes));
        const FileHeader header(reader.ReadString(), NativePlugin::GetVersionName());
        record.ReadBinary(reader, header);
        return true;
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("{} cannot be read: {}", path, error.what()));
        return false;
    }
}

}  // namespace

void Save::i_ReadBinaryFile(std::string_view name, IBinarySaveAble& record) {
    const std::string path = SaveFolder::PathOf(name);
    if (TryRead(path, record)) return;

    if (Storage::Exists(path) && !Storage::SetAside(path)) m_FilesToSetAside.insert(path);
    record.FirstGameInit();
    i_WriteBinaryFile(name, record);
}

void Save::i_WriteBinaryFile(std::string_view name, IBinarySaveAble& record) {
    const std::string path = SaveFolder::PathOf(name);
    try {
        if (m_FilesToSetAside.contains(path)) {
            if (!Storage::SetAside(path)) throw std::runtime_error("The unreadable file cannot be set aside");
            m_FilesToSetAside.erase(path);
        }
        BinaryWriter writer;
        writer.WriteString(NativePlugin::GetVersionName());
        record.WriteBinary(writer);
        Storage::Write(path, writer.Bytes());
    } catch (const std::exception& error) {
        SaveFolder::LogWriteFailure(name, error);
    }
}

void Save::DestroyDataFile(std::string_view name) {
    Storage::Remove(SaveFolder::PathOf(name));
}

void Save::AllDelete() {
    Storage::Remove(SaveFolder::kName);
}

}  // namespace fluffin
