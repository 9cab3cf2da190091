#pragma once

#include "platform/Host.h"

namespace fluffin {

/// The points of a plate, which fade in and out and destroy themselves.
class FestivalEffectText : public Component {
public:
    void Show(int points, Vec2 position);

private:
    void OnUpdate() override;

    float m_ProductTime = 0;
};

}  // namespace fluffin
