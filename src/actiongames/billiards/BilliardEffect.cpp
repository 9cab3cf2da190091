/*
 * Moves a sign from the place given to SetParams along m_MoveTo while it fades, then destroys it.
 * SetParams has to follow the spawning, since OnUpdate positions the sprite from m_DefualtPos.
 */
#include "actiongames/billiards/BilliardEffect.h"

#include "frame/Controls.h"

namespace fluffin {
namespace {

constexpr int kLostFrame = 15;
constexpr int kScoredFrame = 16;

}  // namespace

REGISTER_COMPONENT(BilliardEffect);

void BilliardEffect::SetParams(Vec2 position, bool isCueBall) {
    m_DefualtPos = position;
    m_Sprite->SetPosition(position);
    m_Sprite->SetFrame(isCueBall ? kLostFrame : kScoredFrame);
    m_MinusText->SetVisible(isCueBall);
}

void BilliardEffect::Bind(Fields& fields) {
    BIND(m_Sprite, m_MinusText);
    BIND_OPTIONAL(m_MoveTo, m_CompleteTime);
}

void BilliardEffect::OnUpdate() {
    if (CountTicks(m_Ticks, m_CompleteTime)) Destroy();
    // With the default values, tick 15 of 30 puts it 20 units up at half alpha.
    const float progress = m_Ticks / m_CompleteTime;
    m_Sprite->SetPosition(m_DefualtPos + m_MoveTo * progress);
    m_Sprite->SetAlphaWithChildren(1 - progress);
}

}  // namespace fluffin
