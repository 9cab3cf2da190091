#pragma once

#include <cmath>

#include "platform/core/Math.h"

namespace fluffin {

/// The yaw, 0 to 360, that looks along `direction`.
inline float YawOf(Vec3 direction) {
    const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    return yaw < 0 ? yaw + 360 : yaw;
}

inline Vec3 ForwardAt(float yaw) {
    return {SinDegrees(yaw), 0, CosDegrees(yaw)};
}

}  // namespace fluffin
