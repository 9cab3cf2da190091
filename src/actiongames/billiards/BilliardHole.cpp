#include "actiongames/billiards/BilliardHole.h"

#include "actiongames/billiards/BilliardBall.h"
#include "platform/physics/Collider.h"

namespace fluffin {
namespace {

/// In the player's favour, a pocket reaches a little further for a target ball than for the cue ball.
constexpr float kTargetBallReach = 1.1f;

}  // namespace

REGISTER_COMPONENT(BilliardHole);

void BilliardHole::Swallow(const Collider& collider) const {
    const Ref<BilliardBall> ball = collider.Get<BilliardBall>();
    if (!ball) return;

    const float radius = Owner().LocalScale().x / 2;
    if (glm::distance(ball->Position(), Position()) >= radius * (ball->isCueBall() ? 1 : kTargetBallReach)) return;
    if (!ball->m_HollInEvent) return Log::Line("デリゲートがセットされていない");

    ball->Owner().SetPosition(Position());
    ball->RigidStop();
    ball->m_HollInEvent(*ball);
}

}  // namespace fluffin
