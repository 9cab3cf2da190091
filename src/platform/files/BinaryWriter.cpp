/*
 * Appends values to a growing byte string in the layout that BinaryReader expects; a change to
 * either side must be matched in the other.
 */
#include "platform/files/BinaryWriter.h"

#include <bit>

namespace fluffin {

void BinaryWriter::WriteInt32(int32_t value) {
    WriteLittleEndian(static_cast<uint32_t>(value), sizeof value);
}

void BinaryWriter::WriteInt64(int64_t value) {
    WriteLittleEndian(static_cast<uint64_t>(value), sizeof value);
}

void BinaryWriter::WriteFloat(float value) {
    WriteInt32(std::bit_cast<int32_t>(value));
}

void BinaryWriter::WriteString(std::string_view text) {
    size_t count = text.size();
    // The top bit says that another group follows. For 300 the cast keeps AC, then 300 >> 7 leaves
    // 02.
    for (; count >= 0x80; count >>= 7) WriteByte(static_cast<uint8_t>(count | 0x80));
    WriteByte(static_cast<uint8_t>(count));
    m_Bytes += text;
}

void BinaryWriter::WriteLittleEndian(uint64_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) WriteByte(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace fluffin
