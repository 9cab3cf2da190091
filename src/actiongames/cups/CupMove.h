/*
 * Describes one cup's move by its kind, its two ends and how far it has come.
 */
#pragma once

#include "platform/core/Math.h"

namespace fluffin {

/// A cup's way to the place of another.
struct CupMove {
    enum class Kind { eLiner, eRoll, eRollReverse };
    static constexpr int kKinds = 3;

    static constexpr float LINER_PRODUCT_FRAME = 20;
    static constexpr float ROTATION_PRODUCT_FRAME = 30;

    bool isOver() const { return progress >= (kind == Kind::eLiner ? LINER_PRODUCT_FRAME : ROTATION_PRODUCT_FRAME); }
    Vec2 Position() const;

    Kind kind = Kind::eLiner;
    Vec2 ProductBasePosition{0};
    Vec2 TargetPosition{0};
    // Not in ticks: MyCup adds 2 a tick, so a straight move takes 10 ticks and a roll 15.
    float progress = 0;
};

}  // namespace fluffin
