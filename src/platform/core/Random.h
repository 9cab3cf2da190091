#pragma once

#include <cstdint>

namespace fluffin {

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomGenerator {
public:
    /// Takes its seed from the shared generator.
    RandomGenerator();
    explicit RandomGenerator(uint64_t seed) : m_State(seed) {}

    uint64_t Bits();
    /// In 0..count, the end excluded.
    int Next(int count) { return Range(0, count); }
    /// The end is excluded; an empty range gives `first`.
    int Range(int first, int end);
    /// Both bounds are included.
    float Range(float low, float high);

private:
    uint64_t m_State;
};

/// The generator that the whole game shares.
namespace Random {

void Seed(uint64_t seed);
/// The end is excluded; an empty range gives `first`.
int Range(int first, int end);
/// Both bounds are included.
float Range(float low, float high);

}  // namespace Random
}  // namespace fluffin
