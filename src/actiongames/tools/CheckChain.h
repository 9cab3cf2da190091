#pragma once

#include "actiongames/rolling/BallChain.h"

namespace fluffin {

/// The chain of the test scene: two colours that seldom run long, and a pace set by the rearmost segment.
class CheckChain : public BallChain {
public:
    CheckChain();

    int ColorCount() const override { return HuriwakeMax; }
    void Feed(Ref<PuzzLoopObject> view) override;
    /// Links the balls, the head first, into the chain that the scene starts with.
    void LineUp(const std::vector<Ref<PuzzLoopObject>>& views);

private:
    static constexpr int HuriwakeMax = 2;

    float NextSpeed() const override;
    float PullSpeed() const override;
    float SpeedAfterImpact(bool isInRearSegment) const override;
    int DrawColor();

    int prevtype = 0;
    int count = 0;  ///< Repeats drawn since a redraw last changed the colour.
};

}  // namespace fluffin
