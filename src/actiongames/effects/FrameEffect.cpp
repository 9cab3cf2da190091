/*
 * Steps one sprite from frame 0 to its last frame at a fixed pace, then calls Finish once per run.
 */
#include "actiongames/effects/FrameEffect.h"

#include "frame/Controls.h"

namespace fluffin {

void FrameEffect::Initialize(Vec2 position) {
    m_EffectSpr->SetVisible(true);
    m_EffectSpr->SetPosition(position);
    m_EffectSpr->SetFrame(0);
    m_FrameRate = 0;
    isPlay = true;
}

void FrameEffect::Bind(Fields& fields) {
    BIND(m_EffectSpr);
}

void FrameEffect::OnCreate() {
    m_EffectSpr->SetVisible(false);
}

void FrameEffect::OnUpdate() {
    if (!isPlay || !CountTicks(m_FrameRate, EFFECT_SPEED)) return;

    m_FrameRate = Repeat(m_FrameRate, EFFECT_SPEED);
    // The last frame gets its full time too: with a last index of 10, the eleventh expiry ends the
    // run.
    if (m_EffectSpr->Frame() < EFFECTMAX_FRAME_INDEX) {
        m_EffectSpr->SetFrame(m_EffectSpr->Frame() + 1);
    } else {
        isPlay = false;
        Finish();
    }
}

}  // namespace fluffin
