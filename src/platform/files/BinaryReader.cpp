/*
 * Decodes values from a byte string, front to back. Each read takes its bytes through Take, which
 * has Require check the remaining length before the position moves.
 */
#include "platform/files/BinaryReader.h"

#include <bit>

namespace fluffin {

uint8_t BinaryReader::ReadByte() {
    return static_cast<uint8_t>(Take(1).front());
}

int32_t BinaryReader::ReadInt32() {
    return static_cast<int32_t>(ReadLittleEndian(sizeof(int32_t)));
}

int64_t BinaryReader::ReadInt64() {
    return static_cast<int64_t>(ReadLittleEndian(sizeof(int64_t)));
}

float BinaryReader::ReadFloat() {
    return std::bit_cast<float>(ReadInt32());
}

std::string BinaryReader::ReadString() {
    uint64_t count = 0;
    // Five groups at most, lowest first; a byte below 0x80 is the last. AC 02 gives 0x2C + (2 <<
    // 7) = 300.
    for (int shift = 0; shift < 32; shift += 7) {
        const uint8_t group = ReadByte();
        count |= static_cast<uint64_t>(group & 0x7f) << shift;
        if (group < 0x80) return std::string(Take(count));
    }
    throw Error("a text's length does not end");
}

DateTime BinaryReader::ReadDateTime() {
    try {
        return DateTime::FromBinary(ReadInt64());
    } catch (const std::out_of_range& error) {
        // Turned into Error so that callers have one type to catch for bad bytes.
        throw Error(error.what());
    }
}

int BinaryReader::ReadCount(size_t elementSize) {
    const int count = std::max(ReadInt32(), 0);
    // Only checks and takes nothing: a count of 1000 with elementSize 4 needs 4000 bytes to be
    // left.
    Require(static_cast<uint64_t>(count) * elementSize);
    return count;
}

void BinaryReader::Require(uint64_t byteCount) {
    if (byteCount <= Remaining()) return;
    m_Position = m_Bytes.size();
    throw Error("the record ends early");
}

std::string_view BinaryReader::Take(uint64_t byteCount) {
    Require(byteCount);
    const auto taken = std::string_view(m_Bytes).substr(m_Position, byteCount);
    m_Position += byteCount;
    return taken;
}

uint64_t BinaryReader::ReadLittleEndian(int byteCount) {
    const std::string_view bytes = Take(byteCount);
    uint64_t value = 0;
    // Without the inner cast, a byte from 0x80 up could extend its sign over the higher bits.
    for (int i = 0; i < byteCount; ++i) value |= static_cast<uint64_t>(static_cast<uint8_t>(bytes[i])) << (8 * i);
    return value;
}

}  // namespace fluffin
