#pragma once

#include <cstdint>

#include "frame/save/IBinarySaveAble.h"
#include "platform/files/BinaryReader.h"
#include "platform/files/BinaryWriter.h"

namespace fluffin {

/// Hands out numbers that never repeat, as long as the record is saved.
class UserIDGenerator : public IBinarySaveAble {
public:
    /// These and the numbers between them are never handed out.
    static constexpr int64_t UnusedIDBegin = 100000000;
    static constexpr int64_t UnusedIDEnd = 100001000;

    int64_t NewID() { return ++m_LastID; }

    void FirstGameInit() override { *this = {}; }
    void WriteBinary(BinaryWriter& writer) override { writer.WriteInt64(m_LastID); }
    void ReadBinary(BinaryReader& reader, const FileHeader&) override { m_LastID = reader.ReadInt64(); }

private:
    int64_t m_LastID = UnusedIDEnd + 1;
};

}  // namespace fluffin
