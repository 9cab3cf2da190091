#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "platform/sprites/Sprite.h"

namespace fluffin {

/// Throws small pictures from its object's position, in the x-y plane. Its depth is `depth` plus its object's z.
///
/// Template fields, beside a sprite's `picture` or `sheet` (each particle takes a random frame), `size`, `tint`,
/// `additive` and `depth`. A range is `[least, most]` or one number.
///   burst      particles at the start          rate     particles a second
///   duration   seconds of emission; 0 endless  lifetime range of seconds
///   area       width and height of the source  direction, speed   ranges of degrees (90 is up) and units a second
///   gravity    [x, y] units a second squared   drag     share of the speed lost in a second
///   startScale range                           grow     factor of the size at the end of life
///   angle, spin ranges of degrees (a second)   colors   one is picked for each particle
///   fade       [in, out] shares of the life    playing  false waits for `Play`
class ParticleEmitter : public Sprite {
public:
    /// Starts the emission again, with its burst.
    void Play();
    /// Stops the emission; the particles live on.
    void Stop() { m_isEmitting = false; }
    /// Resumes or stops the emission, without a burst.
    void SetEmitting(bool isEmitting) { m_isEmitting = isEmitting; }
    void Emit(int count);
    void Clear() { m_Particles.clear(); }
    /// Emitting, or with particles left.
    bool isPlaying() const { return m_isEmitting || !m_Particles.empty(); }

    void Draw(SpriteBatch& batch) const override;

private:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age, lifetime, scale, angle, spin;
        Color color;
        const Picture* picture;
    };

    void Bind(Fields& fields) override;
    void OnAnimate() override;
    float Pick(Vec2 range) { return m_Random.Range(range.x, range.y); }
    const Picture* PickPicture();

    int m_Burst = 0;
    float m_Rate = 0;
    float m_Duration = 0;
    Vec2 m_Lifetime{1};
    Vec2 m_Area{0};
    Vec2 m_Direction{0, 360};
    Vec2 m_Speed{0};
    Vec2 m_Gravity{0};
    float m_Drag = 0;
    Vec2 m_StartScale{1};
    float m_Grow = 1;
    Vec2 m_Angle{0};
    Vec2 m_Spin{0};
    std::vector<Color> m_Colors;
    Vec2 m_Fade{0.1f, 0.4f};
    bool m_isEmitting = true;

    float m_Time = 0;
    float m_Due = 0;  ///< Particles owed by the rate, and not yet whole.
    std::vector<Particle> m_Particles;
    RandomGenerator m_Random;
};

}  // namespace fluffin
