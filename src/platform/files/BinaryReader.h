#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

namespace fluffin {

/// Reads what a BinaryWriter wrote, and never trusts a stored length.
class BinaryReader {
public:
    /// Thrown when the bytes end early, which leaves the reader at the end, or cannot be the value asked for.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit BinaryReader(std::string bytes) : m_Bytes(std::move(bytes)) {}

    bool ReadBool() { return ReadByte() != 0; }
    uint8_t ReadByte();
    int32_t ReadInt32();
    int64_t ReadInt64();
    float ReadFloat();
    std::string ReadString();
    DateTime ReadDateTime();
    /// A list's 32-bit count, negative read as 0. Throws when that many elements of at least `elementSize` bytes
    /// cannot follow, so the result is safe to allocate.
    int ReadCount(size_t elementSize);

    size_t Remaining() const { return m_Bytes.size() - m_Position; }
    bool isEnd() const { return Remaining() == 0; }

private:
    void Require(uint64_t byteCount);
    std::string_view Take(uint64_t byteCount);
    uint64_t ReadLittleEndian(int byteCount);

    std::string m_Bytes;
    size_t m_Position = 0;
};

}  // namespace fluffin
