/*
 * Steps a sprite through consecutive frames and then destroys the object. SetVanishEffect places
 * it and picks the first frame, from which OnUpdate counts.
 */
#include "actiongames/rolling/PuzzLoopEffect.h"

#include "frame/Controls.h"

namespace fluffin {

REGISTER_COMPONENT(PuzzLoopEffect);

void PuzzLoopEffect::SetVanishEffect(Vec2 position) {
    m_Sprite->SetPosition(position);
    m_Sprite->SetFrame(VANISH_EFFECT_FIRST_INDEX);
}

void PuzzLoopEffect::Bind(Fields& fields) {
    BIND(m_Sprite);
    BIND_OPTIONAL(VANISH_EFFECT_FIRST_INDEX, VANISH_EFFECT_FRAME_MAX_COUNT, ANIMATION_SPEED);
}

void PuzzLoopEffect::OnUpdate() {
    if (!CountTicks(m_productCount, ANIMATION_SPEED)) return;
    // Tested before advancing, so the last frame gets its full time too: by default 2, 3, 4 and 5
    // show for 3 ticks each.
    if (m_Sprite->Frame() == VANISH_EFFECT_FIRST_INDEX + VANISH_EFFECT_FRAME_MAX_COUNT) return Destroy();

    m_productCount = 0;
    m_Sprite->SetFrame(m_Sprite->Frame() + 1);
}

}  // namespace fluffin
