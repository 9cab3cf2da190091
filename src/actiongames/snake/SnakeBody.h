#pragma once

#include "actiongames/snake/SnakePart.h"

namespace fluffin {

/// A segment, which trails the part before it.
class SnakeBody : public SnakePart {
public:
    /// Also puts it on that part, drawn just behind it.
    void SetTarget(SnakePart& part);
    void Follow();

private:
    void Bind(Fields& fields) override;

    float overTime = 0.5f;  ///< The seconds by which it lags.
    Ref<SnakePart> target;
    Vec3 movementVelocity{0};
};

}  // namespace fluffin
