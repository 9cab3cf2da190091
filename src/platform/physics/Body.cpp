/*
 * Stores what game code asks of 2D and 3D bodies between physics steps. A Body only holds
 * velocities and settings, which World2D copies into Box2D before a step and reads back
 * afterwards, while a Body3D moves its own object in Step. Both turn a force into the impulse of
 * one step, so a steady push needs a call per step.
 */
#include "platform/physics/Body.h"

#include "platform/core/Application.h"
#include "platform/physics/World2D.h"
#include "platform/scene/Fields.h"

namespace fluffin {

REGISTER_COMPONENT(Body);
REGISTER_COMPONENT(Body3D);

void Body::Bind(Fields& fields) {
    fields.Optional("kinematic, mass, gravityScale, continuous", m_isKinematic, m_Mass, m_GravityScale, m_isContinuous);
    fields.Optional("linearDamping, angularDamping, fixedAngle", m_LinearDamping, m_AngularDamping, m_isFixedAngle);
}

void Body::OnEnable() {
    World2D::Get().Add(*this);
}

void Body::OnDisable() {
    World2D::Get().Remove(*this);
}

void Body::AddForce(Vec2 force) {
    AddImpulse(force * kPhysicsStepTime);
}

void Body::AddImpulse(Vec2 impulse) {
    if (!m_isKinematic) m_Velocity += impulse / m_Mass;
}

// Turning from 10 to 40 degrees gives 30 / kPhysicsStepTime, which covers the angle in one step.
// The flag then makes World2D::CopyOut zero the velocity, or the body would keep spinning.
void Body::MoveRotation(float degrees) {
    m_AngularVelocity = DeltaAngle(Owner().Angles().z, degrees) / kPhysicsStepTime;
    m_isTurningOnce = true;
}

void Body::SetKinematic(bool isKinematic) {
    if (isKinematic && !m_isKinematic) {
        m_Velocity = Vec2(0);
        m_AngularVelocity = 0;
    }
    m_isKinematic = isKinematic;
}

void Body3D::Bind(Fields& fields) {
    fields.Optional("useGravity, mass, kinematic", m_usesGravity, m_Mass, m_isKinematic);
}

void Body3D::OnEnable() {
    Physics::Add(*this);
}

void Body3D::AddForce(Vec3 force) {
    AddImpulse(force * kPhysicsStepTime);
}

void Body3D::Step() {
    if (m_isKinematic) return;
    if (m_usesGravity) m_Velocity += kGravity * kPhysicsStepTime;
    if (m_Velocity != Vec3(0)) Owner().SetPosition(Owner().Position() + m_Velocity * kPhysicsStepTime);
}

}  // namespace fluffin
