#pragma once

#include <span>

#include "platform/core/Math.h"

namespace fluffin {

/// What can be said of billiards without a table.
struct BilliardRules {
    /// The score is counted against this many reserve cue balls, and as many are shown.
    static constexpr int kFullReserve = 3;

    /// Every third play brings another rack into the draw.
    static int InitializeGameLevel(int playCount);
    static std::span<const Vec2> Rack(int level);
    /// From 0 to 1, for a drag that has moved this much further from the cue ball. A short one gives 0.
    static float Power(float pulled);
    /// Each lost cue ball cancels a pocketed ball.
    static int Score(int pocketed, int reserve, int pointsPerBall);
};

}  // namespace fluffin
