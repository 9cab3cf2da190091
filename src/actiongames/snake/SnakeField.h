#pragma once

#include "platform/core/Math.h"

/// The rectangle in which the snakes play, in world units of the snake camera. A head that has once been strictly
/// inside it never leaves it again.
namespace fluffin::SnakeField {

inline constexpr Vec2 kLow{-3.4f, -6.2f};
inline constexpr Vec2 kHigh{3.4f, 5.2f};

}  // namespace fluffin::SnakeField
