/*
 * Draws 32 random hexadecimal digits, then overwrites two, so that the text is marked as a version
 * 4 GUID.
 */
#include "platform/core/Guid.h"

#include "platform/core/Random.h"

namespace fluffin::Guid {

std::string NewText() {
    constexpr char kDigits[] = "0123456789abcdef";
    constexpr size_t kVersionAt = 12;
    constexpr size_t kVariantAt = 16;

    std::string text(32, '0');
    for (char& digit : text) digit = kDigits[Random::Range(0, 16)];
    text[kVersionAt] = '4';
    // One of 8, 9, a and b.
    text[kVariantAt] = kDigits[Random::Range(8, 12)];
    return text;
}

}  // namespace fluffin::Guid
