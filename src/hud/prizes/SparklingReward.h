#pragma once

#include "platform/Host.h"
#include "platform/sprites/ParticleEmitter.h"

namespace fluffin {

/// The base of the rewards that pop up among stars and dust.
class SparklingReward : public Component {
protected:
    /// Grows from nothing, overshooting a little.
    static Action PopIn(Vec2 size) { return Action::SizeTo(size, 1, Ease::BackOut).From(Vec2(0)); }
    /// Swells a little, then shrinks to nothing.
    static Action PopOut(Vec2 size, float seconds = 1) {
        return Action::SizeTo(Vec2(0), seconds, Ease::BackIn).From(size);
    }
    static Action FlyTo(Vec2 target, float seconds = 1) { return Action::MoveTo(target, seconds, Ease::QuadIn); }

    static void Reveal(Ref<Sprite> sprite) {
        sprite->SetSize(Vec2(0));
        sprite->Actions().Run("SIZE_IN", PopIn(sprite->BaseSize()));
    }

    void Bind(Fields& fields) override { BIND(m_ParticleStar, m_ParticleDust); }

    void StopSparkling() {
        m_ParticleStar->Stop();
        m_ParticleDust->Stop();
    }

    Ref<ParticleEmitter> m_ParticleStar;
    Ref<ParticleEmitter> m_ParticleDust;
};

}  // namespace fluffin
