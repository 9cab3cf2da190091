/*
 * Draws which rounds of a walk hold the rare items. The chances come from the walk's table and
 * depend on the player's coins for the fish and on the care steps for the step item. The two
 * methods do not need each other and only store rounds and flags, which ItemLayout compares with
 * the round it lays out.
 */
#include "walk/rules/ItemStages.h"

#include "frame/Global.h"
#include "frame/consts/ToInt.h"
#include "frame/data/games/MazeDetail.h"
#include "online/notices/InfomationWindow.h"
#include "platform/core/Log.h"
#include "walk/rules/Chips.h"
#include "walk/rules/WalkItems.h"

namespace fluffin {
namespace {

int AnyRound() {
    return Random::Range(0, kRoundCount);
}

int FishPercent(int coins) {
    const MazeDetailInfo& table = WalkTable();
    // Indexed by CoinBand, so the order must stay poor, middling, rich.
    const std::array rates = {table.m_FishingPlanMinRate, table.m_FishingPlanNormalRate, table.m_FishingPlanMaxRate};
    return rates.at(ToInt(CoinBandOf(coins)));
}

float StepItemPercent(int careSteps) {
    const MazeDetailInfo& table = WalkTable();
    // Tested from the highest limit down, since a count that reaches it passes the lower ones too.
    // With limits of 10, 20 and 30, 25 steps give level two.
    if (careSteps >= table.m_StepItemOverPercentUseNumLevelThree) return table.m_StepItemSetPercentLevelThree;
    if (careSteps >= table.m_StepItemOverPercentUseNumLevelTwo) return table.m_StepItemSetPercentLevelTwo;
    if (careSteps >= table.m_StepItemOverPercentUseNumLevelOne) return table.m_StepItemSetPercentLevelOne;
    return table.m_StepItemSetPercentLevelZero;
}

}  // namespace

void ItemStages::SetWeekDayFlagment(DateTime date) {
    const bool hasFish = Random::Range(0, 100) <= FishPercent(Global::GetInstance().Coin);
    m_FishingPopStageNum = hasFish ? AnyRound() : kNoRound;

    const bool isCampaign = InfomationWindow::CheckNowCampaignDuring();
    const int week = ToInt(InfomationWindow::ConvertTime2Week(date));
    m_isCoinPop = isCampaign && InfomationWindow::CheckNowInfomationCoinPop(week);
    m_isDaiaPop = isCampaign && InfomationWindow::CheckNowInfomationDiamPop(week);
    // Without a campaign the old round stays, but m_isDaiaPop is false then and the layout does
    // not look at it.
    if (isCampaign) m_DiamondPopStageNum = AnyRound();
}

void ItemStages::SetSpecialItem() {
    const Global& player = Global::GetInstance();
    // Cleared before the early return, so that a player with a full stock does not keep an earlier
    // round.
    m_StepItemRoundNum = kNoRound;
    if (player.GetStepItemNum() >= WalkTable().m_StepItemGETTING_MAX) return;

    const float percent = StepItemPercent(player.NowCarePointUpCount());
    const float roll = Random::Range(0.f, 100.f);
    Log::Line("RandNum({:.2f}) <= Percent({})", roll, percent);
    if (roll <= percent) m_StepItemRoundNum = AnyRound();
}

}  // namespace fluffin
