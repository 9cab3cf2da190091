/*
 * Keeps a ball's sprite and place in step through its life: a shot moves by a fixed step, while a
 * ball on the path is placed by a follower. On insertion the sprite stays behind at the point of
 * impact and catches up with its owner over a few frames.
 */
#include "actiongames/rolling/PuzzLoopObject.h"

#include "frame/Controls.h"
#include "platform/sprites/Spline.h"

namespace fluffin {
namespace {

constexpr int FRAME_INDEX_BASE = 10;
constexpr float kSlideFromTick = 2;
constexpr float kSlideTicks = 10;
constexpr Vec2 kFlightBounds{290, 450};

}  // namespace

REGISTER_COMPONENT(PuzzLoopObject);

void PuzzLoopObject::SetType(int type) {
    typeNum = type;
    m_Sprite->SetFrame(FRAME_INDEX_BASE + type);
}

void PuzzLoopObject::BindToPath(Ref<Spline> path) {
    m_contoller = Owner().Add<PathFollower>();
    m_contoller->Follow(path);
}

// Needs an earlier BindToPath, which makes the follower.
void PuzzLoopObject::SetPathFraction(float fraction) {
    m_contoller->SetFraction(fraction);
}

void PuzzLoopObject::SetInsertAction() {
    m_HitPosition = GetSpritePosition();
    // Starting at 2 of 10 ticks skips the first fifth of the slide.
    m_UpdateProductCount = kSlideFromTick;
}

void PuzzLoopObject::Shoot(Vec2 direction) {
    // The longer axis gets the full speed: with MAX_SPEED 8, (3, -4) becomes (6, -8).
    FlyAngle = direction * MAX_SPEED / std::max(std::abs(direction.x), std::abs(direction.y));
}

bool PuzzLoopObject::CheckScreenOutBullet() const {
    // Being past the bound on one axis is enough.
    return glm::any(glm::greaterThan(glm::abs(GetSpritePosition()), kFlightBounds));
}

void PuzzLoopObject::Bind(Fields& fields) {
    BIND(m_Sprite, MAX_SPEED);
}

/// Late, once the follower has put the object in its place.
void PuzzLoopObject::OnLateUpdate() {
    if (!m_HitPosition) return;

    const bool hasArrived = CountTicks(m_UpdateProductCount, kSlideTicks);
    m_Sprite->SetPosition(Lerp(*m_HitPosition, Vec2(Owner().Position()), m_UpdateProductCount / kSlideTicks));
    if (hasArrived) m_HitPosition.reset();
}

}  // namespace fluffin
