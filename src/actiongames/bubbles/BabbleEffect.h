#pragma once

#include "platform/Host.h"

namespace fluffin {

/// The two pictures of a popping bubble.
class BabbleEffect {
public:
    explicit BabbleEffect(Ref<Sprite> hiddenSprite) : m_Effect(hiddenSprite) {}

    bool isIdle() const { return !m_Effect->isVisible(); }
    void SetActionStart(int color, Vec2 position);
    void ExecUpdate();

private:
    Ref<Sprite> m_Effect;
    int m_FirstFrame = 0;
    float m_ProductCount = 0;
};

}  // namespace fluffin
