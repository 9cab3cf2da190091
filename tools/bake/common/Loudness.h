#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

namespace fluffin::bake {

/// The mean square of the loudest `window` samples in a row (interleaved channels count alike), 1 being full scale.
/// The baker levels its sounds by it, and the tests check the baked files by it.
inline double LoudestMeanSquare(std::span<const float> samples, size_t window) {
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return most / static_cast<double>(window);
}

}  // namespace fluffin::bake
