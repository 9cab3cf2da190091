/*
 * Simulates particles and draws each as one textured quad. `OnAnimate` turns burst and rate into a
 * whole number of new particles, moves and ages them all, and drops those whose life is over;
 * `Draw` works out size and opacity from the age. Positions are kept in world space, so particles
 * already thrown do not follow an emitter that moves.
 */
#include "platform/sprites/ParticleEmitter.h"

#include "platform/core/Application.h"
#include "platform/graphics/SpriteBatch.h"
#include "platform/scene/Fields.h"
#include "platform/sprites/Pictures.h"

namespace fluffin {

REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::Bind(Fields& fields) {
    Sprite::Bind(fields);
    fields.Optional("burst, rate, duration, lifetime, playing", m_Burst, m_Rate, m_Duration, m_Lifetime, m_isEmitting);
    fields.Optional("area, direction, speed, gravity, drag", m_Area, m_Direction, m_Speed, m_Gravity, m_Drag);
    fields.Optional("startScale, grow, angle, spin, colors, fade", m_StartScale, m_Grow, m_Angle, m_Spin, m_Colors,
                    m_Fade);
}

void ParticleEmitter::Play() {
    m_isEmitting = true;
    // A time of exactly 0 is what makes `OnAnimate` add the burst.
    m_Time = 0;
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = m_Area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
        const float direction = Pick(m_Direction);
        m_Particles.push_back({.position = Owner().ToWorld({offset, 0}),
                               .velocity = Rotated({Pick(m_Speed), 0}, direction + Rotation()),
                               .age = 0,
                               .lifetime = Pick(m_Lifetime),
                               .scale = Pick(m_StartScale),
                               .angle = Pick(m_Angle),
                               .spin = Pick(m_Spin),
                               .color = m_Colors.empty() ? Color() : m_Colors[m_Random.Next(m_Colors.size())],
                               .picture = PickPicture()});
    }
}

const Picture* ParticleEmitter::PickPicture() {
    const Sheet* sheet = CurrentSheet();
    if (!sheet) return CurrentPicture();
    // The random number counts the sheet's entries, not its frame numbers, so numbering with gaps
    // works.
    return &sheet->Frame(std::next(sheet->frames.begin(), m_Random.Next(sheet->frames.size()))->first);
}

void ParticleEmitter::OnAnimate() {
    if (m_isEmitting) {
        // At a rate of 30 and a frame time of 1/60, each frame owes 0.5, so one particle leaves
        // every second frame. The fraction left over is carried on.
        m_Due += m_Rate * kFrameTime + (m_Time == 0 ? m_Burst : 0);
        Emit(static_cast<int>(m_Due));
        m_Due -= std::floor(m_Due);
        m_Time += kFrameTime;
        // Without a rate the emission ends after this one step, whatever the duration.
        m_isEmitting = m_Rate > 0 && (m_Duration == 0 || m_Time < m_Duration);
    }
    // The floor of 0 keeps a strong drag from reversing the velocity.
    const float kept = std::max(0.f, 1 - m_Drag * kFrameTime);
    for (Particle& particle : m_Particles) {
        particle.age += kFrameTime;
        particle.velocity = particle.velocity * kept + m_Gravity * kFrameTime;
        particle.position += Vec3(particle.velocity * kFrameTime, 0);
        particle.angle += particle.spin * kFrameTime;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::Draw(SpriteBatch& batch) const {
    for (const Particle& particle : m_Particles) {
        if (!particle.picture) continue;
        const float life = particle.age / particle.lifetime;
        // With a fade of 0.1 and 0.4, a particle is half opaque at 0.05 of its life and again at
        // 0.8.
        const float fade = Clamp01(life / m_Fade.x) * Clamp01((1 - life) / m_Fade.y);
        const Color color = FinalColor() * particle.color * Color().WithAlpha(fade);
        const Vec2 size = Size() * particle.scale * Lerp(1, m_Grow, life);
        batch.SetPlacement(particle.position, FromEuler({0, 0, particle.angle}), size);
        batch.Add(SpriteBatch::Paint::Of(*particle.picture->texture, isAdditive()), {-0.5f, -0.5f, 1, 1},
                  particle.picture->area, color);
    }
}

}  // namespace fluffin
