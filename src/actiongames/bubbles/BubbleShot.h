#pragma once

#include <optional>

#include "platform/core/Math.h"

namespace fluffin {

/// The flight of a shot bubble, from the launcher and off the walls.
struct BubbleShot {
    static constexpr Vec2 BULLET_DEAFULT_POS{0, -376};

    /// The rotation, in 0..360, that turns an upright picture along `direction`.
    static float RotationAlong(Vec2 direction);
    /// A shot from the launcher towards a point; none when that lies too far down.
    static std::optional<BubbleShot> Towards(Vec2 target);

    /// One frame of flight.
    void Advance();

    Vec2 position = BULLET_DEAFULT_POS;
    Vec2 Velocity{0};  ///< Units a frame.
};

}  // namespace fluffin
