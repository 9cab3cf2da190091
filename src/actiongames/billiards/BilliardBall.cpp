/*
 * Takes one billiard ball through its steps: on the table, dropping, gone, blinking. Enter sets
 * the step together with collider, body and sprite, and Exec then advances a drop or a blink by
 * one frame. Rolling is left to the physics step, where OnFixedUpdate brakes the ball and lands
 * the impulse that Direction stored.
 */
#include "actiongames/billiards/BilliardBall.h"

#include "frame/Controls.h"
#include "frame/utility/Bearings.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace fluffin {
namespace {

constexpr float kDiameter = 32;
constexpr float kSlowestRoll = 10;  // Units a second.
constexpr float kSpeedKeptPerStep = 0.99f;

constexpr float kShrinkPerTick = 3;
constexpr float kBlinkTicks = 120;
constexpr float kBlinkPeriodTicks = 40;

constexpr Vec2 kShadowOffset{3, -3};
constexpr float kFullTrailDistance = 3;  // In one physics step.

}  // namespace

REGISTER_COMPONENT(BilliardBall);

void BilliardBall::Initialize() {
    Enter(Step::eOnTable);
}

void BilliardBall::Place(Vec2 position) {
    Initialize();
    Owner().SetPosition(position);
    Owner().SetAngles(Vec3(0));
    // Drop switches a pocketed ball off, and Initialize does not switch it on again.
    SetActive(true);
    RigidStop();
}

void BilliardBall::StartHollInProduction() {
    PlaySe("SE_BALL_FALL");
    Enter(Step::eDropping);
}

void BilliardBall::StartBlinkingProduction() {
    m_BlinkingCount = 0;
    Enter(Step::eBlinking);
}

void BilliardBall::Exec() {
    if (isDropping()) Drop();
    if (isBlinking()) Blink();
}

void BilliardBall::Direction(Vec2 direction, float power) {
    m_Rigidbody->SetVelocity(Vec2(0));
    m_Velocity = direction * power;
}

void BilliardBall::RigidStop() {
    m_Rigidbody->SetVelocity(Vec2(0));
    m_Rigidbody->SetAngularVelocity(0);
}

void BilliardBall::Bind(Fields& fields) {
    BIND(m_Sprite, m_Shadow, m_Light, m_Rigidbody, m_Collider);
    BIND_OPTIONAL(m_FollowEffect);
}

void BilliardBall::OnFixedUpdate() {
    // Braking comes first, so that a new stroke is neither damped nor stopped in the step it
    // lands.
    SlowDown();
    if (const std::optional<Vec2> impulse = std::exchange(m_Velocity, {})) {
        m_Rigidbody->SetVelocity(Vec2(0));
        m_Rigidbody->AddImpulse(*impulse);
    }
    KeepLightUpright();
    if (m_FollowEffect) DrawTrail();
}

void BilliardBall::OnContact(Collider& other) {
    if (other.Get<BilliardBall>()) PlaySe("SE_BALL_COL");
}

void BilliardBall::Enter(Step step) {
    m_Sequence = step;
    m_Collider->SetEnabled(step == Step::eOnTable);
    m_Rigidbody->SetKinematic(step != Step::eOnTable);
    m_Sprite->SetSize(Vec2(kDiameter));
    m_Sprite->SetVisible(true);
}

void BilliardBall::Drop() {
    const Vec2 size = MoveTowards(m_Sprite->Size(), Vec2(0), kShrinkPerTick * Ticks());
    m_Sprite->SetSize(size);
    if (size != Vec2(0)) return;
    m_Sequence = Step::eGone;
    SetActive(false);
}

void BilliardBall::Blink() {
    const bool isOver = CountTicks(m_BlinkingCount, kBlinkTicks);
    m_Sprite->SetVisible(isOver || Repeat(m_BlinkingCount, kBlinkPeriodTicks) < kBlinkPeriodTicks / 2);
    // Only the step changes: the collider stays off and the body kinematic until Initialize is
    // called, as Billiards::TakeReserveBall does.
    if (isOver) m_Sequence = Step::eOnTable;
}

void BilliardBall::SlowDown() {
    // Scaling alone would take very long to reach zero. From 1000 units a second, 459 steps bring
    // the speed below 10, and the next step stops the ball.
    if (glm::length(m_Rigidbody->Velocity()) < kSlowestRoll) return RigidStop();
    m_Rigidbody->SetVelocity(m_Rigidbody->Velocity() * kSpeedKeptPerStep);
    m_Rigidbody->SetAngularVelocity(m_Rigidbody->AngularVelocity() * kSpeedKeptPerStep);
}

void BilliardBall::KeepLightUpright() {
    m_Light->SetRotation(0);
    m_Shadow->SetRotation(0);
    // Cancels the sprite's turn: at 90 degrees the local offset is (-3, -3), which still shows as
    // (3, -3).
    m_Shadow->SetLocalPosition(Rotated(kShadowOffset, -m_Sprite->Rotation()));
}

void BilliardBall::DrawTrail() {
    const bool isRolling = m_Rigidbody->Velocity() != Vec2(0);
    // Half opaque after 1.5 units in a step; a ball at rest shows none, even if Place has just
    // moved it.
    m_FollowEffect->SetAlpha(isRolling ? glm::distance(PrevPos, Position()) / kFullTrailDistance : 0);
    m_FollowEffect->SetRotation(TwoDimentionUtility::TwoPointAngle(Position(), PrevPos));
    PrevPos = Position();
}

}  // namespace fluffin
