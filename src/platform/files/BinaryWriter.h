#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

namespace fluffin {

/// Builds the bytes of a saved record. Numbers are little-endian.
class BinaryWriter {
public:
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteByte(uint8_t value) { m_Bytes.push_back(static_cast<char>(value)); }
    void WriteInt32(int32_t value);
    void WriteInt64(int64_t value);
    void WriteFloat(float value);
    /// The byte count in 7-bit groups, then the UTF-8 bytes.
    void WriteString(std::string_view text);
    void WriteDateTime(DateTime time) { WriteInt64(time.ToBinary()); }

    const std::string& Bytes() const { return m_Bytes; }

private:
    void WriteLittleEndian(uint64_t value, int byteCount);

    std::string m_Bytes;
};

}  // namespace fluffin
