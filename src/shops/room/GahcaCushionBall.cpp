/*
 * Animates the capsule's way out of the machine in two phases, a damped bounce and then a straight
 * roll. SetProductInitialize has to come first, as it sets both heights and starts the fall;
 * ExecProductUpdate then advances one phase a frame and can only return true while rolling.
 */
#include "shops/room/GahcaCushionBall.h"

#include <cmath>

namespace fluffin {
namespace {

constexpr float FALL_MAX_SPEED = 10;
constexpr float GRAVITY_SPEED = -1.25f;
constexpr float kBounciness = 0.85f;
constexpr float kSettlingSpeed = 5;
constexpr float kRollSpeed = 2.5f;
constexpr float kScaleInChute = 0.9f;

}  // namespace

REGISTER_COMPONENT(GahcaCushionBall);

void GahcaCushionBall::SetProductInitialize(float cushionPoint, float rollingPoint, int ballIndex) {
    m_CushionPoint = cushionPoint;
    m_EndPoint = rollingPoint;
    m_FallSpeed = -FALL_MAX_SPEED;
    m_Sprite->SetScale(kScaleInChute);
    SetColour(ballIndex);
    m_Sequence = Step::eBouncing;
}

bool GahcaCushionBall::ExecProductUpdate() {
    if (m_Sequence == Step::eRolling) return Roll();
    Bounce();
    return false;
}

void GahcaCushionBall::Bounce() {
    m_FallSpeed = Clamp(m_FallSpeed + GRAVITY_SPEED, -FALL_MAX_SPEED, FALL_MAX_SPEED);
    m_Sprite->Move({0, m_FallSpeed});
    if (m_Sprite->Position().y > m_CushionPoint) return;

    m_Sprite->SetPosition({0, m_CushionPoint});
    // The rebound keeps 85% of the speed: a landing at 10 goes back up at 8.5, while one at 5
    // leaves 4.25, which is slow enough to start the roll.
    m_FallSpeed *= -kBounciness;
    if (std::abs(m_FallSpeed) <= kSettlingSpeed) m_Sequence = Step::eRolling;
}

bool GahcaCushionBall::Roll() {
    const Vec2 end{0, m_EndPoint};
    m_Sprite->SetSize(Vec2(MoveTowards(m_Sprite->Size().x, m_Sprite->BaseSize().x, kRollSpeed)));
    m_Sprite->SetPosition(MoveTowards(m_Sprite->Position(), end, kRollSpeed));
    // Only the position ends the roll; the capsule grows to full size along the way.
    return m_Sprite->Position() == end;
}

}  // namespace fluffin
