#include "walk/field/ItemEffectSP.h"

namespace fluffin {
namespace {

/// Its life in frames.
constexpr float SPEED = 40;
/// Above 1, so that it stays solid for a moment.
constexpr float kFirstAlpha = 1.2f;

}  // namespace

REGISTER_COMPONENT(ItemEffectSP);

void ItemEffectSP::Bind(Fields& fields) {
    BIND(sprite, m_text);
}

void ItemEffectSP::Initialize(int frame, Vec2 position, Vec2 target) {
    Velocity = (target - position) / SPEED;
    sprite->SetFrame(frame);
    sprite->SetPosition(position);
}

void ItemEffectSP::SetNum(int coins) {
    m_text->SetText(fmt::format("+ {}", coins));
}

void ItemEffectSP::OnUpdate() {
    sprite->Move(Velocity);
    sprite->SetAlphaWithChildren(kFirstAlpha - Count / SPEED);
    if (++Count >= SPEED) Destroy();
}

}  // namespace fluffin
