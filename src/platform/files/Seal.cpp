/*
 * Sealed appends a fixed trailer and Open checks it from the file's end, so both must agree on its
 * order and on kSize, the mark plus two 4-byte numbers.
 */
#include "platform/files/Seal.h"

#include <array>

namespace fluffin::Seal {
namespace {

constexpr std::string_view kMark = "\xf1\x5e\xa1\x0d";
// The polynomial with its bits reversed, to match the right shifts in MakeTable and Crc32c.
constexpr uint32_t kCastagnoli = 0x82f63b78;

constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t index = 0; index < table.size(); ++index) {
        uint32_t value = index;
        for (int bit = 0; bit < 8; ++bit) value = (value >> 1) ^ ((value & 1) ? kCastagnoli : 0);
        table[index] = value;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();

void Append(std::string& bytes, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(value >> shift));
}

uint32_t Take(std::string_view bytes) {
    uint32_t value = 0;
    for (int index = 0; index < 4; ++index) {
        // Without the uint8_t cast, a byte from 0x80 up would spread its sign over the higher bits
        // where char is signed.
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[index])) << (8 * index);
    }
    return value;
}

}  // namespace

uint32_t Crc32c(std::string_view bytes) {
    uint32_t crc = ~0u;
    for (const char byte : bytes) crc = kTable[(crc ^ static_cast<uint8_t>(byte)) & 0xff] ^ (crc >> 8);
    return ~crc;
}

std::string Sealed(std::string_view bytes) {
    std::string sealed(bytes);
    sealed += kMark;
    Append(sealed, static_cast<uint32_t>(bytes.size()));
    Append(sealed, Crc32c(bytes));
    return sealed;
}

State Open(std::string_view file, std::string_view& contents) {
    // The size is tested first, since the subtraction would wrap round on a shorter file.
    if (file.size() < kSize || file.substr(file.size() - kSize, kMark.size()) != kMark) return State::eUnsealed;
    // A view into `file`, set for a damaged file too. Of 20 bytes it takes 8; the length is then
    // at 12 and the checksum at 16.
    contents = file.substr(0, file.size() - kSize);
    const std::string_view trailer = file.substr(contents.size() + kMark.size());
    const bool isSound = Take(trailer) == contents.size() && Take(trailer.substr(4)) == Crc32c(contents);
    return isSound ? State::eSound : State::eDamaged;
}

}  // namespace fluffin::Seal
