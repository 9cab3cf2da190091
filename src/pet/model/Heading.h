#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Host.h"

namespace fluffin {

/// The yaw, 0 to 360, that looks along `direction`.
inline float YawOf(Vec3 direction) {
    const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    return yaw < 0 ? yaw + 360 : yaw;
}

inline Vec3 ForwardAt(float yaw) {
    return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
}

}  // namespace fluffin
