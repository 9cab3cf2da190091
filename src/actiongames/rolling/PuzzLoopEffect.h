#pragma once

#include "platform/Host.h"

namespace fluffin {

/// Plays a run of frames where a ball vanished or burst. A clone, which destroys itself.
class PuzzLoopEffect : public Component {
public:
    void SetVanishEffect(Vec2 position);

private:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    Ref<Sprite> m_Sprite;
    int VANISH_EFFECT_FIRST_INDEX = 2;
    int VANISH_EFFECT_FRAME_MAX_COUNT = 3;  ///< Frames after the first.
    float ANIMATION_SPEED = 3;              ///< Ticks for each.
    float m_productCount = 0;
};

}  // namespace fluffin
