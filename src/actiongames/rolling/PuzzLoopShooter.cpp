/*
 * Takes the cannon through a cycle of loading, sliding the ball out, aiming and firing. Exec does
 * one frame of it and hands over the ball when a shot goes off. The ball must then be replaced
 * through Load before the next Exec, since Supply moves whatever is loaded.
 */
#include "actiongames/rolling/PuzzLoopShooter.h"

#include "actiongames/rolling/PuzzLoopObject.h"
#include "frame/Controls.h"
#include "frame/utility/Bearings.h"

namespace fluffin {
namespace {

constexpr float SUPPLY_ACTION_TIME = 30;
constexpr float kRecoilTicks = 10;

constexpr int kRestFrame = 0;
constexpr int kRecoilFrame = 1;
constexpr int LINE_BASE_FRAME_INDEX = 5;

}  // namespace

REGISTER_COMPONENT(PuzzLoopShooter);

Ref<PuzzLoopObject> PuzzLoopShooter::Exec() {
    if (isReady()) return i_ExecShooterUpdate();
    Supply();
    return {};
}

void PuzzLoopShooter::Load(Ref<PuzzLoopObject> ball) {
    // Only a reload after a shot restarts the slide. A ball swapped in earlier keeps the progress,
    // so one that replaces a ready ball is at the muzzle at once and ready again after one Supply.
    if (m_BulletShooterSequnece == Step::eReload) m_ProductCount = 0;
    m_BulletShooterSequnece = Step::eSupply;
    m_MyBullet.Destroy();
    m_MyBullet = ball;
    ball->SetSpritePositin(GetShooterPoint());
    for (const Ref<Sprite>& dot : m_Lines) dot->SetFrame(LINE_BASE_FRAME_INDEX + ball->Type());
}

void PuzzLoopShooter::Bind(Fields& fields) {
    BIND(m_Shooter, m_ShooterPoint, m_Lines);
}

void PuzzLoopShooter::OnUpdate() {
    if (m_Shooter->Frame() == kRecoilFrame && CountTicks(m_AnimationCount, kRecoilTicks)) {
        m_Shooter->SetFrame(kRestFrame);
    }
}

Ref<PuzzLoopObject> PuzzLoopShooter::i_ExecShooterUpdate() {
    if (Input::isHeld()) {
        m_Shooter->SetRotation(TwoDimentionUtility::TwoPointAngle(Input::Position(), m_Shooter->Position()));
    }
    m_MyBullet->SetSpritePositin(GetShooterPoint());
    if (Input::isPressed()) SetAiming(true);
    // A release fires only if its press was taken while the cannon was ready; one pressed during
    // the supply does nothing.
    if (!Input::isReleased() || !isShooterPush) return {};

    SetAiming(false);
    const Vec2 direction = Input::Position() - GetShooterPoint();
    // Shoot divides by the longer axis, so a zero direction must stop here. The ball stays loaded.
    if (direction == Vec2(0)) return {};

    m_MyBullet->Shoot(direction);
    m_Shooter->SetFrame(kRecoilFrame);
    m_AnimationCount = 0;
    m_BulletShooterSequnece = Step::eReload;
    return std::exchange(m_MyBullet, {});
}

void PuzzLoopShooter::Supply() {
    if (m_ProductCount >= SUPPLY_ACTION_TIME) {
        m_ProductCount = SUPPLY_ACTION_TIME;
        m_BulletShooterSequnece = Step::eReady;
    } else {
        m_ProductCount += Ticks();
    }
    m_MyBullet->SetSpritePositin(GetShooterPoint());
}

Vec2 PuzzLoopShooter::GetShooterPoint() const {
    // Scales the muzzle's position by the progress: after 15 of 30 ticks the ball is halfway from
    // the origin.
    return m_ShooterPoint->Position() * (m_ProductCount / SUPPLY_ACTION_TIME);
}

void PuzzLoopShooter::SetAiming(bool isAiming) {
    isShooterPush = isAiming;
    for (const Ref<Sprite>& dot : m_Lines) dot->SetVisible(isAiming);
}

}  // namespace fluffin
