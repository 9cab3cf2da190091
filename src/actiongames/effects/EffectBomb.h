#pragma once

#include "actiongames/effects/FrameEffect.h"

namespace fluffin {

/// The burst on the piece that ended a play. A game keeps one, from the template ActionGames/EffectBomb.
class EffectBomb : public FrameEffect {
public:
    EffectBomb();

private:
    void Finish() override { m_EffectSpr->SetVisible(false); }
};

}  // namespace fluffin
