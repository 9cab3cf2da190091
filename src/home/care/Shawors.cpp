/*
 * Stops the water at once but destroys its owner only after a delay, so that drops already falling
 * can finish.
 */
#include "home/care/Shawors.h"

#include "frame/consts/Screen.h"
#include "platform/core/Math.h"
#include "platform/sprites/ParticleEmitter.h"

namespace fluffin {
namespace {

constexpr float kDripTicks = 45;

}  // namespace

REGISTER_COMPONENT(Shawors);

void Shawors::Bind(Fields& fields) {
    BIND(m_Water);
}

void Shawors::SetStop() {
    m_Water->Stop();
    Owner().DestroyAfter(kDripTicks / Consts::SPD_DELTA);
}

}  // namespace fluffin
