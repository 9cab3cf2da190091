/*
 * Advances the sprite beside it by one frame per time slice, and destroys itself after the end
 * frame has had its slice.
 */
#include "actiongames/exchange/ExChangerEffects.h"

#include "frame/Controls.h"

namespace fluffin {

REGISTER_COMPONENT(ExChangerEffects);

void ExChangerEffects::Bind(Fields& fields) {
    BIND(EndFrameIndex, SliceFrameTime);
}

void ExChangerEffects::OnUpdate() {
    if (!CountTicks(m_ProductTime, SliceFrameTime)) return;
    m_ProductTime = 0;
    Sprite& puff = *Get<Sprite>();
    if (puff.Frame() == EndFrameIndex) {
        Destroy();
    } else {
        puff.SetFrame(puff.Frame() + 1);
    }
}

}  // namespace fluffin
