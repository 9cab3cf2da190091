/*
 * Flashes rings from a small fixed pool. Visibility marks a ring as in use: SetActionStart takes
 * the first hidden one, and OnUpdate animates it and hides it when its time is over, which frees
 * it.
 */
#include "actiongames/escape/ChaseEffects.h"

#include "frame/Controls.h"

namespace fluffin {
namespace {

constexpr float kShowTicks = 20;
constexpr float kFirstSize = 90;
constexpr float kFullSize = 120;

}  // namespace

REGISTER_COMPONENT(ChaseEffects);

void ChaseEffects::SetActionStart(Vec2 position) {
    for (int index = 0; index < kRings; ++index) {
        Sprite& ring = *m_Effecters.at(index);
        if (ring.isVisible()) continue;
        ring.SetVisible(true);
        ring.SetPosition(position);
        m_ProductCnt.at(index) = 0;
        return;
    }
}

void ChaseEffects::Bind(Fields& fields) {
    BIND(m_Effecters);
}

void ChaseEffects::OnUpdate() {
    for (int index = 0; index < kRings; ++index) {
        Sprite& ring = *m_Effecters.at(index);
        if (!ring.isVisible()) continue;
        if (CountTicks(m_ProductCnt.at(index), kShowTicks)) ring.SetVisible(false);
        // It grows and fades in the first half of its time, and is unseen in the second.
        const float progress = m_ProductCnt.at(index) / kShowTicks;
        // At tick 5 of 20 the alpha peaks at 1 and the size is 105; from tick 10 on the sine is no
        // longer positive.
        ring.SetAlpha(SinDegrees(360 * progress));
        ring.SetSize(Vec2(Lerp(kFirstSize, kFullSize, 2 * progress)));
    }
}

}  // namespace fluffin
