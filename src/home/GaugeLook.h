#pragma once

#include <array>

namespace fluffin {

/// Fullness, happiness, cleanliness and health, in the order of the care buttons. Each runs from 0 to 100.
using CareGauges = std::array<float, 4>;

/// The frame of a gauge's bar, whose colour tells how the pet is doing.
constexpr int GaugeFrame(float points) {
    enum { kCritical = 16, kLow, kFine, kFull };
    if (points >= 100) return kFull;
    if (points >= 40) return kFine;
    return points >= 20 ? kLow : kCritical;
}

/// How much of its bar a gauge fills.
constexpr float GaugeFill(float points) {
    return points / 100;
}

}  // namespace fluffin
