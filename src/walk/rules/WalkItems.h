#pragma once

#include "frame/consts/Items.h"
#include "frame/consts/Maze.h"
#include "platform/core/Math.h"

namespace fluffin {

struct ItemInfo;
struct MazeDetailInfo;

using eItemCode = Consts::eItemCode;

/// The numbers of the walk's table.
const MazeDetailInfo& WalkTable();
/// The health that a virus costs.
float VirusDamage();
/// The coins that one pick-up gives; 0 for what is no money.
int CoinValueOf(eItemCode code);

/// The brush while the next care present is furniture, else the footprint.
eItemCode NowStepItemCode();
/// A code's frame in the item sheets. The footprint changes its colour as the pet is cared for.
int ItemFrameOf(eItemCode code);

/// The poor find more fish, and better prizes on the hook.
enum class CoinBand { ePoor, eMiddling, eRich };
CoinBand CoinBandOf(int coins);

/// A care item that a walk brings home.
struct Prize {
    static Prize DrawGift(bool isCat);
    static Prize TutorialGift(bool isCat);
    static Prize i_FishingGameLottery(bool isCat, int coins);

    const ItemInfo& Info() const;
    /// From 0 to 2: the dearer the item, the finer its box.
    int GiftFrame() const;

    Consts::eItemTypes type{};
    int code = 0;
};

}  // namespace fluffin
