#pragma once

#include "minigames/stacked/StackedTileGame.h"

namespace fluffin {

/// The stacked game with tiles, 34 pictures four times each.
class HongKong : public StackedTileGame {
public:
    HongKong() : StackedTileGame(eMiniGameIDs::eHongKong, kHongKongTiles) {}
};

}  // namespace fluffin
