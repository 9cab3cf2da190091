#pragma once

#include <array>

#include "pet/record/PetRecord.h"

namespace fluffin {

/// Fullness, happiness, cleanliness and health, in the order of the care buttons. Each runs from 0 to 100.
inline std::array<float, 4> CareGaugesOf(const PetRecord& pet) {
    return {pet.GetNowHangryPoint(), pet.GetNowHappyPoint(), pet.GetNowPurityPoint(), pet.GetNowHealthPoint()};
}

/// How the pet is doing: 0 critical, 1 low (ill), 2 fine or 3 full.
constexpr int GaugeLevel(float points) {
    constexpr float kCriticalBelow = 20;
    return (points >= kCriticalBelow) + (points >= PetRecord::kIllBelow) + (points >= PetRecord::kFullGauge);
}

/// The frame of a gauge's bar, whose colour tells its level.
constexpr int GaugeFrame(float points) {
    constexpr int kCriticalFrame = 16;
    return kCriticalFrame + GaugeLevel(points);
}

/// How much of its bar a gauge fills.
constexpr float GaugeFill(float points) {
    return points / PetRecord::kFullGauge;
}

}  // namespace fluffin
