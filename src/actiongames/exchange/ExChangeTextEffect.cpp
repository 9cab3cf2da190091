#include "actiongames/exchange/ExChangeTextEffect.h"

#include "frame/Controls.h"

namespace fluffin {
namespace {

/// Above 1, so that the text is solid for a while before it fades.
constexpr float kFirstAlpha = 1.2f;

}  // namespace

REGISTER_COMPONENT(ExChangeTextEffect);

void ExChangeTextEffect::SetText(int addScore, Vec2 position) {
    m_TextSpr->SetText(fmt::format(" + {}", addScore));
    m_TextSpr->SetPosition(position);
}

void ExChangeTextEffect::Bind(Fields& fields) {
    BIND(m_TextSpr, AddingPosition, DeleteTime);
}

void ExChangeTextEffect::OnUpdate() {
    if (CountTicks(m_TimeCounter, DeleteTime)) Destroy();
    m_TextSpr->Move(AddingPosition * Ticks());
    m_TextSpr->SetAlpha(Clamp01((1 - m_TimeCounter / DeleteTime) * kFirstAlpha));
}

}  // namespace fluffin
