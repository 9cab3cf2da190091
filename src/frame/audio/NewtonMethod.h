#pragma once

#include <cmath>

namespace fluffin {

struct NewtonMethod {
    /// A root of `function` near `x`, or the best guess after `stepLimit` steps.
    static float Run(auto function, auto derivative, float x, int stepLimit) {
        constexpr float kTolerance = 0.00001f;
        for (int step = 0; step < stepLimit; ++step) {
            const float value = function(x);
            if (std::abs(value) < kTolerance) break;
            x -= value / derivative(x);
        }
        return x;
    }
};

}  // namespace fluffin
