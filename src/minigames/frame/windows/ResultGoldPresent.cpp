/*
 * Fades a coin and its text in together, advancing only while the text is visible. SetVisible
 * leaves the alpha alone, so a fresh fade needs AlphaAnimeStart.
 */
#include "minigames/frame/windows/ResultGoldPresent.h"

#include "frame/Controls.h"
#include "minigames/frame/windows/OrangeFlash.h"

namespace fluffin {
namespace {

constexpr float kFadeTicks = 90;

}  // namespace

REGISTER_COMPONENT(ResultGoldPresent);

void ResultGoldPresent::SetVisible(bool isVisible) {
    m_Gold->SetVisible(isVisible);
    m_Text->SetVisible(isVisible);
    m_Text->Get<OrangeFlash>()->SetFlashAnimeEnable(isVisible);
}

void ResultGoldPresent::Bind(Fields& fields) {
    BIND(m_Gold, m_Text);
}

void ResultGoldPresent::OnUpdate() {
    // Each tick adds 1/90, so 45 ticks after a start at 0 the alpha is 0.5, and it stops at 1.
    if (CheckVis()) SetAlpha(MoveTowards(m_AlphaCount, 1, Ticks() / kFadeTicks));
}

void ResultGoldPresent::SetAlpha(float alpha) {
    m_AlphaCount = alpha;
    m_Gold->SetAlpha(alpha);
    m_Text->SetAlpha(alpha);
}

}  // namespace fluffin
