#pragma once

#include "shops/room/GachaponBall.h"

namespace fluffin {

/// The capsule that drops out of the machine, bounces on the cushion and rolls towards the player.
class GahcaCushionBall : public GachaponBall {
public:
    /// The two points are the heights of the cushion and of where it comes to rest.
    void SetProductInitialize(float cushionPoint, float rollingPoint, int ballIndex);
    /// One frame; true once it lies in place.
    bool ExecProductUpdate();

private:
    enum class Step { eBouncing = 0, eRolling = 10 };

    void Bounce();
    bool Roll();

    float m_FallSpeed = 0;  ///< Units a frame.
    float m_CushionPoint = 0;
    float m_EndPoint = 0;
    Step m_Sequence = Step::eBouncing;
};

}  // namespace fluffin
