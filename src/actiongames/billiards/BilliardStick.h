#pragma once

#include "platform/Host.h"

namespace fluffin {

class BilliardBall;

/// The cue. A drag away from the cue ball builds up power; the ball then leaves away from the pointer in pull mode,
/// and towards it in push mode.
class BilliardStick : public Component {
public:
    void Initialize();
    /// One frame of aiming.
    void Exec();
    void HideArrow() { m_DirectionArrow->SetVisible(false); }

    bool isPullMode() const { return m_PullMode; }
    void SetPullMode(bool isPull);

private:
    void Bind(Fields& fields) override;

    void Aim(Vec2 towardsBall);
    void Shoot();
    void SetStickPower(float power);

    Ref<BilliardBall> m_Target;
    Ref<Sprite> m_DirectionArrow;
    Ref<Sprite> m_Stick;

    float m_Power = 0;
    float m_HoldDistance = 0;  ///< From the cue ball to where the press began.
    bool m_PullMode = true;
    bool m_IsHold = false;
};

}  // namespace fluffin
