/*
 * Steps and scrambles a 64-bit state to draw numbers. The functions in Random use one shared
 * generator, and a RandomGenerator built without a seed draws its seed from there, which moves the
 * shared stream on.
 */
#include "platform/core/Random.h"

#include <cmath>

namespace fluffin {
namespace {

RandomGenerator shared(1);

}  // namespace

RandomGenerator::RandomGenerator() : m_State(shared.Bits()) {}

// SplitMix64.
uint64_t RandomGenerator::Bits() {
    uint64_t bits = m_State += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int first, int end) {
    const int64_t span = int64_t{end} - first;
    if (span == 0) return first;
    const auto offset = static_cast<int64_t>(Bits() % static_cast<uint64_t>(std::abs(span)));
    // With `end` below `first` it counts down: 5 to 2 gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? first + offset : first - offset);
}

float RandomGenerator::Range(float low, float high) {
    // A float holds 24 bits exactly, so the fraction can reach 1.
    constexpr uint64_t kSteps = (1 << 24) - 1;
    return std::lerp(low, high, static_cast<float>(Bits() & kSteps) / kSteps);
}

void Random::Seed(uint64_t seed) {
    shared = RandomGenerator(seed);
}

int Random::Range(int first, int end) {
    return shared.Range(first, end);
}

float Random::Range(float low, float high) {
    return shared.Range(low, high);
}

}  // namespace fluffin
