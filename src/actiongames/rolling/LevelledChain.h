#pragma once

#include "actiongames/rolling/BallChain.h"

namespace fluffin {

/// The chain of the rolling game. It rushes in, cruises, and crawls just before the end; levels add colours and speed.
class LevelledChain : public BallChain {
public:
    LevelledChain();

    void i_LevelCalc(int vanishedBalls);
    int ColorCount() const override { return HuriwakeMax; }
    void Feed(Ref<PuzzLoopObject> view) override;

private:
    float NextSpeed() const override;
    float PullSpeed() const override;
    float SpeedAfterImpact(bool isInRearSegment) const override;

    float Add_TOPSPEED = 0;  ///< What the level adds to the speeds.
    int HuriwakeMax = 0;
};

}  // namespace fluffin
