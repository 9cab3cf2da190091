/*
 * Fades its sprite in from alpha 0 by 0.05 per update until baseAlpha, so the default of 0.8 takes
 * about 16 updates.
 */
#include "minigames/stacked/PokeTwoHintObj.h"

namespace fluffin {
namespace {

constexpr float kFadePerFrame = 0.05f;

}  // namespace

REGISTER_COMPONENT(PokeTwoHintObj);

void PokeTwoHintObj::Bind(Fields& fields) {
    BIND(m_Sprite);
    BIND_OPTIONAL(baseAlpha);
}

void PokeTwoHintObj::OnCreate() {
    m_Sprite->SetAlpha(0);
}

void PokeTwoHintObj::OnUpdate() {
    m_Sprite->SetAlpha(MoveTowards(m_Sprite->Alpha(), baseAlpha, kFadePerFrame));
}

}  // namespace fluffin
