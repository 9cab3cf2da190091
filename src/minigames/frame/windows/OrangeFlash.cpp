/*
 * Swings the green part of a text's colour along a cosine while switched on, with red fixed at
 * full and blue at zero.
 */
#include "minigames/frame/windows/OrangeFlash.h"

#include "frame/Controls.h"

namespace fluffin {
namespace {

constexpr int kMeanGreen = 105;

}  // namespace

REGISTER_COMPONENT(OrangeFlash);

void OrangeFlash::SetFlashAnimeEnable(bool isEnable) {
    m_isFlashAnimationEnable = isEnable;
    if (m_Text && !isEnable) m_Text->SetTextColor(m_DefaultColor);
}

void OrangeFlash::Bind(Fields& fields) {
    BIND_OPTIONAL(m_DegreesPerTick, m_GreenSwing);
}

void OrangeFlash::OnCreate() {
    m_Text = Get<TextSprite>();
    if (m_Text) m_DefaultColor = m_Text->TextColor();
}

void OrangeFlash::OnUpdate() {
    if (!m_Text || !m_isFlashAnimationEnable) return;

    // Only whole ticks count: 1.5 ticks at 6 degrees add 6.
    m_Count = Repeat(m_Count + m_DegreesPerTick * std::trunc(Ticks()), 360);
    // With a swing of 60, green runs from 165 at 0 degrees down to 45 at 180.
    const int green = kMeanGreen + static_cast<int>(std::ceil(CosDegrees(m_Count) * m_GreenSwing));
    m_Text->SetTextColor(Color::Bytes(255, green, 0));
}

}  // namespace fluffin
