#pragma once

#include <iterator>
#include <numeric>
#include <vector>

#include "platform/core/Random.h"

namespace fluffin {

/// The numbers 0 to `count` - 1.
inline std::vector<int> NumbersBelow(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

/// A random entry of `lots`, which must not be empty.
template <class Lots>
const auto& AnyOf(const Lots& lots) {
    return lots.at(Random::Range(0, static_cast<int>(std::size(lots))));
}

/// Removes a random entry from `lots`, which must not be empty, and returns it.
template <class T>
T DrawLot(std::vector<T>& lots) {
    const auto drawn = lots.begin() + Random::Range(0, static_cast<int>(lots.size()));
    T lot = std::move(*drawn);
    lots.erase(drawn);
    return lot;
}

}  // namespace fluffin
