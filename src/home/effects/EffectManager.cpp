/*
 * Lends icons from a fixed pool and takes them back once their animation has ended. Initialize
 * must run first, since an empty pool makes every request return none. An effect sits in one of
 * the two lists at a time: a request moves it to the active one, and OnUpdate returns it.
 */
#include "home/effects/EffectManager.h"

#include <algorithm>

namespace fluffin {
namespace {

constexpr int kPoolSize = 10;

}  // namespace

void EffectManager::Initialize() {
    const Ref<Object> parent = Object::FindInScene("-Effects");
    mActiveEffects.clear();
    mPoolEffects.clear();
    for (int i = 0; i < kPoolSize; ++i) {
        const auto sprite =
            MainResourceManager::AnimationgResouceLoadAndCreateSprite("Main/Prototypes/Effects/ItemEffect");
        sprite->Owner().SetParent(parent);
        sprite->SetActive(false);
        mPoolEffects.push_back(Owner().Add<Effect>("ItemEffect", sprite));
    }
}

Ref<Effect> EffectManager::CreateEffectTypePopupEnd(std::string_view effName, std::string_view animName, Vec2 position,
                                                    Vec2 targetPosition) {
    const auto free = std::ranges::find_if(mPoolEffects, [&](Ref<Effect> effect) { return effect->Name == effName; });
    if (free == mPoolEffects.end()) return {};

    const Ref<Effect> effect = *free;
    // The reference was copied out first, because erasing invalidates the iterator.
    mPoolEffects.erase(free);
    mActiveEffects.push_back(effect);
    effect->sprite->SetActive(true);
    if (!animName.empty()) effect->sprite->PlayOnce(animName);
    // Sets IsAlive, without which the next OnUpdate would put the effect straight back into the
    // pool.
    effect->PopUp(position, targetPosition);
    return effect;
}

void EffectManager::OnUpdate() {
    // Runs backwards so that erasing an entry shifts only those already visited. The index is
    // signed, so an empty list starts at -1 and ends at once.
    for (auto i = std::ssize(mActiveEffects) - 1; i >= 0; --i) {
        const Ref<Effect> effect = mActiveEffects.at(i);
        if (effect->IsAlive) continue;
        effect->sprite->SetActive(false);
        mActiveEffects.erase(mActiveEffects.begin() + i);
        mPoolEffects.push_back(effect);
    }
}

}  // namespace fluffin
