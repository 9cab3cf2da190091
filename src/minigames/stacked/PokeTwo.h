#pragma once

#include "minigames/stacked/StackedTileGame.h"

namespace fluffin {

/// The stacked game with cards, 54 pictures twice each.
class PokeTwo : public StackedTileGame {
public:
    PokeTwo() : StackedTileGame(eMiniGameIDs::ePokeTwo, kPokeTwoCards) {}
};

}  // namespace fluffin
