/*
 * Supplies the base player with a default pace and last frame, and lets bound data replace only
 * the last frame.
 */
#include "actiongames/effects/EffectVanish.h"

namespace fluffin {
namespace {

constexpr float kTicksPerFrame = 1.5f;
constexpr int kUsualLastFrame = 10;

}  // namespace

REGISTER_COMPONENT(EffectVanish);

EffectVanish::EffectVanish() : FrameEffect(kTicksPerFrame, kUsualLastFrame) {}

void EffectVanish::Bind(Fields& fields) {
    FrameEffect::Bind(fields);
    BIND_OPTIONAL(EFFECTMAX_FRAME_INDEX);
}

}  // namespace fluffin
