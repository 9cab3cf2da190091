/*
 * Runs a sprite's exit: the size compounds every frame, while the alpha follows the tick count
 * down from its start value.
 */
#include "minigames/frame/pieces/SwellAndFade.h"

#include "frame/Controls.h"

namespace fluffin {

void SwellAndFade::OnCreate() {
    Get<Sprite>()->SetAlpha(m_Look.startAlpha);
}

void SwellAndFade::OnUpdate() {
    if (CountTicks(m_Count, m_Look.ticks)) {
        Destroy();
        return;
    }
    const Ref<Sprite> sprite = Get<Sprite>();
    sprite->SetSize(sprite->Size() * m_Look.growthPerFrame);
    // With a startAlpha of 0.8, half of the ticks gives 0.4.
    sprite->SetAlpha(m_Look.startAlpha * (1 - m_Count / m_Look.ticks));
}

}  // namespace fluffin
