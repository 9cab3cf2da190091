#pragma once

#include "frame/data/DataTable.h"

namespace fluffin {

struct MazeDetailInfo {
    /// The coins that each kind of coin piece gives.
    int m_MiniGoldNum = 0;
    int m_MiddleGoldNum = 0;
    int m_BigGoldNum = 0;
    int m_DiamondGoldNum = 0;

    int m_MiddleGoldSetNum = 0;
    int m_BigGoldSetNum = 0;
    int m_SpecialGiftBoxNum = 0;
    int m_MiddleGiftBoxNum = 0;

    /// A player who holds this many step items finds no more.
    int m_StepItemGETTING_MAX = 0;

    /// Below this many care steps, the step item lies on the way to the goal.
    int m_StaticAnsewerRootStepNum = 0;

    /// The chance of a step item in percent, and the care steps from which each later chance applies.
    float m_StepItemSetPercentLevelZero = 0;
    int m_StepItemOverPercentUseNumLevelOne = 0;
    float m_StepItemSetPercentLevelOne = 0;
    int m_StepItemOverPercentUseNumLevelTwo = 0;
    float m_StepItemSetPercentLevelTwo = 0;
    int m_StepItemOverPercentUseNumLevelThree = 0;
    float m_StepItemSetPercentLevelThree = 0;

    /// The coin balances that bound the poor and the rich band.
    int m_FishingPlanMinGoldRate = 0;
    int m_FishingPlanMaxGoldRate = 0;

    /// The chance of a fish in percent for a poor, a middling and a rich player.
    int m_FishingPlanMinRate = 0;
    int m_FishingPlanNormalRate = 0;
    int m_FishingPlanMaxRate = 0;
};

/// The numbers of the walk.
class MazeDetail : public DataTable {
public:
    MazeDetailInfo m_DetailData;

private:
    void Read(Lines& lines) override;
};

}  // namespace fluffin
