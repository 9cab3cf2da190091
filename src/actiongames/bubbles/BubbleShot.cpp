/*
 * Aims a bubble and moves it step by step, bouncing it off the side walls and off the height it
 * started from.
 */
#include "actiongames/bubbles/BubbleShot.h"

#include "actiongames/bubbles/BubbleField.h"

namespace fluffin {
namespace {

constexpr float BulletSpeed = 16;
constexpr float kWidestDegrees = 85;

}  // namespace

float BubbleShot::RotationAlong(Vec2 direction) {
    return Repeat(-std::atan2(direction.x, direction.y) * kDegreesPerRadian, 360);
}

std::optional<BubbleShot> BubbleShot::Towards(Vec2 target) {
    const float rotation = RotationAlong(target - BULLET_DEAFULT_POS);
    // 0 is straight up and angles grow to the left, so 45 degrees to the right is 315 and passes,
    // while 100 gives no shot.
    if (rotation > kWidestDegrees && rotation < 360 - kWidestDegrees) return {};
    return BubbleShot{.Velocity = Rotated({0, BulletSpeed}, rotation)};
}

void BubbleShot::Advance() {
    position += Velocity;
    if (std::abs(position.x) > BubbleField::kWallX) {
        // Mirrors the overshoot: 220 becomes 432 - 220 = 212, and -220 becomes -212.
        position.x = std::copysign(2 * BubbleField::kWallX, position.x) - position.x;
        Velocity.x = -Velocity.x;
    }
    if (position.y <= BULLET_DEAFULT_POS.y) {
        position.y = 2 * BULLET_DEAFULT_POS.y - position.y;
        Velocity.y = -Velocity.y;
    }
}

}  // namespace fluffin
