/*
 * Registers the card variant; StackedTileGame supplies all of its play.
 */
#include "minigames/stacked/PokeTwo.h"

namespace fluffin {

REGISTER_COMPONENT(PokeTwo);

}  // namespace fluffin
