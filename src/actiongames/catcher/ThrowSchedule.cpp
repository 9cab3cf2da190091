/*
 * Decides in each call whether a toy is thrown, draws its kind, place and speed, and then lets the
 * level rise by at most one.
 */
#include "actiongames/catcher/ThrowSchedule.h"

#include <array>

#include "frame/Controls.h"

namespace fluffin {
namespace {

struct Level {
    int catchesNeeded;
    int kinds;
    float ticksBetweenThrows;
};

// The second row reads: from 3 catches on, three kinds, with 67.5 ticks between throws.
constexpr std::array<Level, 5> kLevels = {{{0, 2, 90}, {3, 3, 67.5f}, {10, 4, 52.5f}, {15, 5, 45}, {25, 5, 67.5f}}};
/// It throws faster, to a steady beat, and once more within each beat.
constexpr int kLastLevel = kLevels.size() - 1;
constexpr float kExtraThrowTicks = 45;
constexpr float SONIC_RATE = 1.5f;

/// By toy.
constexpr std::array<float, 5> kRiseSpeeds = {4, 3.5f, 5, 5.5f, 6};
constexpr float kStartY = -400;
constexpr float kWidestX = 180;

/// From the sides a boomerang curves back to the middle.
float BoomerangDrift(float x) {
    constexpr float kSideX = 80, kSideDrift = 1.1f, kMiddleDrift = 0.6f;
    // Thrown from x = 120, it drifts by -1.1 a frame.
    if (std::abs(x) > kSideX) return std::copysign(kSideDrift, -x);
    return Random::Range(0, 2) == 0 ? kMiddleDrift : -kMiddleDrift;
}

ToyThrow DrawThrow(int level) {
    const int kind = Random::Range(0, kLevels.at(level).kinds);
    const auto toy = static_cast<eCATCH_ITEMCODE>(eFrisbee + kind);
    const float x = Random::Range(-kWidestX, kWidestX);
    // On the last level a frisbee rises by 4 * 1.5 = 6 a frame.
    const float rise = kRiseSpeeds.at(kind) * (level == kLastLevel ? SONIC_RATE : 1);
    return {toy, {x, kStartY}, {toy == eBoomerang ? BoomerangDrift(x) : 0, rise}};
}

}  // namespace

std::optional<ToyThrow> ThrowSchedule::i_ThrowRottery(bool isSkyEmpty, int catches) {
    std::optional<ToyThrow> due;
    if (isThrowDue(isSkyEmpty)) due = DrawThrow(m_Level);
    if (m_Level < kLastLevel && catches >= kLevels.at(m_Level + 1).catchesNeeded) ++m_Level;
    return due;
}

bool ThrowSchedule::isThrowDue(bool isSkyEmpty) {
    const float before = m_ThrowSpanCount;
    const bool isSteady = m_Level == kLastLevel;
    // CountTicks stands first because it has to advance the count in every call. Before the last
    // level an empty sky brings the next throw forward.
    if (CountTicks(m_ThrowSpanCount, kLevels.at(m_Level).ticksBetweenThrows) || (isSkyEmpty && !isSteady)) {
        m_ThrowSpanCount = 0;
        return true;
    }
    // True only in the frame in which the count passes 45. The count isn't reset, so the regular
    // throw still follows at 67.5.
    return isSteady && before < kExtraThrowTicks && m_ThrowSpanCount >= kExtraThrowTicks;
}

}  // namespace fluffin
