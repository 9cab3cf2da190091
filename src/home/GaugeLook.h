#pragma once

#include <array>

#include "pet/record/PetRecord.h"

namespace fluffin {

/// Fullness, happiness, cleanliness and health, in the order of the care buttons. Each runs from 0 to 100.
inline std::array<float, 4> CareGaugesOf(const PetRecord& pet) {
    return {pet.GetNowHangryPoint(), pet.GetNowHappyPoint(), pet.GetNowPurityPoint(), pet.GetNowHealthPoint()};
}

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
