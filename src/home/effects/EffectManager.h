#pragma once

#include "frame/MainResourceManager.h"
#include "platform/Host.h"

namespace fluffin {

/// The pool of effect sprites.
class EffectManager : public Component {
public:
    static EffectManager& GetInstance() { return SceneInstance<EffectManager>("EffectManager"); }

    void Initialize() {}
};

}  // namespace fluffin
