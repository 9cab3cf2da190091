/*
 * Fills one round's chips, starting from a coin on every chip and replacing coins item by item.
 * Draw first finds a maze with at least two routes, then puts start and goal, the round's items,
 * the gift and the virus, and last moves the step item if need be. The order matters, because the
 * later steps take only chips that still hold a coin and so never cover what is already there.
 * Tutorial makes no draws and uses fixed chips.
 */
#include "walk/rules/ItemLayout.h"

#include <algorithm>

#include "frame/Global.h"
#include "frame/consts/Maze.h"
#include "frame/consts/ToInt.h"
#include "frame/data/CommonPetData.h"
#include "platform/core/Log.h"
#include "walk/rules/ItemStages.h"
#include "walk/rules/Maze.h"
#include "walk/rules/MazeRoutes.h"

namespace fluffin {
namespace {

using enum Consts::eItemCode;

constexpr int kLoopCount = 2;
constexpr int kBigCoinCount = 2;
constexpr int kMegaCoinCount = 1;
constexpr int kCampaignFactor = 2;
constexpr int kVirusTries = 19;
constexpr int kStepItemTries = 100;

// Not every maze has a dead end in the row. Without one, any chip of the row will do: a rowStart
// of 56 gives 56 to 62.
int AnyOfOrInRow(const Chips& candidates, int rowStart) {
    return candidates.empty() ? rowStart + Random::Range(0, Consts::MAP_WIDTH) : AnyOf(candidates);
}

}  // namespace

ItemLayout ItemLayout::Draw(Maze& maze, int round, const ItemStages& stages, bool isCat) {
    while (true) {
        maze.Display();
        for (int loop = 0; loop < kLoopCount; ++loop) maze.RemoveInnerWall();

        ItemLayout layout;
        layout.PutStartAndGoal(maze);
        const MazeRoutes routes(maze, layout.m_Start, layout.m_Goal);
        // The opened walls need not lie between start and goal. With fewer than two routes
        // everything is dropped, and the loop carves a new maze.
        if (!routes.hasChoice()) continue;

        layout.i_SettingItemCorrect(round, stages);
        layout.m_Gift = Prize::DrawGift(isCat);
        layout.m_GiftChip = layout.PutOnAnyCoin(eITEM_NONE);
        const Chips detour = routes.i_RootSearch();
        // The virus goes where only the longer of two drawn routes leads, which leaves the shorter
        // one free of it. If no such chip remains, the inner dead ends are the candidates.
        layout.SetVirusInitialize(detour.empty() ? maze.i_GetSanpoWallCheck() : detour);
        layout.SpecialItemAnsewerRootCheck(routes.i_SameRootChecker());
        return layout;
    }
}

ItemLayout ItemLayout::Tutorial(Maze& maze, bool isCat) {
    maze.TutorialDisplay();
    ItemLayout layout;
    layout.m_Start = layout.Put(eITEM_START, TUTORIAL_START_POINT);
    layout.m_Goal = layout.Put(eITEM_GOAL, TUTORIAL_GOAL_POINT);
    layout.Put(eITEM_BIGCOIN, TUTORIAL_BIG_COIN_POINT_ONE);
    layout.Put(eITEM_BIGCOIN, TUTORIAL_BIG_COIN_POINT_TWO);
    layout.Put(eITEM_MEGACOIN, TUTORIAL_MEGA_COIN_POINT);
    layout.m_Gift = Prize::TutorialGift(isCat);
    layout.m_GiftChip = layout.Put(eITEM_NONE, kTutorialGiftChip);
    layout.m_VirusChip = layout.Put(eITEM_NONE, kTutorialVirusChip);
    return layout;
}

int ItemLayout::FrameAt(int chip) const {
    const eItemCode code = myNumbers.at(chip);
    return chip == m_MovedStepChip ? ToInt(code) : ItemFrameOf(code);
}

int ItemLayout::Put(eItemCode code, int chip) {
    myNumbers.at(chip) = code;
    return chip;
}

// Draws until it hits a coin, so one must be left. At most eleven of the 63 chips are taken when
// the last call comes, the one for the gift.
int ItemLayout::PutOnAnyCoin(eItemCode code) {
    while (true) {
        if (const int chip = Random::Range(0, Consts::MAP_CHIP_MAX); hasCoin(chip)) return Put(code, chip);
    }
}

int ItemLayout::DrawCoinChip(const Chips& candidates, int tries) const {
    for (int attempt = 0; attempt < tries && !candidates.empty(); ++attempt) {
        if (const int chip = AnyOf(candidates); hasCoin(chip)) return chip;
    }
    return kNoChip;
}

void ItemLayout::PutStartAndGoal(const Maze& maze) {
    m_Start = Put(eITEM_START, AnyOfOrInRow(maze.GetStartInOrderList(), kBottomRowStart));
    m_Goal = Put(eITEM_GOAL, AnyOfOrInRow(maze.GetGoalInOrderList(), 0));
}

void ItemLayout::i_SettingItemCorrect(int round, const ItemStages& stages) {
    const int factor = stages.m_isCoinPop ? kCampaignFactor : 1;
    for (int coin = 0; coin < kBigCoinCount * factor; ++coin) PutOnAnyCoin(eITEM_BIGCOIN);
    for (int coin = 0; coin < kMegaCoinCount * factor; ++coin) PutOnAnyCoin(eITEM_MEGACOIN);
    if (round == stages.m_StepItemRoundNum) PutOnAnyCoin(NowStepItemCode());
    if (stages.m_isDaiaPop && round == stages.m_DiamondPopStageNum) PutOnAnyCoin(eITEM_DIAMOND);
    if (round == stages.m_FishingPopStageNum) PutOnAnyCoin(eITEM_FISH);
}

void ItemLayout::SetVirusInitialize(const Chips& candidates) {
    // The roll runs from 0 to 99, so a rate of 30 lets 0 to 29 pass.
    if (Random::Range(0, 100) >= CommonPetData::getInstance().m_PetGlowData.m_VirusInfo.MazeDropPer) return;
    m_VirusChip = DrawCoinChip(candidates, kVirusTries);
    if (m_VirusChip != kNoChip) Put(eITEM_NONE, m_VirusChip);
}

// A new player must be able to fetch the step item without running into a dead end.
void ItemLayout::SpecialItemAnsewerRootCheck(const Chips& answerRoute) {
    if (Global::GetInstance().NowCarePointUpCount() >= WalkTable().m_StaticAnsewerRootStepNum) return;
    const auto stepItem = std::ranges::find(myNumbers, NowStepItemCode());
    // Nothing to do when this round holds no step item, or when the drawn route already passes it.
    if (stepItem == myNumbers.end() || std::ranges::count(answerRoute, stepItem - myNumbers.begin()) > 0) return;

    m_MovedStepChip = DrawCoinChip(answerRoute, kStepItemTries);
    if (m_MovedStepChip == kNoChip) {
        Log::Line("No Change");
        return;
    }
    // A swap, so the route's coin takes the item's old chip and the number of coins stays the
    // same.
    std::swap(*stepItem, myNumbers.at(m_MovedStepChip));
}

}  // namespace fluffin
