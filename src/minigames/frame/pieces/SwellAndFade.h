#pragma once

#include "platform/scene/Component.h"

namespace fluffin {

/// Added to a sprite that has left the board: it grows and fades, whatever step the game is in, and then destroys it.
class SwellAndFade : public Component {
public:
    struct Look {
        float startAlpha = 1;
        float growthPerFrame = 1;
        float ticks = 0;
    };

    explicit SwellAndFade(Look look) : m_Look(look) {}

private:
    void OnCreate() override;
    void OnUpdate() override;

    Look m_Look;
    float m_Count = 0;
};

}  // namespace fluffin
