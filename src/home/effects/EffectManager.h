#pragma once

#include "frame/MainResourceManager.h"
#include "home/effects/Effect.h"

namespace fluffin {

/// A pool of pop-up icons, so that picking things up on a walk creates no sprites.
class EffectManager : public Component {
public:
    static EffectManager& GetInstance() { return SceneInstance<EffectManager>("EffectManager"); }

    void Initialize();
    /// None when every effect of that name is in use. The caller may then choose its sprite's frame.
    Ref<Effect> CreateEffectTypePopupEnd(std::string_view effName, std::string_view animName, Vec2 position,
                                         Vec2 targetPosition);

private:
    void OnUpdate() override;

    std::vector<Ref<Effect>> mActiveEffects;
    std::vector<Ref<Effect>> mPoolEffects;
};

}  // namespace fluffin
