#pragma once

#include <functional>

#include "platform/Host.h"

namespace fluffin {

class Body;

/// A target ball, tagged "Ball", or the cue ball, tagged "MyBall".
class BilliardBall : public Component {
public:
    /// Puts it in play where it lies.
    void Initialize();
    /// Puts it in play there, upright and at rest.
    void Place(Vec2 position);
    void StartHollInProduction();
    void StartBlinkingProduction();
    /// One frame of dropping or blinking.
    void Exec();

    /// Strikes it in the next physics step.
    void Direction(Vec2 direction, float power);
    void RigidStop();

    bool isCueBall() const { return Owner().Tag() == "MyBall"; }
    bool isDropping() const { return m_Sequence == Step::eDropping; }
    bool isBlinking() const { return m_Sequence == Step::eBlinking; }
    Vec2 Position() const { return Owner().Position(); }
    float Radius() const { return m_Sprite->Size().x / 2; }

    /// Called for as long as it lies in a pocket and has not begun to drop.
    std::function<void(BilliardBall&)> m_HollInEvent;

private:
    enum class Step { eOnTable = 0, eDropping = 10, eGone = 11, eBlinking = 30 };

    void Bind(Fields& fields) override;
    void OnFixedUpdate() override;
    void OnContact(Collider& other) override;

    void Enter(Step step);
    void Drop();
    void Blink();
    void SlowDown();
    void KeepLightUpright();
    void DrawTrail();

    Ref<Sprite> m_Sprite;
    Ref<Sprite> m_Shadow;
    Ref<Sprite> m_Light;
    Ref<Sprite> m_FollowEffect;
    Ref<Body> m_Rigidbody;
    Ref<Collider> m_Collider;

    Step m_Sequence = Step::eOnTable;
    std::optional<Vec2> m_Velocity;  ///< The impulse of a stroke that is yet to land.
    float m_BlinkingCount = 0;       ///< Ticks.
    Vec2 PrevPos{0};
};

}  // namespace fluffin
