#pragma once

#include "platform/core/Math.h"

namespace fluffin {

/// The angle of a ring of evenly spaced slots. It follows a sideways drag, a degree for a unit, and settles on a slot.
class CarouselDial {
public:
    /// Whole degrees between two of so many slots.
    static int SlotAngle(int slots) { return slots > 0 ? 360 / slots : 0; }

    void Press(float x);
    void Drag(float x);
    void Release(int slots);
    /// Aims so many slots on, positive as a leftward drag turns, and settles there. It never aims half a turn or
    /// more away, where settling would take the other way round.
    void Step(int slots, int steps);
    /// One frame without a touch.
    void Settle();

    /// In 0..360.
    float Angle() const { return rot; }
    bool isAtRest() const { return rot == targetRot; }
    int FrontSlot(int slots) const;

private:
    float rot = 0;
    float targetRot = 0;
    float MemoryTouchPos = 0;
    /// The touch has not yet moved far enough to turn the ring.
    bool isSelectRotLock = true;
};

}  // namespace fluffin
