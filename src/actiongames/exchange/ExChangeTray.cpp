/*
 * Shows the held block and plays a short animation when one is set. SetTrayObjIndex restarts the
 * frame count, OnUpdate advances it up to the limit, and Show draws the state after either.
 */
#include "actiongames/exchange/ExChangeTray.h"

#include "frame/Controls.h"

namespace fluffin {

REGISTER_COMPONENT(ExChangeTray);

void ExChangeTray::SetTrayObjIndex(std::optional<int> kind) {
    m_ItemID = kind;
    m_AnimationFrameCount = 0;
    m_FrameTime = 0;
    Show();
}

void ExChangeTray::Bind(Fields& fields) {
    BIND(m_TrayObj, m_SmokeEffect, m_FlashEffect, m_TrayMaxOffsetFrameIndex, m_TrayAnimationSpeed);
}

void ExChangeTray::OnUpdate() {
    if (!isExChangeEffect() || !CountTicks(m_FrameTime, m_TrayAnimationSpeed)) return;
    m_FrameTime = 0;
    ++m_AnimationFrameCount;
    Show();
}

void ExChangeTray::Show() {
    m_TrayObj->SetVisible(m_ItemID.has_value());
    m_SmokeEffect->SetVisible(isExChangeEffect());
    m_FlashEffect->SetVisible(isExChangeEffect());
    if (!m_ItemID || !isExChangeEffect()) return;

    // A kind's frames run backwards: with 5 frames each, kind 1 goes from 9 down to 5 and then
    // stays there.
    m_TrayObj->SetFrame((*m_ItemID + 1) * m_TrayMaxOffsetFrameIndex - 1 - m_AnimationFrameCount);
    m_SmokeEffect->SetFrame(m_AnimationFrameCount);
    m_FlashEffect->SetFrame(m_AnimationFrameCount);
}

}  // namespace fluffin
