#pragma once

#include "actiongames/effects/FrameEffect.h"

namespace fluffin {

/// The twinkle of a removed piece: a clone of ActionGames/EffectVanish that destroys itself when it is over.
class EffectVanish : public FrameEffect {
public:
    EffectVanish();

private:
    void Bind(Fields& fields) override;
    void Finish() override { Destroy(); }
};

}  // namespace fluffin
