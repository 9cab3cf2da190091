/*
 * Decides when the pet grows and derives its tricks from stage and points. Growth needs every care
 * gauge high enough, no block in force and a step item. Readiness is kept in the player's
 * m_isFullChargeFlag, so a pet that lacks only the item grows at a later check, even if its gauges
 * have fallen by then. Grow spends the item, clears that flag and moves the stage on.
 */
#include "frame/Global.h"
#include "pet/record/PetRecord.h"
#include "platform/Host.h"

namespace fluffin {
namespace {

constexpr float kPointsPerTrick = 20;
constexpr float kPointsForSit = 5;
constexpr int kTricksPerStage = 5;

}  // namespace

int PetRecord::CheckGrowUpParameter(Global& player, bool isCheat) {
    const DateTime now = Clock::Now();
    if (isCheat) {
        // Set directly and not through AddPoints, so the gauges' due times and last-care times
        // stay as they are.
        for (const CareGauge* gauge : kCareGauges) this->*gauge->points = GrowthTable().GrowUpNeedPoint;
        m_InvalidGrowTime = now;
    }
    const bool hasStepItem = isCheat || player.GetStepItemNum() >= 1;

    if (player.m_isFullChargeFlag) {
        if (!hasStepItem) return GrowthResult::eNothing;
        Grow(player, now);
        player.m_isStepUpNow = false;
        return GrowthResult::eGrewAfterWaiting;
    }
    if (!isReadyToGrow(now)) {
        return std::exchange(player.m_isStepUpNow, false) ? GrowthResult::eStepItemArrived : GrowthResult::eNothing;
    }

    // Done on becoming ready, with or without an item, so a pet that has to wait gets the longer
    // pause too.
    for (const CareGauge* gauge : kCareGauges) {
        this->*gauge->due = now.AddSeconds(GrowthRow(gauge->status).GrowAfterDownMinute);
    }
    m_InvalidGrowTime = now.AddMinutes(GrowthTable().GrowInvalidHourTime);
    // Set before the return below, so that the next check takes the branch for a waiting pet.
    player.m_isFullChargeFlag = true;
    if (!hasStepItem) return GrowthResult::eWaitsForStepItem;

    Grow(player, now);
    return std::exchange(player.m_isStepUpNow, false) ? GrowthResult::eGrewWithNewStepItem : GrowthResult::eGrew;
}

bool PetRecord::isReadyToGrow(DateTime now) const {
    const float lowest = std::min({fHappyPoint, fHangryPoint, fHealthPoint, fPurityPoint});
    return now >= m_InvalidGrowTime && lowest >= GrowthTable().GrowUpNeedPoint;
}

void PetRecord::Grow(Global& player, DateTime now) {
    // A cheat can grow the pet with no item in hand, so the number is held at 0.
    player.SetStepItemNum(std::max(player.GetStepItemNum() - 1, 0));
    player.m_isFullChargeFlag = false;
    AddGrowPoint(GrowthTable().GrowUpPoint);
    player.AddCarePoint(static_cast<int>(GrowthTable().GrowUpPoint));
    Log::Line("Reset Point");

    GlowDownTime = now.AddMinutes(GrowthRow(eSTATUS::eGROW).DownMinute);
    for (const CareGauge* gauge : kCareGauges) {
        this->*gauge->isAfterGrowth = true;
        this->*gauge->lastUp = now;
    }
    if (Glow >= kLastStage) {
        isOverGrow = true;
    } else if (fGrowPoint >= kPointsPerStage) {
        // AddGrowPoint has already stopped at 100, so 90 points plus 20 start the next stage at 0.
        fGrowPoint = std::fmod(fGrowPoint, kPointsPerStage);
        ++Glow;
    }
    player.CarePresentDisplace();
}

std::string PetRecord::GetGlowPercent() const {
    // Each stage is worth 100 points, so dividing by the last stage's number gives a percentage
    // directly. The text cuts off decimals: 62.5 becomes "62".
    const float percent = (static_cast<float>(Glow) * kPointsPerStage + fGrowPoint) / kLastStage;
    return std::to_string(static_cast<int>(std::clamp(percent, 0.0f, 100.0f)));
}

int PetRecord::i_NowPosseCalc() const {
    if (Glow == 0 && fGrowPoint == 0) return 0;
    // Stage 1 with 45 points gives 5 + 2 + 1 = 8 tricks.
    return Glow * kTricksPerStage + static_cast<int>(fGrowPoint / kPointsPerTrick) + 1;
}

int PetRecord::GetGestureLevel() const {
    const float total = fGrowPoint + static_cast<float>(Glow) * kPointsPerStage;
    const int comeHere = 1;
    const int sit = total >= kPointsForSit ? 1 : 0;
    // Stage 1 with 45 points has a total of 145 and gives 1 + 1 + 7 = 9, one more than
    // i_NowPosseCalc. Below 5 points in all, only the first entry counts.
    return comeHere + sit + static_cast<int>(total / kPointsPerTrick);
}

}  // namespace fluffin
