/*
 * Turns the age of a score text into its opacity and ends it at 60 ticks.
 */
#include "actiongames/festival/FestivalEffectText.h"

#include "frame/Controls.h"

namespace fluffin {
namespace {

constexpr float EFF_DELETE_TIME = 60;

}  // namespace

REGISTER_COMPONENT(FestivalEffectText);

void FestivalEffectText::Show(int points, Vec2 position) {
    Get<TextSprite>()->SetText(fmt::format("+{}", points));
    Owner().SetPosition(position);
}

void FestivalEffectText::OnUpdate() {
    if (CountTicks(m_ProductTime, EFF_DELETE_TIME)) Destroy();
    // Half a sine wave: 0.5 at 10 ticks, full at 30 and 0 again at 60.
    Get<TextSprite>()->SetAlpha(SinDegrees(180 * m_ProductTime / EFF_DELETE_TIME));
}

}  // namespace fluffin
