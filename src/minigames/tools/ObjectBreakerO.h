#pragma once

#include "minigames/stacked/Stage.h"

namespace fluffin {

/// Builds random stages for the tile game from blocks of 3 x 3 x 3 cells, in place of a stage file.
class ObjectBreakerO {
public:
    /// A place for each tile of `kHongKongTiles`.
    Stage i_BUILD();

private:
    /// The tiles of nine random blocks.
    Stage i_LotteryPattern() const;

    int SafeCounter = 0;  ///< The draws that held too few tiles.
};

}  // namespace fluffin
