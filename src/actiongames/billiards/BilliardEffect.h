#pragma once

#include "platform/Host.h"

namespace fluffin {

/// The sign that rises from a pocket and fades. A clone, which destroys itself.
class BilliardEffect : public Component {
public:
    void SetParams(Vec2 position, bool isCueBall);

private:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    Ref<Sprite> m_Sprite;
    Ref<TextSprite> m_MinusText;
    Vec2 m_MoveTo{0, 40};
    float m_CompleteTime = 30;  ///< Ticks.

    Vec2 m_DefualtPos{0};
    float m_Ticks = 0;
};

}  // namespace fluffin
