/*
 * Moves a ball by a step that is fixed from the aim when it is thrown. The wall or the far limit
 * leads to i_Default, which stops the ball and clears isAct, the sign on which Festival destroys
 * it.
 */
#include "actiongames/festival/FestivalBullet.h"

#include "platform/models/Animation.h"
#include "platform/physics/Collider.h"

namespace fluffin {
namespace {

constexpr float kFarthestZ = 41;

Vec3 DebugNudge() {
    const auto isDown = Input::isKeyPressed;
    return Vec3(isDown("D") - isDown("A"), 0, isDown("W") - isDown("S"));
}

}  // namespace

REGISTER_COMPONENT(FestivalBullet);

void FestivalBullet::AngleUpdate(Vec3 aim) {
    Owner().SetRotation(LookRotation(aim - Owner().Position()));
}

void FestivalBullet::i_ActMoveBall(Vec3 aim) {
    m_isAct = true;
    // From z 5 towards an aim at z 10 this is 5 forward, or 0.225 a frame, so z 41 is about 160
    // frames away.
    m_Force = (aim - Owner().Position()) * Vec3(1, 0, 1);
    m_Animation->Play("Roll");
}

void FestivalBullet::Bind(Fields& fields) {
    BIND(m_Animation);
}

void FestivalBullet::OnCreate() {
    Owner().SetLayerRecursively(Owner().LayerNumber());
    i_Default();
}

void FestivalBullet::OnUpdate() {
    // Comes before the move, so that a ball just reset has no force left to carry it off its base.
    if (m_isAct && Owner().Position().z >= kFarthestZ) i_Default();
    Owner().SetPosition(Owner().Position() + (m_Force + DebugNudge()) * BULLET_SPEED);
}

void FestivalBullet::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() == "Wall") i_Default();
}

void FestivalBullet::i_Default() {
    m_isAct = false;
    m_Force = Vec3(0);
    Owner().SetPosition(BasePosition);
    Owner().SetAngles(Vec3(0));
    m_Animation->Play("Bind");
}

}  // namespace fluffin
