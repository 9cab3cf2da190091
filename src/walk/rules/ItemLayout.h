#pragma once

#include <array>

#include "frame/consts/Maze.h"
#include "walk/rules/Chips.h"
#include "walk/rules/WalkItems.h"

namespace fluffin {

class Maze;
struct ItemStages;

/// Where everything lies in one round of a walk.
class ItemLayout {
public:
    static constexpr int TUTORIAL_START_POINT = 56;
    static constexpr int TUTORIAL_GOAL_POINT = 0;
    static constexpr int TUTORIAL_BIG_COIN_POINT_ONE = 21;
    static constexpr int TUTORIAL_BIG_COIN_POINT_TWO = 51;
    static constexpr int TUTORIAL_MEGA_COIN_POINT = 41;
    static constexpr int kTutorialGiftChip = 48;
    static constexpr int kTutorialVirusChip = 6;

    /// Carves mazes until one offers a choice of routes, leaves that one in `maze`, and lays out its items.
    static ItemLayout Draw(Maze& maze, int round, const ItemStages& stages, bool isCat);
    /// The same for the fixed maze of the first walk.
    static ItemLayout Tutorial(Maze& maze, bool isCat);

    /// The frame that a chip shows, unless it is empty.
    int FrameAt(int chip) const;

    /// By chip. Nothing lies under the gift box or the virus.
    std::array<eItemCode, Consts::MAP_CHIP_MAX> myNumbers;
    int m_Start = kNoChip;
    int m_Goal = kNoChip;
    int m_GiftChip = kNoChip;
    int m_VirusChip = kNoChip;
    Prize m_Gift;

private:
    ItemLayout() { myNumbers.fill(eItemCode::eITEM_COIN); }

    bool hasCoin(int chip) const { return myNumbers.at(chip) == eItemCode::eITEM_COIN; }
    /// These give the chip.
    int Put(eItemCode code, int chip);
    int PutOnAnyCoin(eItemCode code);
    /// `kNoChip` when that many draws all miss.
    int DrawCoinChip(const Chips& candidates, int tries) const;

    void PutStartAndGoal(const Maze& maze);
    void i_SettingItemCorrect(int round, const ItemStages& stages);
    void SetVirusInitialize(const Chips& candidates);
    void SpecialItemAnsewerRootCheck(const Chips& answerRoute);

    int m_MovedStepChip = kNoChip;
};

}  // namespace fluffin
