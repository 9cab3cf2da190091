/*
 * Chains segments together: each is placed on the part before it and then eases after it, one
 * Follow a frame. SetTarget must come before Follow.
 */
#include "actiongames/snake/SnakeBody.h"

namespace fluffin {
namespace {

constexpr float kDepthStep = 0.01f;

}  // namespace

REGISTER_COMPONENT(SnakeBody);

void SnakeBody::SetTarget(SnakePart& part) {
    target = part;
    Owner().SetPosition(part.Position());
    Get<Sprite>()->SetDepth(part.Get<Sprite>()->Depth() + kDepthStep);
}

void SnakeBody::Follow() {
    const Vec3 goal = target->Owner().Position();
    // The velocity is kept between calls, which makes the motion smooth.
    Owner().SetPosition(SmoothDamp(Owner().Position(), goal, movementVelocity, overTime, kFrameTime));
}

void SnakeBody::Bind(Fields& fields) {
    BIND_OPTIONAL(overTime);
}

}  // namespace fluffin
