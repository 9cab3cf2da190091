/*
 * Gives the burst its pace, 4 ticks a frame, and its last frame, 7.
 */
#include "actiongames/effects/EffectBomb.h"

namespace fluffin {
namespace {

constexpr float kTicksPerFrame = 4;
constexpr int kLastFrame = 7;

}  // namespace

REGISTER_COMPONENT(EffectBomb);

EffectBomb::EffectBomb() : FrameEffect(kTicksPerFrame, kLastFrame) {}

}  // namespace fluffin
