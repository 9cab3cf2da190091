#pragma once

namespace fluffin {

/// The number of an enumeration's value, to index a table with or to save.
template <class Enum>
constexpr int ToInt(Enum value) {
    return static_cast<int>(value);
}

}  // namespace fluffin
