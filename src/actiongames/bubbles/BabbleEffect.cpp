/*
 * Plays a two-picture pop for one bubble and hides the sprite at the end; the sprite's visibility
 * is the only record of whether a pop is running.
 */
#include "actiongames/bubbles/BabbleEffect.h"

#include "frame/Controls.h"

namespace fluffin {
namespace {

constexpr int ANIMATION_COUNT = 2;     // Pictures for each colour.
constexpr float ANIMATION_FRAME = 10;  // Ticks for all of them.

}  // namespace

void BabbleEffect::SetActionStart(int color, Vec2 position) {
    m_FirstFrame = color * ANIMATION_COUNT;
    m_ProductCount = 0;
    m_Effect->SetFrame(m_FirstFrame);
    m_Effect->SetPosition(position);
    m_Effect->SetVisible(true);
}

void BabbleEffect::ExecUpdate() {
    if (isIdle()) return;

    if (CountTicks(m_ProductCount, ANIMATION_FRAME)) {
        m_Effect->SetVisible(false);
    } else {
        // Colour 3 starts at picture 6 and shows 7 from tick 5 on; tick 10 hides the sprite before
        // 8 could come up.
        m_Effect->SetFrame(m_FirstFrame + static_cast<int>(ANIMATION_COUNT * m_ProductCount / ANIMATION_FRAME));
    }
}

}  // namespace fluffin
