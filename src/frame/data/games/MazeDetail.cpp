/*
 * Reads the numbers of the walk from three rows: coins and gift boxes, step items, then fishing.
 * Values are matched to fields by position alone, so a column added to the table needs a read at
 * the same place here.
 */
#include "frame/data/games/MazeDetail.h"

namespace fluffin {

void MazeDetail::Read(Lines& lines) {
    Line coins = NextLine(lines);
    m_DetailData.m_MiniGoldNum = coins.ReadColumnInt32();
    m_DetailData.m_MiddleGoldNum = coins.ReadColumnInt32();
    m_DetailData.m_BigGoldNum = coins.ReadColumnInt32();
    m_DetailData.m_DiamondGoldNum = coins.ReadColumnInt32();
    m_DetailData.m_MiddleGoldSetNum = coins.ReadColumnInt32();
    m_DetailData.m_BigGoldSetNum = coins.ReadColumnInt32();
    m_DetailData.m_SpecialGiftBoxNum = coins.ReadColumnInt32();
    m_DetailData.m_MiddleGiftBoxNum = coins.ReadColumnInt32();

    // After the starting chance, a care step count comes before each later chance: 30, 5, 20 means
    // 30 percent at first and 20 percent from 5 care steps on.
    Line steps = NextLine(lines);
    m_DetailData.m_StepItemGETTING_MAX = steps.ReadColumnInt32();
    m_DetailData.m_StaticAnsewerRootStepNum = steps.ReadColumnInt32();
    m_DetailData.m_StepItemSetPercentLevelZero = steps.ReadColumnFloat32();
    m_DetailData.m_StepItemOverPercentUseNumLevelOne = steps.ReadColumnInt32();
    m_DetailData.m_StepItemSetPercentLevelOne = steps.ReadColumnFloat32();
    m_DetailData.m_StepItemOverPercentUseNumLevelTwo = steps.ReadColumnInt32();
    m_DetailData.m_StepItemSetPercentLevelTwo = steps.ReadColumnFloat32();
    m_DetailData.m_StepItemOverPercentUseNumLevelThree = steps.ReadColumnInt32();
    m_DetailData.m_StepItemSetPercentLevelThree = steps.ReadColumnFloat32();

    // The first two columns are coin balances, despite their names; the three chances follow, from
    // poor to rich.
    Line fishing = NextLine(lines);
    m_DetailData.m_FishingPlanMinGoldRate = fishing.ReadColumnInt32();
    m_DetailData.m_FishingPlanMaxGoldRate = fishing.ReadColumnInt32();
    m_DetailData.m_FishingPlanMinRate = fishing.ReadColumnInt32();
    m_DetailData.m_FishingPlanNormalRate = fishing.ReadColumnInt32();
    m_DetailData.m_FishingPlanMaxRate = fishing.ReadColumnInt32();
}

}  // namespace fluffin
