#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A trailer after a file's bytes by which a damaged or cut file is told from a sound one: a mark, the length of
/// the bytes before it and their CRC-32C, each little-endian. A reader that stops at the end of its record never
/// sees it.
namespace fluffin::Seal {

constexpr size_t kSize = 12;

enum class State {
    eSound,
    /// No trailer at all: a file from before there were trailers, or one cut short.
    eUnsealed,
    /// A trailer whose length or checksum does not match.
    eDamaged,
};

uint32_t Crc32c(std::string_view bytes);
std::string Sealed(std::string_view bytes);
/// The state of `file`, and the bytes before its trailer in `contents` when it has one.
State Open(std::string_view file, std::string_view& contents);

}  // namespace fluffin::Seal
