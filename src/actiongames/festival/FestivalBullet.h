#pragma once

#include "platform/Host.h"

namespace fluffin {

class Animation;

/// A ball. Once thrown it rolls on by itself, through any plates, and returns to the pet's hand at the wall.
class FestivalBullet : public Component {
public:
    static constexpr Vec3 BasePosition{0, 0, 5};
    /// The share of the way to the aim point that it covers in a frame.
    static constexpr float BULLET_SPEED = 0.045f;

    void AngleUpdate(Vec3 aim);
    void i_ActMoveBall(Vec3 aim);
    bool isAct() const { return m_isAct; }

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void i_Default();

    Ref<Animation> m_Animation;
    Vec3 m_Force{0};
    bool m_isAct = false;
};

}  // namespace fluffin
