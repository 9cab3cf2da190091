/*
 * Turns a version name such as "3.0.48" into its three numbers and back.
 */
#include "frame/save/APK_VERSION.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/Strings.h"

namespace fluffin {

APK_VERSION APK_VERSION::Parse(std::string_view text) {
    const std::vector<std::string> parts = Strings::Split(text, '.');
    const auto part = [&](std::size_t index) {
        const std::optional<int> number = index < parts.size() ? Strings::ParseInt(parts[index]) : std::nullopt;
        if (!number || *number < 0 || *number > UINT8_MAX) throw std::runtime_error("Not a version name");
        return static_cast<std::uint8_t>(*number);
    };
    return {part(0), part(1), part(2)};
}

std::string APK_VERSION::ToString() const {
    return fmt::format("{}.{}.{}", Major, Minor, Micro);
}

}  // namespace fluffin
