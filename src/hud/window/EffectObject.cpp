/*
 * Builds the sprite from its template and registers its actions once, so callers start and poll
 * them by name.
 */
#include "hud/window/EffectObject.h"

#include "frame/MainResourceManager.h"

namespace fluffin {

EffectObject::EffectObject(std::string_view prototype)
    : m_EffectSprite(
          MainResourceManager::SpriteResouceLoadAndCreateSprite("Main/Prototypes/" + std::string(prototype))) {
    ActionSet& actions = m_EffectSprite->Actions();
    actions.Add("THROW", Action::MoveTo({0, 0}, 0.5f, Ease::CubicOut));
    actions.Add("SIZEADDER", Action::SizeTo({1024, 1024}, 0.5f));
    actions.Add("FADEOUT", Action::FadeOut(0.5f));
    // Must follow FADEOUT, which it looks up; the whole takes 0.3 + 0.5 = 0.8 seconds.
    actions.Add("FADEOUTWAIT", Action::Sequence({Action::Wait(0.3f), actions["FADEOUT"]}));
}

}  // namespace fluffin
