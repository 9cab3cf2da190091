/*
 * Turns a drag of the pointer into a stroke on the cue ball. Exec follows press, hold and release:
 * the press fixes a starting distance, the hold sets the power and lays cue and arrow with Aim,
 * and the release calls Shoot, which reads its direction back from where Aim left the cue.
 */
#include "actiongames/billiards/BilliardStick.h"

#include "actiongames/billiards/BilliardBall.h"
#include "actiongames/billiards/BilliardRules.h"
#include "frame/utility/Bearings.h"

namespace fluffin {
namespace {

constexpr float SHOOT_POWER = 1000;
constexpr Vec2 kRestingPlace{100, 240};
constexpr float kTipDistance = 40;
constexpr float kArrowDistance = 20;
constexpr Vec2 kFullArrowSize{96, 200};

}  // namespace

REGISTER_COMPONENT(BilliardStick);

void BilliardStick::Initialize() {
    SetPullMode(true);
    // Has to follow SetPullMode, whose Aim lays the cue beside the ball.
    m_Stick->SetPosition(kRestingPlace);
    SetStickPower(0);
}

void BilliardStick::Exec() {
    const Vec2 towardsBall = m_Target->Position() - Input::Position();
    if (Input::isPressed()) {
        m_HoldDistance = glm::length(towardsBall);
        // Tells a drag begun here from one begun elsewhere: Billiards::Play skips Exec while the
        // switch button is held.
        m_IsHold = true;
        SetStickPower(0);
    } else if (m_IsHold && Input::isHeld()) {
        // Pressed 50 units from the ball and dragged to 110, the pull is 60 and the power 0.6.
        SetStickPower(BilliardRules::Power(glm::length(towardsBall) - m_HoldDistance));
        Aim(towardsBall);
    } else {
        if (m_IsHold && Input::isReleased() && m_Power > 0) Shoot();
        m_IsHold = false;
        HideArrow();
    }
}

void BilliardStick::SetPullMode(bool isPull) {
    m_PullMode = isPull;
    Aim({0, 1});
}

void BilliardStick::Bind(Fields& fields) {
    BIND(m_Target, m_DirectionArrow, m_Stick);
}

void BilliardStick::Aim(Vec2 towardsBall) {
    const Vec2 direction = Normalized(m_PullMode ? towardsBall : -towardsBall);
    const float rotation = CalcAngleDeg(direction) - 90;
    m_Stick->SetPosition(m_Target->Position() - kTipDistance * direction);
    m_Stick->SetRotation(rotation);
    m_DirectionArrow->SetPosition(m_Target->Position() + kArrowDistance * direction);
    m_DirectionArrow->SetRotation(rotation);
}

void BilliardStick::Shoot() {
    const Vec2 direction = Normalized(m_Target->Position() - m_Stick->Position());
    m_Stick->SetPosition(m_Target->Position() - m_Target->Radius() * direction);
    m_Target->Direction(direction, m_Power * SHOOT_POWER);
}

void BilliardStick::SetStickPower(float power) {
    m_Power = power;
    m_DirectionArrow->SetSize(kFullArrowSize * Vec2(1, power));
    m_DirectionArrow->SetVisible(power > 0);
}

}  // namespace fluffin
