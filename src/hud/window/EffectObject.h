#pragma once

#include <string_view>

#include "platform/sprites/Sprite.h"

namespace fluffin {

/// A card or a flash in the show of a growth step. It can run "THROW", "SIZEADDER", "FADEOUT" and "FADEOUTWAIT".
class EffectObject {
public:
    /// `prototype` is the name of a template in "Main/Prototypes/".
    explicit EffectObject(std::string_view prototype);

    void ActionStart(std::string_view action) { m_EffectSprite->Actions().Run(action); }
    bool isEnd(std::string_view action) const { return !m_EffectSprite->Actions().isRunning(action); }
    void DestroyObject() { m_EffectSprite.Destroy(); }

    Ref<Sprite> m_EffectSprite;
};

}  // namespace fluffin
