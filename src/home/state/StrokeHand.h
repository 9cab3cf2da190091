#pragma once

#include "platform/Host.h"

namespace fluffin {

/// A hand that circles over the pet, to show a new player how to stroke it.
class StrokeHand : public Component {
public:
    Ref<Sprite> GetStrokeHandSprite() const { return m_HandIcon; }

private:
    void Bind(Fields& fields) override;
    void OnCreate() override { m_basePos = m_HandIcon->Position(); }
    void OnUpdate() override;

    Ref<Sprite> m_HandIcon;
    float RAD_DIS = 32;
    float SPEEDRATE = 4;  ///< Degrees per tick.
    Vec2 m_basePos{0};
    float m_Count = 0;  ///< In degrees.
};

}  // namespace fluffin
