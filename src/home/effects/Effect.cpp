/*
 * Animates one icon for 20 updates after PopUp, then hides it and clears IsAlive, the sign by
 * which its pool takes it back.
 */
#include "home/effects/Effect.h"

namespace fluffin {
namespace {

constexpr float kFrames = 20;
constexpr float kFirstAlpha = 1.2f;
constexpr float kDegreesPerFrame = 36;

}  // namespace

void Effect::PopUp(Vec2 position, Vec2 target) {
    sprite->SetPosition(position);
    sprite->SetVisible(true);
    // Only the height counts, target.x is ignored: from y 100 to 300 gives 10 per frame.
    Velocity = {0, (target.y - position.y) / kFrames};
    Count = 0;
    IsAlive = true;
}

void Effect::OnUpdate() {
    if (!IsAlive) return;
    sprite->Move(Velocity);
    // Falls from 1.2 to 0.25 on the last frame, and is not below 1 until the fifth.
    sprite->SetAlpha(kFirstAlpha - Count / kFrames);
    sprite->Owner().SetLocalAngles({0, Count * kDegreesPerFrame, 0});
    if (++Count < kFrames) return;

    sprite->Owner().SetLocalAngles(Vec3(0));
    sprite->SetVisible(false);
    IsAlive = false;
}

}  // namespace fluffin
