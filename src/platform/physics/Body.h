#pragma once

#include "platform/scene/Component.h"

namespace fluffin {

/// A 2D rigid body, in screen units, seconds and degrees. Its shape is the colliders on its object and below.
/// Writing the object's position or rotation teleports it.
///
/// Template fields: kinematic, mass, gravityScale, linearDamping, angularDamping, fixedAngle, continuous.
class Body : public Component {
public:
    /// Times the gravity scale, in units a second squared.
    static constexpr Vec2 kGravity{0, -9.81f};

    Vec2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 velocity) { m_Velocity = velocity; }
    float AngularVelocity() const { return m_AngularVelocity; }
    void SetAngularVelocity(float degreesPerSecond) { m_AngularVelocity = degreesPerSecond; }
    /// Acts during the next physics step.
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);
    /// Turns it to that angle during the next step, so that it carries along what it touches.
    void MoveRotation(float degrees);

    /// A kinematic body moves only as it is told; becoming one stops it.
    bool isKinematic() const { return m_isKinematic; }
    void SetKinematic(bool isKinematic);
    bool isFixedAngle() const { return m_isFixedAngle; }
    void SetFixedAngle(bool isFixed) { m_isFixedAngle = isFixed; }
    float GravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale) { m_GravityScale = scale; }
    float Mass() const { return m_Mass; }

private:
    friend class World2D;

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool m_isKinematic = false;
    float m_Mass = 1;
    float m_GravityScale = 1;
    float m_LinearDamping = 0;
    float m_AngularDamping = 0.05f;
    bool m_isFixedAngle = false;
    bool m_isContinuous = false;
    Vec2 m_Velocity{0};
    float m_AngularVelocity = 0;
    bool m_isTurningOnce = false;
};

/// A point mass in 3D that falls and sets off triggers. Nothing stops it. Template fields: useGravity, mass.
class Body3D : public Component {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    Vec3 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec3 velocity) { m_Velocity = velocity; }
    /// Acts during the next physics step.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse) { m_Velocity += impulse / m_Mass; }
    void SetUseGravity(bool usesGravity) { m_usesGravity = usesGravity; }
    /// A kinematic body stands still, but still sets off triggers.
    void SetKinematic(bool isKinematic) { m_isKinematic = isKinematic; }

    /// For the host.
    void Step();

private:
    void Bind(Fields& fields) override;
    void OnEnable() override;

    Vec3 m_Velocity{0};
    float m_Mass = 1;
    bool m_usesGravity = true;
    bool m_isKinematic = false;
};

}  // namespace fluffin
