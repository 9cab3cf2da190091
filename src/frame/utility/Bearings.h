#pragma once

#include <cmath>

#include "platform/core/Math.h"

namespace fluffin {

/// The direction of a vector, counter-clockwise from the x axis.
inline float CalcAngleRad(Vec2 vector) {
    return std::atan2(vector.y, vector.x);
}
inline float CalcAngleDeg(Vec2 vector) {
    return CalcAngleRad(vector) * kDegreesPerRadian;
}

struct TwoDimentionUtility {
    /// In degrees: 0 when `to` is straight below `from`, 90 when it is to the right.
    static float TwoPointAngle(Vec2 from, Vec2 to) { return CalcAngleDeg(to - from) + 90; }
};

struct ThreeDimentionUtility {
    /// The angles of a camera that follows a target loosely: 0 straight ahead, and at most a radian to either side.
    static Vec3 FollowTargetAngleYOnly(Vec3 position, Vec3 target) {
        return {0, kDegreesPerRadian * std::cos(CalcAngleRad({target.x - position.x, target.z - position.z})), 0};
    }
    /// The unit direction; zero between equal points.
    static Vec3 CalcMoveVector(Vec3 from, Vec3 to) { return Normalized(to - from); }
    /// The exact bearing about the y axis, in degrees.
    static float TwoPointAngle(Vec3 from, Vec3 to) { return CalcAngleDeg({to.z - from.z, to.x - from.x}); }
};

}  // namespace fluffin
