/*
 * Turns pointer positions and wheel steps into a ring angle in degrees. Press and Drag work on rot
 * directly, Release and Step only choose targetRot, and Settle brings rot to it frame by frame.
 */
#include "shops/pets/CarouselDial.h"

#include <cmath>

namespace fluffin {
namespace {

constexpr float kFullTurn = 360;
constexpr float kDragThreshold = 5;
constexpr float kSettleDegreesPerFrame = 2;
constexpr float kNearEnoughDegrees = 1;

}  // namespace

void CarouselDial::Press(float x) {
    isSelectRotLock = true;
    MemoryTouchPos = x;
}

void CarouselDial::Drag(float x) {
    if (isSelectRotLock) {
        // The call that breaks the lock turns nothing and leaves MemoryTouchPos at the press, so
        // the next Drag makes up the whole distance.
        isSelectRotLock = std::abs(x - MemoryTouchPos) < kDragThreshold;
        return;
    }
    rot = Repeat(rot + MemoryTouchPos - x, kFullTurn);
    MemoryTouchPos = x;
}

void CarouselDial::Release(int slots) {
    const float slotAngle = SlotAngle(slots);
    // With 8 slots, a rot of 350 rounds to 8 times 45, which is 360 and wraps to 0.
    targetRot = Repeat(slotAngle * std::round(rot / slotAngle), kFullTurn);
}

void CarouselDial::Settle() {
    const float left = DeltaAngle(rot, targetRot);
    const float step = Clamp(left, -kSettleDegreesPerFrame, kSettleDegreesPerFrame);
    rot = std::abs(left - step) <= kNearEnoughDegrees ? targetRot : Repeat(rot + step, kFullTurn);
}

void CarouselDial::Step(int slots, int steps) {
    const float slotAngle = SlotAngle(slots);
    if (slotAngle <= 0) return;
    const float step = steps > 0 ? slotAngle : -slotAngle;
    for (int i = 0; i < std::abs(steps); ++i) {
        const float aim = Repeat(slotAngle * std::round(targetRot / slotAngle) + step, kFullTurn);
        const float travel = DeltaAngle(rot, aim);
        if (travel * step < 0 || std::abs(travel) >= kFullTurn / 2) return;
        targetRot = aim;
    }
}

int CarouselDial::FrontSlot(int slots) const {
    // With 8 slots and rot at 45, slot 7 is in front, as 45 + 7 * 45 makes a full turn.
    return (slots - static_cast<int>(rot / SlotAngle(slots))) % slots;
}

}  // namespace fluffin
