#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fluffin {

/// An application version such as 3.0.48.
///
/// The comparisons are not an ordering: 2.0.5 < 2.1.0 is false, and so is 1.0.30 <= 2.0.7. They decide how the
/// files that players already have are read, so they must stay as they are.
struct APK_VERSION {
    std::uint8_t Major = 0;
    std::uint8_t Minor = 0;
    std::uint8_t Micro = 0;

    /// Throws `std::runtime_error` unless the text starts with three numbers from 0 to 255.
    static APK_VERSION Parse(std::string_view text);
    std::string ToString() const;

    bool operator==(const APK_VERSION&) const = default;
    bool operator<(const APK_VERSION& other) const {
        return Major < other.Major || (Major == other.Major && Minor <= other.Minor && Micro < other.Micro);
    }
    bool operator<=(const APK_VERSION& other) const {
        return Major <= other.Major && Minor <= other.Minor && Micro <= other.Micro;
    }
    bool operator>(const APK_VERSION& other) const { return other < *this; }
    bool operator>=(const APK_VERSION& other) const { return other <= *this; }
};

}  // namespace fluffin
